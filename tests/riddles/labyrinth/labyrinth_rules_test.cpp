/*
 * Checks the mirrored-path rules on small boards drawn as text, without a scene. Board turns rows
 * of characters into a grid and its starts, WallBetween adds barriers, and Play feeds touches
 * through Apply one after another, each working on the run the previous one returned. The tests go
 * from straight runs and mirroring, through refused touches, solving, barriers and layout errors,
 * to the general solver searching the same rules. Coordinates hold the row in x and the column in
 * y, while board positions put columns on the first axis and negated rows on the second.
 */
#include <gtest/gtest.h>

#include "riddles/kit/solver.h"
#include "riddles/labyrinth/labyrinth_rules.h"

namespace pw::riddles {

// GoogleTest finds this by argument-dependent lookup, which does not look into unnamed namespaces,
// so it has to stay outside the one below.
void PrintTo(const LabirynthCoord& c, std::ostream* os) {
    *os << "(" << c.x << ", " << c.y << ")";
}

namespace {

using Path = std::vector<LabirynthCoord>;

// A grid from rows of text: S start, E end, . mid, # empty; one unit between points, row 0
// at the top (z falls as rows grow).
LabirynthRules Board(const std::vector<std::string>& rows) {
    LabirynthRules rules;
    std::vector<LabirynthCoord> starts;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        rules.grid.rows.emplace_back();
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
            const char ch = rows[r][c];
            if (ch == '#') {
                // A hole still takes up its column, so the cells after it keep their indices.
                rules.grid.rows.back().push_back(std::nullopt);
                continue;
            }
            const LabirynthKind kind = ch == 'S'   ? LabirynthKind::start
                                       : ch == 'E' ? LabirynthKind::end
                                                   : LabirynthKind::mid;
            // Starts are gathered in reading order, top row first and left to right, which decides
            // which one becomes starts[0].
            if (kind == LabirynthKind::start) starts.push_back({r, c});
            rules.grid.rows.back().push_back(
                LabirynthCell{kind, {static_cast<float>(c), -static_cast<float>(r)}});
        }
    }
    // Only the first two starts are stored. A board with fewer leaves the remaining entries as
    // they were, and tests of bad layouts pass their own list to LayoutErrors.
    for (size_t i = 0; i < 2 && i < starts.size(); ++i) rules.starts[i] = starts[i];
    rules.thickness = 0.1f;
    return rules;
}

// A wall across the step between two neighbouring points.
BoardRect WallBetween(LabirynthCoord a, LabirynthCoord b) {
    BoardRect r;
    // The midpoint of the step, with row and column swapped into board axes: between (2, 4) and
    // (1, 4) it is (4, -1.5).
    r.centre = {(a.y + b.y) / 2.0f, -(a.x + b.x) / 2.0f};
    // Points in one row are joined by a step along the columns, so the wall runs across the rows,
    // and the other way round.
    r.axis = a.x == b.x ? Vector2{0, 1} : Vector2{1, 0};
    // At 0.8 long the wall is shorter than the unit spacing, so it blocks its own step without
    // reaching the neighbouring lines.
    r.half = {0.4f, 0.05f};
    return r;
}

// A refused touch marks the test as failed but does not end it: the run stays as it was and the
// next touch is tried from there.
LabirynthRun Play(const LabirynthRules& rules, const Path& touches) {
    LabirynthRun run;
    for (const LabirynthCoord& t : touches) {
        auto next = rules.Apply(run, {t});
        EXPECT_TRUE(next) << "touch (" << t.x << ", " << t.y << ") refused";
        if (next) run = *next;
    }
    return run;
}

// The way leaves out the point it starts from and includes the one it ends on, so (0, 4) to (2, 4)
// gives (1, 4), (2, 4). An empty way means there is no straight, unbroken run.
TEST(LabyrinthRules, StraightRunsAlongRowsAndColumnsOnly) {
    const LabirynthRules b = Board({".....", "..#..", "....."});
    struct Case {
        const char* what;
        LabirynthCoord from, to;
        Path way;
    } cases[] = {
        {"one row up", {2, 0}, {1, 0}, {{1, 0}}},
        {"two rows down, in walking order", {0, 4}, {2, 4}, {{1, 4}, {2, 4}}},
        {"two columns along a row", {0, 0}, {0, 2}, {{0, 1}, {0, 2}}},
        {"leftwards", {2, 4}, {2, 1}, {{2, 3}, {2, 2}, {2, 1}}},
        {"a diagonal neighbour", {0, 0}, {1, 1}, {}},
        {"a knight's move", {0, 0}, {1, 2}, {}},
        {"the same point", {1, 1}, {1, 1}, {}},
        {"across the empty cell", {1, 1}, {1, 3}, {}},
        {"onto the empty cell", {0, 2}, {1, 2}, {}},
        {"out of the grid", {0, 4}, {0, 5}, {}},
        {"from outside the grid", {0, -1}, {0, 1}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(PointsOnTheWay(b.grid, c.from, c.to), c.way) << c.what;
}

// On an axis where the starts differ, the mirrored value is the sum of both starts minus the
// point: columns 0 and 4 send column 1 to 3. Where they agree the value is kept. With both axes
// apart, (1, 0) becomes (3, 4).
TEST(LabyrinthRules, TheMirrorKeepsTheAxisOnWhichTheStartsAgree) {
    struct Case {
        const char* what;
        LabirynthCoord player, mirror, p, mirrored;
    } cases[] = {
        {"starts in one row: a step up stays a step up", {2, 0}, {2, 4}, {1, 0}, {1, 4}},
        {"starts in one row: a step right is a step left", {2, 0}, {2, 4}, {2, 1}, {2, 3}},
        {"the other start chosen", {2, 4}, {2, 0}, {2, 3}, {2, 1}},
        {"starts in one column: rows flip, columns stay", {0, 1}, {4, 1}, {1, 2}, {3, 2}},
        {"starts apart on both axes: a half turn", {0, 0}, {4, 4}, {1, 0}, {3, 4}},
        {"the start itself", {2, 0}, {2, 4}, {2, 0}, {2, 4}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MirrorCoord(c.p, c.player, c.mirror), c.mirrored) << c.what;

    // Positions: turned about the starts' midpoint on x, where they lie apart; kept on y
    // and z, where they agree.
    const Vector3 m = MirrorPosition({0.5f, 0.3f, 1.5f}, {-2, 0, 1}, {2, 0, 1});
    EXPECT_FLOAT_EQ(m.x, -0.5f);
    EXPECT_FLOAT_EQ(m.y, 0.3f);
    EXPECT_FLOAT_EQ(m.z, 1.5f);
}

TEST(LabyrinthRules, MovesAndTheirMirrorsOnTheBoard) {
    const LabirynthRules b = Board({"E...E", ".....", "S...S"});
    struct Case {
        const char* what;
        Path touches;
        Path player, mirror;
    } cases[] = {
        {"a start begins both paths", {{2, 0}}, {{2, 0}}, {{2, 4}}},
        {"the other start", {{2, 4}}, {{2, 4}}, {{2, 0}}},
        {"up", {{2, 0}, {1, 0}}, {{2, 0}, {1, 0}}, {{2, 4}, {1, 4}}},
        {"right, mirrored left", {{2, 0}, {2, 1}}, {{2, 0}, {2, 1}}, {{2, 4}, {2, 3}}},
        {"two cells in one touch",
         {{2, 0}, {2, 1}, {0, 1}},
         {{2, 0}, {2, 1}, {1, 1}, {0, 1}},
         {{2, 4}, {2, 3}, {1, 3}, {0, 3}}},
    };
    for (const Case& c : cases) {
        const LabirynthRun run = Play(b, c.touches);
        EXPECT_EQ(run.player, c.player) << c.what;
        EXPECT_EQ(run.mirror, c.mirror) << c.what;
        // No touch here ends on a corner, where the end points are, so the runs must stay open.
        EXPECT_FALSE(run.solved) << c.what;
    }
}

TEST(LabyrinthRules, TouchesThatAddNothingAreRefused) {
    const LabirynthRules b = Board({"E...E", ".....", "S...S"});
    // One run shared by several cases: the player stands at (1, 0) and the mirror at (1, 4).
    const LabirynthRun started = Play(b, {{2, 0}, {1, 0}});
    struct Case {
        const char* what;
        LabirynthRun run;
        LabirynthCoord touch;
    } cases[] = {
        {"a mid point before any path", {}, {1, 0}},
        {"an end point before any path", {}, {0, 0}},
        {"a start while a path runs", started, {2, 4}},
        {"a point of the path", started, {2, 0}},
        {"a point of the mirror path", Play(b, {{2, 0}, {2, 1}}), {2, 3}},
        {"a diagonal neighbour", started, {0, 1}},
        {"outside the grid", started, {1, -1}},
    };
    for (const Case& c : cases) EXPECT_FALSE(b.Apply(c.run, {c.touch})) << c.what;
}

// The touch at (0, 0) asks for three cells, but the player stops on the end at (1, 0) after two.
// The mirror still gets all three, which leaves its path one point longer.
TEST(LabyrinthRules, ARunOverAnEndStopsThereWhileTheMirrorTakesItAll) {
    const LabirynthRules b = Board({".....", "E...E", ".....", "S...S"});
    const LabirynthRun run = Play(b, {{3, 0}, {0, 0}});
    EXPECT_TRUE(run.solved);
    EXPECT_EQ(run.player, (Path{{3, 0}, {2, 0}, {1, 0}}));
    EXPECT_EQ(run.mirror, (Path{{3, 4}, {2, 4}, {1, 4}, {0, 4}}));
    EXPECT_FALSE(b.Apply(run, {{0, 0}})) << "nothing moves after the solve";
    EXPECT_TRUE(b.LegalMoves(run).empty());
}

TEST(LabyrinthRules, AMirrorPointOutsideTheGridIsAnEmptyRun) {
    // Not symmetric: from the start at (1, 2) the mirror of (1, 3) is (1, -1).
    LabirynthRules b = Board({"..E.", "S.S."});
    // The columns of the starts add up to 2, so column 3 mirrors to -1. The touch is still
    // accepted: the player moves and the mirror path gains nothing.
    const LabirynthRun run = Play(b, {{1, 2}, {1, 3}});
    EXPECT_EQ(run.player, (Path{{1, 2}, {1, 3}}));
    EXPECT_EQ(run.mirror, (Path{{1, 0}}));
    EXPECT_FALSE(LayoutErrors(b.grid, {b.starts[0], b.starts[1]}).empty());
}

TEST(LabyrinthRules, BarriersAndTheMirrorPathFailTheAttempt) {
    LabirynthRules b = Board({"E...E", ".....", "S...S"});
    // A wall on the mirror's side only still fails the player's step.
    b.barriers = {WallBetween({2, 4}, {1, 4})};
    EXPECT_FALSE(b.Apply(Play(b, {{2, 0}}), {{1, 0}}));
    // The same wall leaves the sideways step alone, since the mirror then goes from (2, 4) to (2,
    // 3), along the row and not across the wall.
    EXPECT_TRUE(b.Apply(Play(b, {{2, 0}}), {{2, 1}}));
    // A wall at the end point's step fails even the solving run.
    b.barriers = {WallBetween({1, 0}, {0, 0})};
    EXPECT_FALSE(b.Apply(Play(b, {{2, 0}, {1, 0}}), {{0, 0}}));

    // The paths meet in the middle column.
    b.barriers.clear();
    // Columns 0 and 4 send column 2 to itself, so both paths would arrive at (2, 2).
    EXPECT_FALSE(b.Apply(Play(b, {{2, 0}, {2, 1}}), {{2, 2}}));
    // Beside each other one column apart they do not touch.
    const LabirynthRules wide = Board({"E....E", "......", "S....S"});
    // With starts in columns 0 and 5, column 2 mirrors to 3, so the path ends stay a full unit
    // apart, well beyond the 0.1 thickness.
    EXPECT_TRUE(wide.Apply(Play(wide, {{2, 0}, {2, 1}}), {{2, 2}}));
}

TEST(LabyrinthRules, RectanglesTouchWhenTheyOverlapOrComeWithinTheSlack) {
    // A flat bar from 0 to 1. A crossing line at 1.06 has its near edge at 1.01, a gap of 0.01
    // that the 0.02 slack covers; at 1.2 the edge is at 1.15 and stays clear. The zero-length
    // segment has no direction of its own, yet must still count as touching.
    const BoardRect a = SegmentRect({0, 0}, {1, 0}, 0.1f);
    struct Case {
        const char* what;
        BoardRect b;
        bool touch;
    } cases[] = {
        {"crossing", SegmentRect({0.5f, -1}, {0.5f, 1}, 0.1f), true},
        {"past its end", SegmentRect({1.2f, -1}, {1.2f, 1}, 0.1f), false},
        {"just past its end, within the slack", SegmentRect({1.06f, -1}, {1.06f, 1}, 0.1f), true},
        {"parallel, one unit away", SegmentRect({0, 1}, {1, 1}, 0.1f), false},
        {"a point segment on it", SegmentRect({0.3f, 0}, {0.3f, 0}, 0.1f), true},
        {"turned 45 degrees, clear", BoardRect{{0.5f, 0.4f}, {0.7071f, 0.7071f}, {0.2f, 0.05f}},
         false},
    };
    for (const Case& c : cases) EXPECT_EQ(RectsTouch(a, c.b, 0.02f), c.touch) << c.what;
}

TEST(LabyrinthRules, LayoutNeedsTwoStartsAndASymmetricGrid) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        std::vector<LabirynthCoord> starts;
        const char* error;  // empty: no error
    } cases[] = {
        {"symmetric", {"E..E", "S..S"}, {{1, 0}, {1, 3}}, ""},
        {"a hole mirrored by a hole", {"E#.#E", "S...S"}, {{1, 0}, {1, 4}}, ""},
        {"one start listed", {"E..E", "S..S"}, {{1, 0}}, "exactly two different start points"},
        {"the same start twice", {"E..E", "S..S"}, {{1, 0}, {1, 0}}, "exactly two different"},
        {"a third start in the grid", {"ES.E", "S..S"}, {{1, 0}, {1, 3}}, "holds 3 start points"},
        {"a listed start that is a mid point",
         {"E..E", "S..S"},
         {{1, 0}, {0, 1}},
         "(0, 1) is not a start point"},
        {"a hole on one side only", {"E#.E", "S..S"}, {{1, 0}, {1, 3}}, "is not symmetric"},
        {"a longer row on one side", {"E..E.", "S..S"}, {{1, 0}, {1, 3}}, "is not symmetric"},
    };
    for (const Case& c : cases) {
        const LabirynthRules b = Board(c.rows);
        std::string all;
        // One bad layout may give several messages, so they are joined and the expected text may
        // appear in any of them.
        for (const std::string& e : LayoutErrors(b.grid, c.starts)) all += e + "; ";
        // Searching for an empty text succeeds in every string, so the cases without an error need
        // an exact comparison.
        if (std::string(c.error).empty())
            EXPECT_EQ(all, "") << c.what;
        else
            EXPECT_NE(all.find(c.error), std::string::npos) << c.what << ": " << all;
    }
}

TEST(LabyrinthRules, TheSolverFindsTheWayThroughBothHalves) {
    // The left half is open straight up; the right half walls that way off, so the path
    // must go round through the middle columns.
    LabirynthRules b = Board({"E....E", "......", "......", "S....S"});
    b.barriers = {WallBetween({3, 5}, {2, 5}), WallBetween({1, 0}, {0, 0}),
                  WallBetween({2, 4}, {2, 5})};
    // The search begins with no path at all, so choosing a start is itself the first move.
    const auto result = Solve(b, LabirynthRun{});
    ASSERT_TRUE(result.solved()) << result.message;
    LabirynthRun run;
    // Dereferenced unchecked: this relies on Apply accepting each move of the solution, and the
    // ASSERT above ends the test when there is none.
    for (const LabirynthMove& m : result.moves) run = *b.Apply(run, m);
    EXPECT_TRUE(run.solved);
    EXPECT_FALSE(b.Touches(run));
    // Starting from (3, 5) gives an equally short solution, because walls count for both paths.
    // This therefore also pins which of the two starts the search settles on.
    EXPECT_EQ(run.player.front(), (LabirynthCoord{3, 0}));
    // Six moves mean one cell per move; a single touch for the three cells upwards would make it
    // four.
    EXPECT_EQ(result.moves.size(), 6u) << "start, right, up, up, up, left";

    // Walled off on both sides: no way.
    b.barriers.push_back(WallBetween({3, 0}, {3, 1}));
    // Both steps out of (3, 0) are now blocked. Either the player or the mirror begins there, so
    // whichever start is chosen, the first step fails.
    b.barriers.push_back(WallBetween({3, 0}, {2, 0}));
    EXPECT_EQ(Solve(b, LabirynthRun{}).outcome, SolveOutcome::Unsolvable);
}

}  // namespace
}  // namespace pw::riddles
