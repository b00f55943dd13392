// The unlock pattern's rules: dots jumped over join the stroke, the release comparison with
// any starting point and either direction, and the search over strokes that proves a pad.
#include <gtest/gtest.h>

#include <string>

#include "riddles/kit/solver.h"
#include "riddles/pattern/pattern_rules.h"

namespace pw::riddles {
namespace {

std::string Text(const PatternPoints& points) {
    std::string s;
    for (PatternPoint p : points) s += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
    return s;
}

const PatternGrid kThreeByThree{{3, 3, 3}};

TEST(PatternRules, JumpRuleTakesInTheDotsBetweenInOrder) {
    struct Case {
        PatternPoint from, to;
        PatternPoints between;
    };
    const Case cases[] = {
        {{0, 0}, {0, 1}, {}},                // neighbour on the row
        {{0, 0}, {1, 1}, {}},                // neighbour on the diagonal
        {{0, 0}, {0, 2}, {{0, 1}}},          // row
        {{0, 2}, {0, 0}, {{0, 1}}},          // row, leftwards
        {{2, 1}, {0, 1}, {{1, 1}}},          // column, upwards
        {{0, 0}, {2, 2}, {{1, 1}}},          // diagonal
        {{2, 0}, {0, 2}, {{1, 1}}},          // the other diagonal
        {{0, 0}, {2, 1}, {}},                // two rows and one column: nothing
        {{0, 0}, {0, 3}, {{0, 1}, {0, 2}}},  // a longer row, from previous on
        {{3, 3}, {0, 0}, {{2, 2}, {1, 1}}},  // a longer diagonal, backwards
        {{1, 1}, {1, 1}, {}},                // the same place
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(MissedPoints(c.from, c.to)), Text(c.between))
            << Text({c.from}) << " to " << Text({c.to});
    // A gap in a ragged grid holds no dot to jump over.
    const PatternGrid ragged{{3, 1, 3}};
    EXPECT_EQ(Text(MissedDots(ragged, {0, 2}, {2, 2})), "");
    EXPECT_EQ(Text(MissedDots(ragged, {0, 0}, {2, 0})), "(1,0)");
}

TEST(PatternRules, ReleaseComparesWithAnyStartAndEitherDirection) {
    const PatternPoint A{0, 0}, B{0, 1}, C{1, 1}, D{1, 0}, E{2, 2};
    const PatternPoints abcd{A, B, C, D};
    struct Case {
        PatternPoints drawn;
        bool anyStart, anyDirection, correct;
    };
    const Case cases[] = {
        {{A, B, C, D}, false, false, true},
        {{C, D, A, B}, false, false, false},  // a turn of the cycle needs anyStartingPoint
        {{C, D, A, B}, true, false, true},
        {{C, B, A, D}, true, false, false},  // backwards needs anyDirection
        {{C, B, A, D}, true, true, true},
        {{D, C, B, A}, true, true, true},
        {{A, D, C, B}, false, true, true},   // backwards from the target's own start
        {{D, C, B, A}, false, true, false},  // ... but only from there
        {{B, A, D, C}, false, true, false},
        {{A, B, C}, true, true, false},        // too short
        {{A, B, C, D, A}, true, true, false},  // too long
        {{E, B, C, D}, true, true, false},     // never passes the first target point
        {{A, B, C, E}, true, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PatternMatches(c.drawn, {abcd, c.anyStart, c.anyDirection}), c.correct)
            << Text(c.drawn) << " start " << c.anyStart << " direction " << c.anyDirection;

    // A point drawn twice: the first occurrence of the target's first point fixes the turn.
    const PatternPoints abac{A, B, A, C};
    EXPECT_FALSE(PatternMatches({A, C, A, B}, {abac, true, false}));  // the later A would fit
    EXPECT_TRUE(PatternMatches({B, A, C, A}, {abac, true, true}));    // A, C, A, B walked back
    EXPECT_FALSE(PatternMatches({}, {{}, true, true}));
    EXPECT_FALSE(PatternMatches({A}, {{}, true, true}));
}

// Each stroke is the dots entered in turn; the recorded points or a refusal of the last.
TEST(PatternRules, StrokeRecordsJumpsClosesOnceAndRefusesUsedDots) {
    const PatternStrokeRules rules(kThreeByThree, {{{0, 0}}, false, false});
    struct Case {
        const char* what;
        PatternPoints entered;
        const char* recorded;  // nullptr: the last dot is refused
    };
    const Case cases[] = {
        {"corner to corner passes the centre", {{0, 0}, {2, 2}}, "(0,0)(1,1)(2,2)"},
        {"a used dot jumped over is taken again", {{1, 1}, {0, 0}, {2, 2}}, "(1,1)(0,0)(1,1)(2,2)"},
        {"back to the first dot closes without a point",
         {{0, 0}, {0, 1}, {1, 1}, {0, 0}},
         "(0,0)(0,1)(1,1)"},
        {"closing jumps too", {{0, 0}, {0, 1}, {0, 2}, {0, 0}}, "(0,0)(0,1)(0,2)(0,1)"},
        {"a second return does nothing", {{0, 0}, {0, 1}, {1, 1}, {0, 0}, {0, 0}}, nullptr},
        {"no return after a single point", {{0, 0}, {0, 0}}, nullptr},
        {"a used dot other than the first", {{0, 0}, {0, 1}, {1, 1}, {0, 1}}, nullptr},
        {"outside the grid", {{0, 0}, {3, 0}}, nullptr},
    };
    for (const Case& c : cases) {
        StrokeState s = rules.Start();
        bool refused = false;
        for (PatternPoint dot : c.entered) {
            auto next = rules.Apply(s, dot);
            refused = !next;
            if (next) s = *next;
        }
        if (c.recorded) {
            EXPECT_FALSE(refused) << c.what;
            EXPECT_EQ(Text(s.pattern), c.recorded) << c.what;
        } else {
            EXPECT_TRUE(refused) << c.what;
        }
    }
}

TEST(PatternRules, EnumeratorCountsTheAcceptedStrokesOfEachFlagSetting) {
    // A square of neighbours: every turn and its reverse can be drawn.
    const PatternPoints square{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    struct Case {
        bool anyStart, anyDirection;
        size_t accepted;
    };
    const Case cases[] = {{false, false, 1}, {true, false, 4}, {false, true, 2}, {true, true, 8}};
    size_t strokes = 0;
    for (const Case& c : cases) {
        const PatternTarget target{square, c.anyStart, c.anyDirection};
        const StrokeCount count = CountStrokes(kThreeByThree, target);
        EXPECT_TRUE(count.complete);
        EXPECT_EQ(count.accepted, c.accepted) << c.anyStart << c.anyDirection;
        if (strokes) {
            EXPECT_EQ(count.strokes, strokes) << "the flags change only the verdict";
        }
        strokes = count.strokes;
        const auto solve = Solve(PatternStrokeRules(kThreeByThree, target), {});
        ASSERT_TRUE(solve.solved());
        EXPECT_EQ(solve.moves.size(), 4u);
    }
    EXPECT_GT(strokes, 1000u);
    // A limit too small leaves the count partial, never wrong-but-complete.
    EXPECT_FALSE(CountStrokes(kThreeByThree, {square, true, true}, 100).complete);
}

TEST(PatternRules, SearchFindsTheJumpsAndRefusesWhatNoStrokeDraws) {
    // The top row then the diagonal: the shortest stroke lets the jumps fill it in.
    const PatternTarget z{{{0, 0}, {0, 1}, {0, 2}, {1, 1}, {2, 0}, {2, 1}, {2, 2}}, false, false};
    const PatternStrokeRules rules(kThreeByThree, z);
    const auto solve = Solve(rules, rules.Start());
    ASSERT_TRUE(solve.solved());
    EXPECT_EQ(Text(solve.moves), "(0,0)(0,2)(2,0)(2,2)");
    StrokeState s = rules.Start();
    for (PatternPoint m : solve.moves) s = *rules.Apply(s, m);
    EXPECT_TRUE(rules.IsSolved(s));

    // From a corner to the far corner of its row always passes the middle dot.
    const PatternTarget skip{{{0, 0}, {0, 2}}, true, true};
    const auto none = Solve(PatternStrokeRules(kThreeByThree, skip), {});
    EXPECT_EQ(none.outcome, SolveOutcome::Unsolvable);
    EXPECT_EQ(CountStrokes(kThreeByThree, skip).accepted, 0u);
}

}  // namespace
}  // namespace pw::riddles
