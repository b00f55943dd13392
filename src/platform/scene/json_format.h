#pragma once
// The one layout of scene and template files: one key per line, lists of numbers and other
// short flat values on one line. Key order, number spelling and text are kept as written,
// so formatting never changes what a file means, and formatting twice changes nothing.
#include <optional>
#include <string>
#include <string_view>

namespace pw {

struct JsonFormatOptions {
    // Longest line that a list or object is joined onto; longer ones are laid out over lines.
    int width = 100;
    int indent = 1;
};

// The formatted text (ending in a newline); nullopt with `error` set ("malformed JSON: ...
// at line L, column C") when `text` is not one JSON value.
std::optional<std::string> FormatJson(std::string_view text, std::string* error,
                                      const JsonFormatOptions& options = {});

}  // namespace pw
