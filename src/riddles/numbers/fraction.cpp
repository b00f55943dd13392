/*
 * Does exact arithmetic on fractions of 64-bit integers and writes them as text. Add, Multiply and
 * Divide finish in Normalized, which keeps the denominator positive and the terms lowest; Subtract
 * goes through Add. Equality and isWhole rely on that form.
 */
#include "riddles/numbers/fraction.h"

#include <numeric>

namespace pw::riddles {
namespace {

// Turns 6/-4 into -3/2 and 0/5 into 0/1, so equal values have equal fields.
std::optional<Fraction> Normalized(int64_t num, int64_t den) {
    if (den == 0) return std::nullopt;
    if (den < 0) {
        // INT64_MIN has no positive counterpart.
        if (num == INT64_MIN || den == INT64_MIN) return std::nullopt;
        num = -num;
        den = -den;
    }
    const int64_t g = std::gcd(num, den);
    if (g > 1) {
        num /= g;
        den /= g;
    }
    return Fraction{num, den};
}

// True means the result fitted, the reverse of what the builtin returns.
bool Mul(int64_t a, int64_t b, int64_t& out) {
    return !__builtin_mul_overflow(a, b, &out);
}
bool Sum(int64_t a, int64_t b, int64_t& out) {
    return !__builtin_add_overflow(a, b, &out);
}

}  // namespace

// For 1/6 + 1/4 this gives (4 + 6)/24, reduced to 5/12. Overflow is judged before the reduction.
std::optional<Fraction> Add(Fraction a, Fraction b) {
    int64_t x, y, n, d;
    if (!Mul(a.num, b.den, x) || !Mul(b.num, a.den, y) || !Sum(x, y, n) || !Mul(a.den, b.den, d))
        return std::nullopt;
    return Normalized(n, d);
}

std::optional<Fraction> Subtract(Fraction a, Fraction b) {
    // Its negation does not fit in 64 bits.
    if (b.num == INT64_MIN) return std::nullopt;
    return Add(a, Fraction{-b.num, b.den});
}

std::optional<Fraction> Multiply(Fraction a, Fraction b) {
    // Cross-cancel first so that exact products stay in range as long as possible.
    const int64_t g1 = std::gcd(a.num, b.den), g2 = std::gcd(b.num, a.den);
    // For 2/3 * 3/4, g1 is 2 and g2 is 3, leaving 1/1 * 1/2.
    const int64_t an = g1 ? a.num / g1 : a.num, bd = g1 ? b.den / g1 : b.den;
    const int64_t bn = g2 ? b.num / g2 : b.num, ad = g2 ? a.den / g2 : a.den;
    int64_t n, d;
    if (!Mul(an, bn, n) || !Mul(ad, bd, d)) return std::nullopt;
    return Normalized(n, d);
}

std::optional<Fraction> Divide(Fraction a, Fraction b) {
    if (b.num == 0) return std::nullopt;
    // Normalized moves the sign up: the inverse of -2/3 is -3/2.
    auto inverse = Normalized(b.den, b.num);
    if (!inverse) return std::nullopt;
    return Multiply(a, *inverse);
}

std::string FractionText(Fraction f) {
    if (f.isWhole()) return std::to_string(f.num);
    // A denominator of only twos and fives ends; show it as a decimal of up to six places.
    int64_t d = f.den;
    int twos = 0, fives = 0;
    while (d % 2 == 0) d /= 2, ++twos;
    while (d % 5 == 0) d /= 5, ++fives;
    // The larger count makes scale divisible by the denominator. For 1/40 (three twos, one five)
    // there are 3 places, and 1000/40 = 25.
    const int places = std::max(twos, fives);
    if (d == 1 && places <= 6) {
        int64_t scale = 1;
        for (int i = 0; i < places; ++i) scale *= 10;
        int64_t scaled;
        if (Mul(f.num, scale / f.den, scaled)) {
            const bool negative = scaled < 0;
            // Negated as unsigned, because the lowest int64 has no positive counterpart.
            const uint64_t mag = negative ? 0 - static_cast<uint64_t>(scaled) : scaled;
            std::string digits = std::to_string(mag / static_cast<uint64_t>(scale));
            std::string frac = std::to_string(mag % static_cast<uint64_t>(scale));
            // Puts back leading zeros: the 25 of 1/40 becomes "025", shown as "0.025".
            frac.insert(0, places - frac.size(), '0');
            return (negative ? "-" : "") + digits + "." + frac;
        }
    }
    // Reached by endless decimals like 7/3, by more than six places like 1/128, and when scaling
    // overflows.
    return std::to_string(f.num) + "/" + std::to_string(f.den);
}

}  // namespace pw::riddles
