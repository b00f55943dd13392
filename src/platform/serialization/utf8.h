#pragma once
// UTF-8 checks for the strings of a serialized stream.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace pw::nrbf {

// The full check, for text with bytes above 0x7F.
bool IsValidUtf8Slow(std::string_view text);

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
inline bool IsValidUtf8(std::string_view text) {
    // Plain ASCII is the common case: look for a high bit eight bytes at a time, the last
    // word overlapping the one before.
    const char* data = text.data();
    const std::size_t size = text.size();
    std::uint64_t high = 0;
    if (size >= 8) {
        std::uint64_t word;
        for (std::size_t i = 0; i + 8 <= size; i += 8) {
            std::memcpy(&word, data + i, 8);
            high |= word;
        }
        std::memcpy(&word, data + size - 8, 8);
        high |= word;
    } else if (size >= 4) {
        std::uint32_t a, b;
        std::memcpy(&a, data, 4);
        std::memcpy(&b, data + size - 4, 4);
        high = a | b;
    } else {
        for (std::size_t i = 0; i < size; ++i) high |= static_cast<std::uint8_t>(data[i]);
    }
    return (high & 0x8080808080808080ull) == 0 || IsValidUtf8Slow(text);
}
// Decodes `text`, which must be exactly one well-formed character.
bool DecodeUtf8Char(std::string_view text, char32_t& code);
// The text with U+FFFD in place of every malformed sequence.
std::string RepairUtf8(std::string_view text);
// One code point as UTF-8 (U+FFFD for surrogates and values past U+10FFFF).
std::string EncodeUtf8(char32_t code);

}  // namespace pw::nrbf
