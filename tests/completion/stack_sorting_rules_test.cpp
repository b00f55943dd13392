#include <gtest/gtest.h>

#include "completion/stack_sorting_rules.h"
#include "riddles/kit/solver.h"

namespace pw {
namespace {

using C = SameObjectsColors;
constexpr C R = C::Red, B = C::Blue, Y = C::Yellow;

TEST(StackSortingRules, APlaceCompletesByColourCountOrByItsOrder) {
    struct Case {
        std::vector<C> stack;
        int winCount;
        std::vector<C> order;
        bool complete;
    } cases[] = {
        {{R, R, R}, 3, {}, true},
        {{R, R, B}, 3, {}, false},
        {{R, R}, 3, {}, false},        // too few
        {{R, R, R, R}, 3, {}, false},  // too many
        {{}, 0, {}, false},            // an empty stack is never complete
        {{B, R, R}, 3, {B, R, R}, true},
        {{R, R, B}, 3, {B, R, R}, false},  // the order is bottom first
        {{R, R, R}, 3, {B, R, R}, false},  // the order replaces the colour rule
        {{B, R, R}, 3, {B, R}, false},     // above the end of the order nothing matches
    };
    for (const Case& c : cases)
        EXPECT_EQ(StackComplete(c.stack, c.winCount, c.order), c.complete)
            << ::testing::PrintToString(c.stack) << " win " << c.winCount;
}

StackSortingRules ThreePlaces(int capacity, int toWin) {
    StackSortingRules rules;
    rules.places.assign(3, StackPlaceRules{capacity, 2, {}});
    rules.placesToWin = toWin;
    return rules;
}

TEST(StackSortingRules, TheTopObjectMovesAndAFullPlaceSendsItBack) {
    const StackSortingRules rules = ThreePlaces(2, 1);
    const StackSortingState start{{{R, B}, {B, R}, {}}, {false, false, false}};
    auto next = rules.Apply(start, {0, 2});
    ASSERT_TRUE(next);
    EXPECT_EQ(next->stacks, (std::vector<std::vector<C>>{{R}, {B, R}, {B}}));
    // Onto a full place: back where it came from, as if it was put down again.
    auto bounced = rules.Apply(*next, {2, 1});
    ASSERT_TRUE(bounced);
    EXPECT_EQ(bounced->stacks, next->stacks);
    EXPECT_FALSE(rules.Apply(start, {2, 0}));  // nothing to lift
    EXPECT_FALSE(rules.Apply(start, {0, 3}));  // no such place
    EXPECT_FALSE(rules.Apply(start, {-1, 0}));
}

TEST(StackSortingRules, APlaceCountsOnlyOnceADropFindsItCompleteAndLiftingUndoesIt) {
    const StackSortingRules rules = ThreePlaces(3, 1);
    // Already two Reds, but no drop has checked it yet: not solved.
    const StackSortingState start{{{R, R}, {B}, {}}, {false, false, false}};
    EXPECT_FALSE(rules.IsSolved(start));
    auto back = rules.Apply(start, {0, 0});  // lift and put back
    ASSERT_TRUE(back);
    EXPECT_TRUE(rules.IsSolved(*back));
    auto lifted = rules.Apply(*back, {0, 2});
    ASSERT_TRUE(lifted);
    EXPECT_FALSE(lifted->placed[0]);
    EXPECT_FALSE(rules.IsSolved(*lifted));
}

TEST(StackSortingRules, TheSolverSortsThreeColoursWithOneSpareTube) {
    StackSortingRules rules;
    rules.places.assign(4, StackPlaceRules{3, 3, {}});
    rules.placesToWin = 3;
    const StackSortingState start{{{R, B, Y}, {Y, R, B}, {B, Y, R}, {}}, std::vector<bool>(4)};
    auto result = riddles::Solve(rules, start);
    ASSERT_TRUE(result.solved()) << result.message;
    StackSortingState s = start;
    for (const auto& m : result.moves) s = *rules.Apply(s, m);
    EXPECT_TRUE(rules.IsSolved(s));

    // Every tube full and no spare: no object can move anywhere but back.
    rules.places.assign(3, StackPlaceRules{3, 3, {}});
    auto stuck = riddles::Solve(
        rules, StackSortingState{{{R, B, Y}, {Y, R, B}, {B, Y, R}}, std::vector<bool>(3)});
    EXPECT_EQ(stuck.outcome, riddles::SolveOutcome::Unsolvable);
}

}  // namespace
}  // namespace pw
