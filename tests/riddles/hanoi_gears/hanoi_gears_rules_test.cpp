#include <gtest/gtest.h>

#include "riddles/hanoi_gears/hanoi_gears_rules.h"
#include "riddles/kit/solver.h"

namespace pw::riddles {
namespace {

TEST(HanoiRules, AWireTakesARingWhenEmptyOrItsTopRingIsLarger) {
    struct Case {
        std::vector<int> wire;
        int ring;
        bool accepted;
    } cases[] = {
        {{}, 2, true},       // empty wire
        {{5, 3}, 2, true},   // top ring larger
        {{5, 1}, 2, false},  // top ring smaller, though a larger ring lies below it
        {{1}, 2, false},     // only a smaller ring
        {{4, 2}, 2, false},  // equal size
        {{3}, 2, true},      // only a larger ring
        {{1, 5}, 2, false},  // listed out of order: the top is still the smallest
    };
    for (const Case& c : cases)
        EXPECT_EQ(HanoiWireAccepts(c.wire, c.ring), c.accepted)
            << "ring " << c.ring << " onto " << ::testing::PrintToString(c.wire);
}

TEST(HanoiRules, OnlyTheTopRingMovesAndNeverOntoASmallerOne) {
    const HanoiRules rules{2, 3};
    const HanoiState start{{{3, 2, 1}, {}, {}}};
    auto next = rules.Apply(start, {0, 2});
    ASSERT_TRUE(next);
    EXPECT_EQ(*next, (HanoiState{{{3, 2}, {}, {1}}}));
    EXPECT_FALSE(rules.Apply(*next, {0, 2}));       // 2 onto 1
    EXPECT_FALSE(rules.Apply(*next, {1, 0}));       // from an empty wire
    EXPECT_FALSE(rules.Apply(*next, {0, 0}));       // onto its own wire
    EXPECT_FALSE(rules.Apply(*next, {0, 3}));       // no such wire
    EXPECT_EQ(rules.LegalMoves(*next).size(), 3u);  // 2 to the middle, 1 to either
}

TEST(HanoiRules, TheSolverNeedsTwoToTheNMinusOneMoves) {
    for (int n = 1; n <= 5; ++n) {
        HanoiState start{{{}, {}, {}}};
        for (int size = n; size >= 1; --size) start.wires[0].push_back(size);
        const HanoiRules rules{2, n};
        auto result = Solve(rules, start);
        ASSERT_TRUE(result.solved()) << n << " rings";
        EXPECT_EQ(result.moves.size(), (1u << n) - 1) << n << " rings";
        // Replaying the moves through the rules ends with the tower on the target wire.
        HanoiState s = start;
        for (const HanoiMove& m : result.moves) s = *rules.Apply(s, m);
        EXPECT_TRUE(rules.IsSolved(s));
    }
}

TEST(HanoiRules, SolvedOnlyWithEveryRingOnTheTarget) {
    const HanoiRules rules{1, 2};
    EXPECT_TRUE(rules.IsSolved({{{}, {2, 1}, {}}}));
    EXPECT_FALSE(rules.IsSolved({{{1}, {2}, {}}}));
    EXPECT_FALSE(rules.IsSolved({{{2, 1}, {}, {}}}));
    EXPECT_FALSE((HanoiRules{5, 2}.IsSolved({{{}, {2, 1}, {}}})));  // no such target
}

// 3 x 3 with the middle of the bottom row a gap; n normal, g gold.
GearGridState Grid(std::vector<std::string> rows) {
    GearGridState s;
    for (const auto& r : rows) {
        std::vector<GearCell> row;
        for (char ch : r)
            row.push_back(ch == '#'   ? GearCell::Gap
                          : ch == 'n' ? GearCell::Normal
                          : ch == 'g' ? GearCell::Gold
                                      : GearCell::Empty);
        s.cells.push_back(row);
    }
    return s;
}

TEST(GearGridRules, PushesMoveOneFieldIntoAFreeFieldInRange) {
    const GearGridRules rules{0, 1};
    const GearGridState s = Grid({"n..", ".n.", "n#", "..."});
    using D = GearPushDirection;
    struct Case {
        GridPos gear;
        D dir;
        bool moves;
        GridPos to;
    } cases[] = {
        {{0, 0}, D::right, true, {0, 1}},  // free field in range
        {{1, 1}, D::up, true, {0, 1}},
        {{1, 1}, D::left, true, {1, 0}},
        {{0, 0}, D::up, false, {}},     // off the grid above
        {{0, 0}, D::left, false, {}},   // off the grid at the left
        {{1, 1}, D::down, false, {}},   // onto a gap
        {{2, 0}, D::right, false, {}},  // into a gap
        {{1, 1}, D::right, true, {1, 2}},
        {{0, 0}, D::down, true, {1, 0}},
        {{2, 0}, D::up, true, {1, 0}},
        {{2, 0}, D::down, true, {3, 0}},  // into a longer row below
        {{0, 1}, D::down, false, {}},     // no gear to push
    };
    for (const Case& c : cases) {
        auto next = rules.Apply(s, {c.gear, c.dir});
        EXPECT_EQ(next.has_value(), c.moves) << c.gear.row << "," << c.gear.col;
        if (!next || !c.moves) continue;
        EXPECT_EQ(next->At(c.to), GearCell::Normal);
        EXPECT_EQ(next->At(c.gear), GearCell::Empty);
    }
    // Occupied: the gear at (0,0) cannot move down once (1,0) holds one.
    const GearGridState busy = Grid({"n..", "n..", "..."});
    EXPECT_FALSE(rules.Apply(busy, {{0, 0}, D::down}));
    // Row 2 is shorter: column 2 of it is off the grid.
    EXPECT_FALSE(GearFieldInRange(s, {2, 2}));
    EXPECT_EQ(GearTarget({1, 1}, 7), (GridPos{-1, -1}));
}

TEST(GearGridRules, SolvedWhenEveryGearHasItsNeighbours) {
    struct Case {
        std::vector<std::string> rows;
        int gold, normal;
        bool solved;
    } cases[] = {
        {{"nn.", "...", "..n"}, 0, 1, false},  // two side by side, a third alone
        {{"nn.", "..n", "..."}, 0, 1, false},  // diagonal does not count
        {{"nnn", "...", "..."}, 0, 1, true},
        {{"ngn", ".n.", "..."}, 3, 1, true},   // gold with three
        {{"ngn", "...", "..."}, 3, 0, false},  // gold with two of three
        {{"ngn", "...", "..."}, 2, 2, false},  // normal ends need two
        {{"...", "...", "..."}, 0, 0, false},  // no gears: nothing solved
    };
    for (const Case& c : cases)
        EXPECT_EQ((GearGridRules{c.gold, c.normal}.IsSolved(Grid(c.rows))), c.solved)
            << ::testing::PrintToString(c.rows);
}

TEST(GearGridRules, TheSolverFindsTheShortestPushes) {
    // The lone gear needs two pushes to join the pair.
    const GearGridRules rules{0, 1};
    auto result = Solve(rules, Grid({"nn.", "...", "..n"}));
    ASSERT_TRUE(result.solved());
    EXPECT_EQ(result.moves.size(), 2u);
    // Three gears, each needing three neighbours, can never be satisfied.
    auto none = Solve(GearGridRules{0, 3}, Grid({"nn.", "...", "..n"}));
    EXPECT_EQ(none.outcome, SolveOutcome::Unsolvable);
}

}  // namespace
}  // namespace pw::riddles
