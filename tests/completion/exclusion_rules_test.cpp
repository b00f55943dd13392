#include <gtest/gtest.h>

#include "completion/exclusion_rules.h"
#include "riddles/kit/solver.h"

namespace pw {
namespace {

TEST(ExclusionRules, TheNearestTargetAfterTheAxisFlagsWinsAndTheFirstOnATie) {
    const std::vector<Vector3> targets{{-1, 0, 0}, {1, 0, 0}, {0, 0, 5}};
    struct Case {
        Vector3 at;
        Vector3Int axes;
        int target;
        float distance;
    } cases[] = {
        {{0, 0, 0}, {1, 1, 1}, 0, 1},  // equal distance to 0 and 1: the first listed
        {{0.9f, 0, 0}, {1, 1, 1}, 1, 0.1f},  {{0, 0, 4}, {1, 1, 1}, 2, 1},
        {{0, 0, 4}, {1, 1, 0}, 2, 0},         // z dropped: target 2 lies right under it
        {{0.9f, 0, 0}, {-1, 1, 1}, 1, 0.1f},  // mirrored on both sides: the same distance
        {{0.9f, 0, 0}, {0, 0, 0}, 0, 0},      // every axis dropped: all tie, the first wins
    };
    for (const Case& c : cases) {
        auto n = FindNearestTarget(targets, c.at, c.axes);
        ASSERT_TRUE(n);
        EXPECT_EQ(n->target, c.target) << c.at.x << "," << c.at.z;
        EXPECT_NEAR(n->distance, c.distance, 1e-5f);
    }
    EXPECT_FALSE(FindNearestTarget({}, {0, 0, 0}, {1, 1, 1}));
}

// Target A (0) has one rule: X (0) may lie on A only beside Y (1) on B (1). Z is 2.
ExclusionRules OneRule() {
    ExclusionRules rules;
    rules.targetDependencies.resize(3);
    rules.targetDependencies[0] = {ExclusionRule{1, {ExclusionMatrixRow{0, {1}}}}};
    return rules;
}

TEST(ExclusionRules, ARuleLooksAtWhatLiesOnItsDependentTargetAtTheDrop) {
    const ExclusionRules rules = OneRule();
    const int X = 0, Z = 2, A = 0, B = 1;
    EXPECT_FALSE(rules.CanBePlaced({{-1, -1, B}}, A, X));  // Z on B: refused
    EXPECT_TRUE(rules.CanBePlaced({{-1, B, -1}}, A, X));   // Y on B
    EXPECT_TRUE(rules.CanBePlaced({{-1, -1, -1}}, A, X));  // B empty
    EXPECT_TRUE(rules.CanBePlaced({{-1, -1, -1}}, A, Z));  // Z is not in the matrix
    EXPECT_FALSE(rules.CanBePlaced({{-1, A, -1}}, A, X));  // A is taken
    // X first, then Z onto B: A's rule does not stop it, and X stays.
    auto s = rules.Apply({{-1, -1, -1}}, {X, A});
    ASSERT_TRUE(s);
    s = rules.Apply(*s, {Z, B});
    EXPECT_EQ(s->placedOnTarget, (std::vector<int>{A, -1, B}));
    // A refused drop leaves the element free; picking it up frees its target.
    auto refused = rules.Apply({{-1, -1, B}}, {X, A});
    EXPECT_EQ(refused->placedOnTarget, (std::vector<int>{-1, -1, B}));
    EXPECT_EQ(RuleAllows(rules.targetDependencies[0][0], Z, 1), RuleVerdict::NotInMatrix);
    EXPECT_EQ(RuleAllows(rules.targetDependencies[0][0], X, -1), RuleVerdict::Allowed);
    EXPECT_EQ(RuleAllows(rules.targetDependencies[0][0], X, Z), RuleVerdict::Refused);
}

TEST(ExclusionRules, TheSolverFindsAnOrderThatTheRulesAllow) {
    ExclusionRules rules = OneRule();
    auto r = riddles::Solve(rules, ExclusionState{{-1, -1, -1}});
    ASSERT_TRUE(r.solved());
    EXPECT_EQ(r.moves.size(), 3u);
    ExclusionState s{{-1, -1, -1}};
    for (const auto& m : r.moves) s = *rules.Apply(s, m);
    EXPECT_TRUE(rules.IsSolved(s));
    // Nothing to place is never solved, and more elements than targets cannot be.
    EXPECT_FALSE(rules.IsSolved({{}}));
    EXPECT_EQ(riddles::Solve(rules, ExclusionState{{-1, -1, -1, -1}}).outcome,
              riddles::SolveOutcome::Unsolvable);
}

}  // namespace
}  // namespace pw
