#pragma once
// UTF-8 validation for text resources read by the INI reader.
#include <cstddef>
#include <optional>
#include <string_view>

namespace pw {

// Byte offset of the first byte that does not start a well-formed UTF-8 sequence (stray
// continuation, overlong form, surrogate, beyond U+10FFFF, cut short), or nothing.
std::optional<std::size_t> FindInvalidUtf8(std::string_view text);

}  // namespace pw
