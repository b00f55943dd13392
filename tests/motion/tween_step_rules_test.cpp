/*
 * Checks the plain rules behind tween steps: which axes a step moves, which step comes next, and
 * where a move along an object's own axes ends. No engine or scene is needed.
 */
#include <gtest/gtest.h>

#include "motion/tween_step_rules.h"

namespace pw {
namespace {

TEST(TweenStepRules, AxisRules) {
    struct Case {
        Vector3Int axes;
        TweenAxisPlan a, b;
    };
    // Only a value of exactly 1 selects an axis, so 2 and -1 count as none. For two axes rule A
    // takes the whole vector and rule B names each axis.
    const Case cases[] = {
        {{1, 1, 1}, {true, {}}, {true, {}}},     {{0, 1, 0}, {false, {1}}, {false, {1}}},
        {{0, 0, 1}, {false, {2}}, {false, {2}}}, {{1, 1, 0}, {true, {}}, {false, {0, 1}}},
        {{0, 0, 0}, {true, {}}, {false, {}}},    {{2, 0, 0}, {true, {}}, {false, {}}},
        {{-1, 0, 0}, {true, {}}, {false, {}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AxisRuleA(c.axes), c.a) << c.axes;
        EXPECT_EQ(AxisRuleB(c.axes), c.b) << c.axes;
    }
}

TEST(TweenStepRules, NextSteps) {
    EXPECT_EQ(NextStepOnce(0, 3), 0);
    EXPECT_EQ(NextStepOnce(2, 3), 2);
    EXPECT_EQ(NextStepOnce(3, 3), -1);
    EXPECT_EQ(NextStepOnce(0, 0), -1);
    EXPECT_EQ(NextStepCycling(1, 2), 1);
    EXPECT_EQ(NextStepCycling(2, 2), 0);
    // Past the end the cycle restarts at 0; it is not 7 modulo 2, which would be 1.
    EXPECT_EQ(NextStepCycling(7, 2), 0);
    EXPECT_EQ(NextStepCycling(0, 0), -1);
}

TEST(TweenStepRules, MoveOnOwnAxes) {
    const Vector3 p{1, 1, 1}, r{0, 0, 1}, u{0, 1, 0}, f{-1, 0, 0};
    // Adds 2 right, 3 up and 4 forward to (1, 1, 1): x is 1 - 4, y is 1 + 3 and z is 1 + 2.
    EXPECT_EQ(MoveOnAxisEnd(p, r, u, f, {2, 3, 4}, AxisRuleA({1, 1, 1})), (Vector3{-3, 4, 3}));
    EXPECT_EQ(MoveOnAxisEnd(p, r, u, f, {2, 3, 4}, AxisRuleA({0, 1, 0})), (Vector3{1, 4, 1}));
}

}  // namespace
}  // namespace pw
