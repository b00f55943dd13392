#pragma once
// UTF-8 checks for the strings of a serialized stream.
#include <string>
#include <string_view>

namespace pw::nrbf {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);
// Decodes `text`, which must be exactly one well-formed character.
bool DecodeUtf8Char(std::string_view text, char32_t& code);
// The text with U+FFFD in place of every malformed sequence.
std::string RepairUtf8(std::string_view text);
// One code point as UTF-8 (U+FFFD for surrogates and values past U+10FFFF).
std::string EncodeUtf8(char32_t code);

}  // namespace pw::nrbf
