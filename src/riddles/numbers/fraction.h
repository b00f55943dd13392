#pragma once
// An exact rational number over 64-bit integers; every operation reports overflow or a
// division by zero instead of wrapping.
#include <cstdint>
#include <optional>
#include <string>

namespace pw::riddles {

struct Fraction {
    int64_t num = 0;
    int64_t den = 1;  // always > 0, in lowest terms with num

    static Fraction Whole(int64_t n) { return {n, 1}; }
    bool isWhole() const { return den == 1; }
    friend bool operator==(const Fraction&, const Fraction&) = default;
};

// nullopt on overflow (or a zero divisor for Divide).
std::optional<Fraction> Add(Fraction a, Fraction b);
std::optional<Fraction> Subtract(Fraction a, Fraction b);
std::optional<Fraction> Multiply(Fraction a, Fraction b);
std::optional<Fraction> Divide(Fraction a, Fraction b);

// "7", "-3", "3.5" where the decimal is exact and short, else "7/3".
std::string FractionText(Fraction f);

}  // namespace pw::riddles
