#pragma once
// Reads the INI form of the game's language files.
//
// - Lines break at LF, CR or CR LF; each line is trimmed of white space at both ends first.
// - "[name]" (at least three characters) opens section "name", untrimmed; this test comes
//   before the key test, so "[a=b]" is a header.
// - Inside a section, "key = value" splits at the first "="; key and value are trimmed, an
//   empty key makes the line no key line, an empty value is kept.
// - Every other line is ignored. There is no comment syntax: "; note" or "# note" lines are
//   dropped only because they are neither headers nor key lines, and "#" or ";" inside a
//   value is text. No quoting and no backslash escapes.
// - The first occurrence wins: a repeated key keeps its first value; a repeated header is
//   ignored together with its key lines up to the next header.
// - Names compare exactly (case-sensitive).
// - One UTF-8 byte order mark at the very start is skipped; text that is not valid UTF-8 is
//   rejected as a whole.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/resources/ini_file.h"

namespace pw {

// Where a text stopped being valid UTF-8.
struct IniError {
    std::size_t line = 0;    // 1-based, counting LF, CR and CR LF as one break each
    std::size_t offset = 0;  // bytes from the start of the text
    // "not valid UTF-8 at line 3 (byte 17)".
    std::string Describe() const;
    bool operator==(const IniError&) const = default;
};

// The parsed file, empty when the text was rejected.
struct IniParseResult {
    IniFile file;
    std::optional<IniError> error;
};

// Parses the whole text in one pass.
IniParseResult ParseIni(std::string_view text);

}  // namespace pw
