// The cube expression: slots to tokens and text, exact evaluation, failures never crash.
#include <gtest/gtest.h>

#include "riddles/numbers/cube_expression_rules.h"

namespace pw::riddles {
namespace {

using A = ComputeAction;

struct SlotCase {
    std::vector<ExpressionSlot> slots;
    std::string text;    // the built text ("" when it cannot be built)
    std::string result;  // the value's text, or the failure
    bool complete;
};

TEST(CubeExpression, SlotsBuildTextAndValue) {
    const std::vector<SlotCase> cases = {
        // The first filled slot's operator has nothing on its left and is ignored.
        {{{A::Multiplication, "3"}, {A::Add, "4"}}, "3+4", "7", true},
        {{{A::Subtraction, "3"}, {A::Add, "4"}}, "3+4", "7", true},
        // An empty first slot does not take the next slot's operator away with it.
        {{{A::Multiplication, ""}, {A::Add, "4"}, {A::Multiplication, "5"}}, "4*5", "20", false},
        // A power written as a product of its base.
        {{{A::None, "2"}, {A::Power, "3"}}, "2*2*2", "8", true},
        {{{A::None, "2"}, {A::Power, "0"}}, "", "exponent out of range", true},
        {{{A::None, "2"}, {A::Power, "33"}}, "", "exponent out of range", true},
        // Usual precedence, left to right, exact fractions.
        {{{A::Add, "2"}, {A::Add, "3"}, {A::Multiplication, "4"}}, "2+3*4", "14", true},
        {{{A::Add, "8"}, {A::Subtraction, "2"}, {A::Subtraction, "3"}}, "8-2-3", "3", true},
        {{{A::Add, "7"}, {A::Division, "2"}}, "7/2", "3.5", true},
        {{{A::Add, "1"}, {A::Division, "3"}, {A::Multiplication, "3"}}, "1/3*3", "1", true},
        {{{A::Add, "2"}, {A::Division, "3"}}, "2/3", "2/3", true},
        {{{A::Add, "1"}, {A::Subtraction, "9"}, {A::Division, "4"}}, "1-9/4", "-1.25", true},
        {{{A::Add, "5"}, {A::Division, "0"}}, "5/0", "division by zero", true},
        {{{A::Add, "5"}, {A::Power, "2"}}, "", "slot 1 has no operator", true},
        {{{A::Add, "x"}}, "", "slot 0 holds no whole number", true},
        {{{A::Add, ""}, {A::Add, ""}}, "", "empty expression", false},
        {{{A::Add, "9223372036854775807"}, {A::Add, "1"}},
         "9223372036854775807+1",
         "number too large",
         true},
    };
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.text + " -> " + c.result);
        CubeExpression e = BuildCubeExpression(c.slots);
        EXPECT_EQ(e.complete, c.complete);
        if (!e.error.empty()) {
            EXPECT_EQ(e.text, "");
            EXPECT_EQ(e.error, c.result);
            continue;
        }
        EXPECT_EQ(e.text, c.text);
        ExpressionValue v = EvaluateTokens(e.tokens);
        EXPECT_EQ(v.value ? FractionText(*v.value) : v.error, c.result);
    }
}

TEST(CubeExpression, MalformedTokenListsFailWithAReason) {
    using K = ExpressionToken::Kind;
    const ExpressionToken two{K::Number, 2, 0}, plus{K::Operator, 0, '+'}, pow{K::Operator, 0, '^'};
    EXPECT_EQ(EvaluateTokens({}).error, "empty expression");
    EXPECT_EQ(EvaluateTokens({two, plus}).error, "unfinished expression");
    EXPECT_EQ(EvaluateTokens({plus, two}).error, "unfinished expression");
    EXPECT_EQ(EvaluateTokens({two, two}).error, "unfinished expression");
    EXPECT_EQ(EvaluateTokens({two, pow, {K::Number, -1, 0}}).error, "exponent out of range");
    EXPECT_EQ(EvaluateTokens({two, pow, {K::Number, 0, 0}}).value, Fraction::Whole(1));
    EXPECT_EQ(EvaluateTokens({two, pow, {K::Number, 32, 0}}).value,
              Fraction::Whole(int64_t{1} << 32));
    EXPECT_EQ(EvaluateTokens({two, pow, {K::Number, 33, 0}}).error, "exponent out of range");
    EXPECT_EQ(EvaluateTokens({{K::Number, 10, 0}, pow, {K::Number, 19, 0}}).error,
              "number too large");
    // ^ binds tighter than *.
    EXPECT_EQ(EvaluateTokens({{K::Number, 3, 0}, {K::Operator, 0, '*'}, two, pow, two}).value,
              Fraction::Whole(12));
}

TEST(CubeExpression, EnumeratingFillingsFindsExactlyTheAnswers) {
    // _ + _ * _ from {1,2,3} each: value 7 only by 1+2*3, 1+3*2 and 3+2*2.
    const std::vector<A> actions{A::Add, A::Add, A::Multiplication};
    const std::vector<std::vector<int64_t>> numbers(3, {1, 2, 3});
    auto found = FillingsWithResult(actions, numbers, "7");
    EXPECT_EQ(found, (std::vector<std::vector<int64_t>>{{3, 2, 2}, {1, 3, 2}, {1, 2, 3}}));
    EXPECT_TRUE(FillingsWithResult(actions, numbers, "100").empty());
    EXPECT_TRUE(FillingsWithResult(actions, {{1}, {}, {2}}, "3").empty());
}

}  // namespace
}  // namespace pw::riddles
