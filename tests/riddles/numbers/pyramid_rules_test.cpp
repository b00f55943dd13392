// The pyramid: side moves of a turn, blocked sliders, sums, and the solver over its moves.
#include <gtest/gtest.h>

#include "riddles/kit/solver.h"
#include "riddles/numbers/pyramid_rules.h"

namespace pw::riddles {
namespace {

TEST(Pyramid, SideMoveOfATurn) {
    struct Case {
        float from, to, step;
        int sides;
        bool far;
    };
    // Turns are counted forwards and wrap: 270 to 0 is -270 / 90 = -3, which is 1 side of four,
    // and 0 to 270 is 3 sides, not -1. 359.9 / 90 is about 3.999, so it rounds to a full round, 0
    // sides, and is still flagged as far; 90.00001 is within the tolerance. A step of 0 gives no
    // move and sets the flag.
    const Case cases[] = {
        {270, 0, 90, 1, false},   {0, 270, 90, 3, false},       {0, 44, 90, 0, true},
        {0, 46, 90, 1, true},     {90, 90, 90, 0, false},       {0, 359.9f, 90, 0, true},
        {10, 130, 120, 1, false}, {0, 90.00001f, 90, 1, false}, {0, 90, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        SideMove m = PyramidSideMove(c.from, c.to, c.step);
        EXPECT_EQ(m.sides, c.sides);
        EXPECT_EQ(m.farFromWhole, c.far);
    }
}

TEST(Pyramid, TurnsCarryTopSlidersAndWrap) {
    PyramidRules rules{4, {0, 1, 2, 3}, {}};
    const PyramidRules::State start{{5, 3, true}, {7, 3, false}};
    auto turned = rules.Apply(start, {PyramidRules::Move::Kind::Turn, 1});
    ASSERT_TRUE(turned);
    EXPECT_EQ((*turned)[0].side, 0);  // the top slider at side 3 goes to side 0
    EXPECT_EQ((*turned)[1].side, 3);  // the bottom one stays
    // A turn by 0 or by all 4 sides would leave every slider where it was, so Apply refuses both
    // and returns no state.
    EXPECT_FALSE(rules.Apply(start, {PyramidRules::Move::Kind::Turn, 0}));
    EXPECT_FALSE(rules.Apply(start, {PyramidRules::Move::Kind::Turn, 4}));
}

TEST(Pyramid, SlidersBlockedByAPartnerOrByAMissingTrack) {
    const std::vector<PyramidSlider> sliders{
        {1, 0, true}, {2, 0, false}, {3, 1, true}, {4, 2, false}};
    // Sliders 0 and 1 block each other on side 0. Slider 2 is alone on side 1, which has a track.
    // Slider 3 is alone too, but side 2 is not in the track list {0, 1}.
    EXPECT_EQ(PyramidMovableSliders(sliders, {0, 1}),
              (std::vector<bool>{false, false, true, false}));
    PyramidRules rules{4, {0, 1}, {}};
    EXPECT_FALSE(rules.Apply(sliders, {PyramidRules::Move::Kind::Slide, 0}));
    EXPECT_FALSE(rules.Apply(sliders, {PyramidRules::Move::Kind::Slide, 3}));
    // There are four sliders, so index 9 must be refused rather than read past the end.
    EXPECT_FALSE(rules.Apply(sliders, {PyramidRules::Move::Kind::Slide, 9}));
    auto moved = rules.Apply(sliders, {PyramidRules::Move::Kind::Slide, 2});
    ASSERT_TRUE(moved);
    EXPECT_FALSE((*moved)[2].isTop);
}

TEST(Pyramid, SumsCountTheChosenPartsOfTheirSides) {
    const std::vector<PyramidSlider> sliders{{1, 0, true}, {2, 0, false}, {4, 1, true}};
    // By default both parts count: 1 + 2 = 3. The first flag leaves only bottom sliders, 2, and
    // the second only top ones, 1 + 4 = 5.
    EXPECT_EQ(PyramidSumOf(sliders, {0, {0}}), 3);
    EXPECT_EQ(PyramidSumOf(sliders, {0, {0, 1}, true, false}), 2);
    EXPECT_EQ(PyramidSumOf(sliders, {0, {0, 1}, false, true}), 5);
    EXPECT_EQ(PyramidSumOf(sliders, {0, {2, 3}}), 0);
}

TEST(Pyramid, SolverFindsTheTurnsAndSlides) {
    // Side 0 must show 9: the 3 goes down, the 6 goes up, the top turns it round by two.
    PyramidRules rules{4, {0, 1, 2, 3}, {{9, {0}}}};
    const PyramidRules::State start{{3, 0, true}, {6, 2, false}};
    ASSERT_FALSE(rules.IsSolved(start));
    auto result = Solve(rules, start);
    ASSERT_TRUE(result.solved()) << result.message;
    auto state = start;
    // Each move is applied to the state left by the one before, so the solver's list must be legal
    // in its order as well as end solved.
    for (auto& m : result.moves) state = *rules.Apply(state, m);
    EXPECT_TRUE(rules.IsSolved(state));
    EXPECT_EQ(result.moves.size(), 3u);
    // No sums at all is never solved; an impossible target is reported unsolvable.
    EXPECT_FALSE(PyramidRules{}.IsSolved(start));
    // The two values add up to 9 at most, so no state can reach 100 and the solver has to run out
    // of states.
    PyramidRules impossible{4, {0, 1, 2, 3}, {{100, {0}}}};
    EXPECT_EQ(Solve(impossible, start).outcome, SolveOutcome::Unsolvable);
}

}  // namespace
}  // namespace pw::riddles
