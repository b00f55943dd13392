#include <gtest/gtest.h>

#include "completion/match_rules.h"

namespace pw {
namespace {

TEST(MatchRules, EulerTargetsWrapAtAFullTurnAndLeaveOutAxesFlaggedZero) {
    struct Case {
        Vector3 now;
        Vector3Int axes;
        std::vector<Vector3> targets;
        float maxDiff;
        bool match;
    } cases[] = {
        {{45, 95, 10}, {0, 1, 0}, {{0, 90, 0}}, 10, true},             // only y counts: 5 apart
        {{45, 95, 10}, {1, 1, 1}, {{0, 90, 0}}, 10, false},            // all axes: far
        {{0, 359, 0}, {1, 1, 1}, {{0, 1, 0}}, 3, true},                // 2 apart, not 358
        {{0, 359, 0}, {1, 1, 1}, {{0, 1, 0}}, 2, false},               // strictly below
        {{0, 180, 0}, {1, 1, 1}, {{0, 90, 0}, {0, 181, 0}}, 2, true},  // any target
        {{0, 0, 0}, {1, 1, 1}, {}, 1000, false},                       // no targets
        {{0, 0, 30}, {0, 0, -1}, {{0, 0, 30}}, 1, true},  // a nonzero flag keeps the axis
    };
    for (const Case& c : cases)
        EXPECT_EQ(EulerMatchesAny(c.now, c.axes, c.targets, c.maxDiff), c.match)
            << c.now.x << "," << c.now.y << "," << c.now.z;
}

TEST(MatchRules, PositionsMatchOnTheSameSphereAroundTheOrigin) {
    EXPECT_TRUE(PositionMatches({0, 1, 0}, {1, 0, 0}, 0.01f));
    EXPECT_FALSE(PositionMatches({0, 2, 0}, {1, 0, 0}, 0.01f));
    EXPECT_TRUE(PositionMatches({0, 1.1f, 0}, {1, 0, 0}, 0.3f));  // 1.21 - 1 < 0.3
}

KnobCheck At(float z) {
    KnobCheck c;
    c.angles180 = {0, 0, z};
    c.start180 = {0, 0, 0};
    c.axesToCheck = {0, 0, 1};
    c.targetRotationMaxDistance = 5;
    return c;
}

TEST(MatchRules, TheDialSequenceResetsOnAMissUnlessItIsNearTheStart) {
    using O = KnobOutcome;
    std::vector<KnobStep> steps{{{0, 0, 90}, 1, 0}, {{0, 0, -90}, 1, 0}};
    int current = 0;
    std::vector<O> got;
    for (float z : {90.f, 170.f, 90.f, -90.f}) got.push_back(CheckKnob(steps, current, At(z)));
    EXPECT_EQ(got,
              (std::vector<O>{O::StepCompleted, O::Invalid, O::StepCompleted, O::AllCompleted}));
    EXPECT_EQ(CheckKnob(steps, current, At(-90)), O::Ignored);  // all done

    // Two repetitions of the first step; a miss near the start clears them, keeps the step.
    std::vector<KnobStep> twice{{{0, 0, 90}, 2, 0}, {{0, 0, 45}, 1, 0}};
    current = 0;
    KnobCheck nearStart = At(2);
    nearStart.ignoreMoveIfCloseToStart = true;
    nearStart.ignoreMaxDistance = 10;
    EXPECT_EQ(CheckKnob(twice, current, At(90)), O::Correct);
    EXPECT_EQ(CheckKnob(twice, current, nearStart), O::Ignored);
    EXPECT_EQ(twice[0].repetitions, 0);
    EXPECT_EQ(CheckKnob(twice, current, At(90)), O::Correct);
    EXPECT_EQ(CheckKnob(twice, current, At(90)), O::StepCompleted);
    EXPECT_EQ(current, 1);
    // A miss further out goes back to the first step; the first step's count is left alone.
    EXPECT_EQ(CheckKnob(twice, current, At(-120)), O::Invalid);
    EXPECT_EQ(current, 0);
    EXPECT_EQ(twice[0].repetitions, 2);
}

}  // namespace
}  // namespace pw
