#pragma once
// The cube expression riddle apart from its scene: the slots' numbers and operators become
// a token list (never text to be parsed), evaluated exactly with the usual precedence.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "riddles/numbers/fraction.h"

namespace pw::riddles {

enum class ComputeAction {
    Add = 0,
    Subtraction = 1,
    Division = 2,
    Multiplication = 3,
    Multiplication2 = 4,
    Power = 5,
    None = 6
};

// One slot of the expression: its operator and the number of the cube in it ("" if empty).
struct ExpressionSlot {
    ComputeAction action = ComputeAction::None;
    std::string number;
};

struct ExpressionToken {
    enum class Kind { Number, Operator } kind = Kind::Number;
    int64_t value = 0;  // Number
    char op = 0;        // Operator: + - * / ^
    friend bool operator==(const ExpressionToken&, const ExpressionToken&) = default;
};

// The highest power the riddle evaluates; larger exponents are refused, not computed.
inline constexpr int64_t kMaxExponent = 32;

struct CubeExpression {
    std::vector<ExpressionToken> tokens;
    std::string text;       // as shown: "3+4", "2*2*2"
    bool complete = false;  // every slot holds a number
    std::string error;      // why no expression could be built ("" when built)
};

// Builds the expression of the filled slots in order. The first filled slot's operator is
// ignored (it has nothing on its left); a first slot without operator followed by a filled
// second slot is a power (2, 3 -> "2*2*2").
CubeExpression BuildCubeExpression(const std::vector<ExpressionSlot>& slots);

struct ExpressionValue {
    std::optional<Fraction> value;
    std::string error;  // "division by zero", "unfinished expression", ...
};

// * and / before + and -, left to right; ^ binds tightest with a whole exponent in
// 0..kMaxExponent.
ExpressionValue EvaluateTokens(const std::vector<ExpressionToken>& tokens);

// Every filling of the slots from each slot's candidate numbers whose value's text equals
// `desired`, each as the list of chosen numbers.
std::vector<std::vector<int64_t>> FillingsWithResult(
    const std::vector<ComputeAction>& actions, const std::vector<std::vector<int64_t>>& candidates,
    const std::string& desired);

}  // namespace pw::riddles
