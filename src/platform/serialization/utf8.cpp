/*
 * Checks, repairs, decodes and encodes UTF-8. DecodeAt holds the rules for well-formed text, and
 * the checking, repairing and single-character functions build on its answer of a length or 0.
 * EncodeUtf8 works the other way and turns invalid code points into U+FFFD, so its output is
 * always well formed.
 */
#include "platform/serialization/utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace pw::nrbf {
namespace {

// Decodes one character at `pos`; answers its length, or 0 when malformed.
std::size_t DecodeAt(std::string_view text, std::size_t pos, char32_t& code) {
    // Needs pos inside the text, as the lead byte is read unchecked. On failure code may hold a
    // partial value.
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[pos + i]); };
    const std::uint8_t lead = byte(0);
    std::size_t size = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        code = lead;
        // C0 and C1 are left out because they could only start overlong forms of ASCII, and F5
        // upwards because they would pass U+10FFFF.
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2, code = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3, code = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4, code = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (text.size() - pos < size) return 0;
    for (std::size_t i = 1; i < size; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // min catches overlong forms: E0 80 80 decodes to 0, below the 0x800 a three-byte form must
    // reach.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return size;
}

}  // namespace

bool IsValidUtf8Slow(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (static_cast<std::uint8_t>(text[pos]) < 0x80) {
            ++pos;
            continue;
        }
        char32_t code = 0;
        const std::size_t size = DecodeAt(text, pos, code);
        if (size == 0) return false;
        pos += size;
    }
    return true;
}

std::string EncodeUtf8(char32_t code) {
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        // U+00E9 splits into 3 and 0x29, giving C3 A9.
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

std::string RepairUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t code = 0;
        const std::size_t size = DecodeAt(text, pos, code);
        if (size == 0) {
            out += "\xEF\xBF\xBD";
            // Moves on by one byte only, so a cut-off E2 82 yields two replacements and a good
            // character right after a bad byte is kept. The output can thus reach three times the
            // input size.
            ++pos;
        } else {
            out.append(text.substr(pos, size));
            pos += size;
        }
    }
    return out;
}

bool DecodeUtf8Char(std::string_view text, char32_t& code) {
    // The empty test comes first because DecodeAt would read past the text. A malformed start
    // answers 0, which cannot equal a non-zero size.
    return !text.empty() && DecodeAt(text, 0, code) == text.size();
}

}  // namespace pw::nrbf
