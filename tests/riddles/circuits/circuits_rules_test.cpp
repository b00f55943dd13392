#include <gtest/gtest.h>

#include "riddles/circuits/circuits_rules.h"
#include "riddles/kit/solver.h"

namespace pw::riddles {
namespace {

enum { TOP, RIGHT, DOWN, LEFT };

TEST(CircuitRules, OpeningsFollowTheTurnRoundedToTheNearestQuarter) {
    struct Case {
        std::vector<float> angles;  // the angle after each finished turn, from the first
        std::vector<int> start;
        std::vector<int> expected;
    } cases[] = {
        {{0, 90}, {LEFT, RIGHT}, {TOP, DOWN}},  // one quarter: 3 + 1 wraps to TOP
        {{0, 90}, {TOP}, {RIGHT}},
        {{270, 0}, {TOP}, {RIGHT}},         // the angle wraps: one quarter on
        {{0, 30, 60, 90}, {TOP}, {RIGHT}},  // three 30 degree steps: one quarter
        {{0, 89.99999f}, {TOP}, {RIGHT}},   // a read-back just under 90
        {{0, 359.99f}, {TOP}, {TOP}},       // just under a full turn: none
        {{0, 180}, {TOP, RIGHT}, {DOWN, LEFT}},
        {{90, 0}, {TOP}, {LEFT}},  // back a quarter
        {{0, 44}, {TOP}, {TOP}},
        {{0, 46}, {TOP}, {RIGHT}},
        {{0, -90}, {TOP}, {LEFT}},  // negative angles too
    };
    for (const Case& c : cases) {
        std::vector<int> openings = c.start;
        for (size_t i = 1; i < c.angles.size(); ++i)
            openings = TurnOpenings(openings, QuarterTurnsBetween(c.angles[i - 1], c.angles[i]));
        EXPECT_EQ(openings, c.expected) << ::testing::PrintToString(c.angles);
    }
}

TEST(CircuitRules, TheTurnAngleIsReadAboutTheAxis) {
    // About x past 90 degrees the Euler x component folds back (120 reads as 60), the angle
    // about the axis does not.
    for (float a : {0.f, 45.f, 90.f, 120.f, 200.f, 270.f, 350.f}) {
        for (int axis = 0; axis < 3; ++axis) {
            Vector3 e;
            e[axis] = a;
            EXPECT_NEAR(TurnAngleAbout(Quaternion::Euler(e), axis), a, 1e-3f)
                << a << " about axis " << axis;
        }
    }
    EXPECT_EQ(QuarterTurns(TurnAngleAbout(Quaternion::Euler(120, 0, 0), 0)), 1);
}

// A grid from rows of cells: '.' empty, else a tile whose letters are its openings (t r d l),
// upper case for a source, '*' prefix for a turnable tile.
CircuitGrid Grid(std::vector<std::vector<std::string>> rows) {
    CircuitGrid g;
    g.rows = static_cast<int>(rows.size());
    g.cols = static_cast<int>(rows[0].size());
    for (const auto& row : rows)
        for (const std::string& cell : row) {
            CircuitTile t;
            t.present = cell != ".";
            for (char ch : cell) {
                if (ch == '*') t.turnable = true;
                if (ch >= 'A' && ch <= 'Z') t.source = true;
                const char low = static_cast<char>(std::tolower(ch));
                if (low == 't') t.openings.push_back(TOP);
                if (low == 'r') t.openings.push_back(RIGHT);
                if (low == 'd') t.openings.push_back(DOWN);
                if (low == 'l') t.openings.push_back(LEFT);
            }
            g.tiles.push_back(t);
        }
    return g;
}

TEST(CircuitRules, PowerRunsOnlyThroughOpeningsThatFaceEachOther) {
    struct Case {
        std::vector<std::vector<std::string>> rows;
        std::vector<bool> powered;
    } cases[] = {
        {{{"R", "rl", "l"}}, {true, true, true}},
        {{{"R", "td", "l"}}, {true, false, false}},  // the middle turned away
        {{{"R", "r", "l"}}, {true, false, false}},   // the middle opens away from the source
        {{{"R", ".", "l"}}, {true, false, false}},
        {{{"D", "."}, {"tr", "l"}}, {true, false, true, true}},  // round a corner
        // Two tiles facing only each other stay unpowered without a source.
        {{{"r", "l"}}, {false, false}},
        // The right edge: an opening off the grid reaches nothing.
        {{{"R", "rl"}}, {true, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpreadPower(Grid(c.rows)), c.powered) << ::testing::PrintToString(c.rows);
    // Up and down neighbours are bounded by the rows, left and right by the columns.
    const CircuitGrid g = Grid({{"r", "l"}});
    EXPECT_EQ(CircuitNeighbourIndex(g, 1, RIGHT), -1);
    EXPECT_EQ(CircuitNeighbourIndex(g, 0, LEFT), -1);
    EXPECT_EQ(CircuitNeighbourIndex(g, 1, DOWN), -1);
    EXPECT_EQ(CircuitNeighbourIndex(g, 0, TOP), -1);
}

TEST(CircuitRules, TheSolverTurnsTilesUntilTheRequiredArePowered) {
    CircuitGridRules rules{{2}};
    auto result = Solve(rules, Grid({{"R", "*td", "l"}}));
    ASSERT_TRUE(result.solved());
    EXPECT_EQ(result.moves, (std::vector<int>{1}));
    EXPECT_FALSE(rules.IsSolved(Grid({{"R", "*td", "l"}})));
    // Nothing required is never solved, however the tiles stand.
    EXPECT_FALSE(CircuitGridRules{}.IsSolved(Grid({{"R", "rl", "l"}})));
    // A fixed tile in the way cannot be fixed.
    EXPECT_EQ(Solve(rules, Grid({{"R", "td", "*l"}})).outcome, SolveOutcome::Unsolvable);
}

enum { Left, Up, Right, Down };

TEST(ChainRules, EachTileConnectsThroughThePreviousOne) {
    // A tile joins when it opens towards the previous tile, that tile opens back, and that
    // tile is connected itself.
    struct Case {
        std::vector<int> previousOpenings;
        bool previousConnected;
        std::vector<int> openings;
        int side;  // where the previous tile lies
        bool connected;
    } cases[] = {
        {{Right}, true, {Left, Right}, Left, true},
        {{Right}, true, {Up, Down}, Left, false},      // turned away
        {{Up}, true, {Left, Right}, Left, false},      // the previous tile opens elsewhere
        {{Right}, false, {Left, Right}, Left, false},  // the previous tile is cut off
        {{Down}, true, {Up}, Up, true},
    };
    for (const Case& c : cases) {
        ChainTile t{0, c.side, false, c.openings};
        EXPECT_EQ(ChainTileConnected(t, c.previousConnected, c.previousOpenings), c.connected);
    }
    EXPECT_TRUE(ChainTileConnected(ChainTile{-1, 0, false, {}}, false, {}));  // the first
}

TEST(ChainRules, TurningTheMiddleCutsOffTheRest) {
    std::vector<ChainTile> chain{
        {-1, 0, false, {Right}}, {0, Left, true, {Up, Down}}, {1, Left, false, {Left}}};
    EXPECT_EQ(ChainConnections(chain), (std::vector<bool>{true, false, false}));
    ChainRules rules;
    auto result = Solve(rules, chain);
    ASSERT_TRUE(result.solved());
    EXPECT_EQ(result.moves, (std::vector<int>{1}));
    EXPECT_FALSE(rules.IsSolved({}));
    // A chain whose links loop back never counts as connected.
    std::vector<ChainTile> loop{{1, Left, false, {Left, Right}}, {0, Right, false, {Left, Right}}};
    EXPECT_EQ(ChainConnections(loop), (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace pw::riddles
