/*
 * Builds a token list from the slots, evaluates it as an exact fraction, and searches for fillings
 * that give a wanted result. Evaluation descends from Sum through Product and Power to Operand, so
 * the deeper a level, the tighter its operators bind. The levels share the cursor pos_ and the
 * message error_; an empty optional means failure and travels up to Run, which returns the
 * message. FillingsWithResult puts each combination through the same build and evaluation that
 * play uses, so both agree on what counts as a result.
 */
#include "riddles/numbers/cube_expression_rules.h"

#include <charconv>

namespace pw::riddles {
namespace {

std::optional<int64_t> ParseWhole(const std::string& s) {
    int64_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// 0 stands for "no operator" (Power and None); the builder refuses such a slot when a number
// already stands to its left.
char OperatorOf(ComputeAction a) {
    switch (a) {
        case ComputeAction::Add:
            return '+';
        case ComputeAction::Subtraction:
            return '-';
        case ComputeAction::Division:
            return '/';
        case ComputeAction::Multiplication:
        case ComputeAction::Multiplication2:
            return '*';
        default:
            return 0;
    }
}

ExpressionToken Number(int64_t v) {
    return {ExpressionToken::Kind::Number, v, 0};
}
ExpressionToken Operator(char op) {
    return {ExpressionToken::Kind::Operator, 0, op};
}

// Recursive descent over a token list with no nesting, so the depth is fixed.
class Evaluator {
public:
    explicit Evaluator(const std::vector<ExpressionToken>& t) : t_(t) {}

    ExpressionValue Run() {
        ExpressionValue out;
        if (t_.empty()) return Fail("empty expression");
        auto v = Sum();
        // Tested before the cursor, because a failed descent also stops short of the end and its
        // own message is the more exact one.
        if (!error_.empty()) return Fail(error_);
        // Tokens left over mean that no level could use them, as with two numbers in a row or the
        // second ^ of 2^3^2.
        if (pos_ != t_.size()) return Fail("unfinished expression");
        out.value = v;
        return out;
    }

private:
    ExpressionValue Fail(std::string e) { return {std::nullopt, std::move(e)}; }
    bool AtOp(char op) const {
        return pos_ < t_.size() && t_[pos_].kind == ExpressionToken::Kind::Operator &&
               t_[pos_].op == op;
    }
    // Moves the cursor past a number only; on failure it stays where it is.
    std::optional<Fraction> Operand() {
        if (pos_ >= t_.size() || t_[pos_].kind != ExpressionToken::Kind::Number) {
            error_ = "unfinished expression";
            return std::nullopt;
        }
        return Fraction::Whole(t_[pos_++].value);
    }
    std::optional<Fraction> Power() {
        auto base = Operand();
        if (!base || !AtOp('^')) return base;
        ++pos_;
        auto exponent = Operand();
        if (!exponent) return std::nullopt;
        // Testing num is enough, as Operand yields whole numbers with denominator 1.
        if (exponent->num < 0 || exponent->num > kMaxExponent) {
            error_ = "exponent out of range";
            return std::nullopt;
        }
        // Starting from 1 makes an exponent of 0 give 1. For 2^3 the value runs 1, 2, 4, 8, and
        // each step is checked, so 10^19 stops as too large.
        Fraction r = Fraction::Whole(1);
        for (int64_t i = 0; i < exponent->num; ++i) {
            auto next = Multiply(r, *base);
            if (!next) return Overflow();
            r = *next;
        }
        return r;
    }
    // Folding each factor into v as it is read gives left-to-right order: 8/4*2 is 2*2 = 4, not
    // 8/8.
    std::optional<Fraction> Product() {
        auto v = Power();
        while (v && (AtOp('*') || AtOp('/'))) {
            // Noted before the cursor moves on, since AtOp looks at the current token.
            const bool divide = AtOp('/');
            ++pos_;
            auto rhs = Power();
            if (!rhs) return std::nullopt;
            // Divide would refuse a zero too, but its empty result would then be reported as an
            // overflow.
            if (divide && rhs->num == 0) {
                error_ = "division by zero";
                return std::nullopt;
            }
            v = divide ? Divide(*v, *rhs) : Multiply(*v, *rhs);
            if (!v) return Overflow();
        }
        return v;
    }
    // Both sides are whole products, so 2+3*4 adds 12 to 2, and 10-4-3 goes 6, then 3.
    std::optional<Fraction> Sum() {
        auto v = Product();
        while (v && (AtOp('+') || AtOp('-'))) {
            const bool minus = AtOp('-');
            ++pos_;
            auto rhs = Product();
            if (!rhs) return std::nullopt;
            v = minus ? Subtract(*v, *rhs) : Add(*v, *rhs);
            if (!v) return Overflow();
        }
        return v;
    }
    std::optional<Fraction> Overflow() {
        if (error_.empty()) error_ = "number too large";
        return std::nullopt;
    }

    // A reference, so the token list must outlive the evaluator; EvaluateTokens uses it up within
    // one call.
    const std::vector<ExpressionToken>& t_;
    size_t pos_ = 0;
    std::string error_;
};

}  // namespace

CubeExpression BuildCubeExpression(const std::vector<ExpressionSlot>& slots) {
    CubeExpression e;
    e.complete = !slots.empty();
    // Counts all slots, including those left out of the text, so a partly filled expression can
    // have a value without being complete.
    for (auto& s : slots) e.complete = e.complete && !s.number.empty();
    // The second slot's action is not looked at: None with 2 and Add with 3 give 2*2*2 = 8, not
    // 2+3.
    if (slots.size() >= 2 && slots[0].action == ComputeAction::None && !slots[0].number.empty() &&
        !slots[1].number.empty()) {
        auto base = ParseWhole(slots[0].number), exponent = ParseWhole(slots[1].number);
        if (!base || !exponent) {
            e.error = "a slot holds no whole number";
            return e;
        }
        // Written as a product of the base, so there must be at least one factor.
        if (*exponent < 1 || *exponent > kMaxExponent) {
            e.error = "exponent out of range";
            return e;
        }
        // The tokens hold the power while the text spells out the product; both stand for the same
        // value.
        e.tokens = {Number(*base), Operator('^'), Number(*exponent)};
        for (int64_t i = 0; i < *exponent; ++i) e.text += (i ? "*" : "") + slots[0].number;
        return e;
    }
    // Follows the first filled slot, not index 0. Slots None 5, Subtraction empty and Add 3 give
    // "5+3": the empty slot drops out with its operator.
    bool first = true;
    for (size_t i = 0; i < slots.size(); ++i) {
        const ExpressionSlot& s = slots[i];
        if (s.number.empty()) continue;
        auto value = ParseWhole(s.number);
        if (!value) {
            e.error = "slot " + std::to_string(i) + " holds no whole number";
            // A half-built list is cleared so that an error does not come with a partial
            // expression.
            e.tokens.clear();
            e.text.clear();
            return e;
        }
        if (!first) {
            const char op = OperatorOf(s.action);
            if (!op) {
                e.error = "slot " + std::to_string(i) + " has no operator";
                e.tokens.clear();
                e.text.clear();
                return e;
            }
            e.tokens.push_back(Operator(op));
            e.text += op;
        }
        e.tokens.push_back(Number(*value));
        e.text += s.number;
        first = false;
    }
    if (e.tokens.empty()) e.error = "empty expression";
    return e;
}

ExpressionValue EvaluateTokens(const std::vector<ExpressionToken>& tokens) {
    return Evaluator(tokens).Run();
}

std::vector<std::vector<int64_t>> FillingsWithResult(
    const std::vector<ComputeAction>& actions, const std::vector<std::vector<int64_t>>& candidates,
    const std::string& desired) {
    std::vector<std::vector<int64_t>> found;
    if (actions.empty() || candidates.size() != actions.size()) return found;
    // One index per slot into its candidates. With list sizes 2 and 3 it runs 00, 10, 01, 11, 02,
    // 12, the first slot changing fastest. The number of rounds is the product of the sizes.
    std::vector<size_t> at(actions.size(), 0);
    for (auto& c : candidates)
        if (c.empty()) return found;
    while (true) {
        std::vector<ExpressionSlot> slots;
        std::vector<int64_t> chosen;
        for (size_t i = 0; i < actions.size(); ++i) {
            chosen.push_back(candidates[i][at[i]]);
            slots.push_back({actions[i], std::to_string(chosen.back())});
        }
        CubeExpression e = BuildCubeExpression(slots);
        // A filling that cannot be built or evaluated, such as one dividing by zero, is passed
        // over and does not end the search.
        if (e.error.empty()) {
            ExpressionValue v = EvaluateTokens(e.tokens);
            if (v.value && FractionText(*v.value) == desired) found.push_back(chosen);
        }
        // The next filling, like counting with one digit per slot.
        size_t i = 0;
        while (i < at.size() && ++at[i] == candidates[i].size()) at[i++] = 0;
        // Reached when the last slot has wrapped as well, so all combinations have been tried.
        if (i == at.size()) break;
    }
    return found;
}

}  // namespace pw::riddles
