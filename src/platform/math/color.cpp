/*
 * Blends, parses and prints colours. FromHex checks the leading # and the digit count, then reads
 * one channel at a time through HexDigit and gives up at the first bad digit.
 */
#include "platform/math/color.h"

#include <ostream>

#include "platform/math/mathf.h"

namespace pw {

Color Color::Lerp(Color a, Color b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Marks a character that is no hex digit; FromHex tests for a negative value.
    return -1;
}
}  // namespace

std::optional<Color> FromHex(std::string_view text) {
    if (text.empty() || text[0] != '#') return std::nullopt;
    const std::string_view digits = text.substr(1);
    // #RGB and #RGBA repeat each digit: #F80 is #FF8800.
    const bool shortForm = digits.size() == 3 || digits.size() == 4;
    if (!shortForm && digits.size() != 6 && digits.size() != 8) return std::nullopt;
    const size_t width = shortForm ? 1 : 2;
    // Alpha starts at 1 and keeps that value when only three channels are given.
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (size_t i = 0; i < digits.size() / width; ++i) {
        int hi = HexDigit(digits[width * i]);
        // With width 1 this reads the same digit as hi, so 8 becomes 0x88, or 136 / 255; with
        // width 2 it reads the second digit of the pair.
        int lo = HexDigit(digits[width * i + width - 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::ostream& operator<<(std::ostream& os, const Color& c) {
    return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

}  // namespace pw
