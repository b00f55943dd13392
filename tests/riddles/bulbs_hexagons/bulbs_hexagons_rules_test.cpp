// The flicker's timing and the hexagon reveal's fade steps as tables.
#include <gtest/gtest.h>

#include "riddles/bulbs_hexagons/bulbs_hexagons_rules.h"

namespace pw::riddles {
namespace {

// Checks the flicker and reveal rules on plain values, without a scene or an engine. A reveal pass
// alternates HexRevealStep, which raises the alpha of the letters inside a window, with
// HexRevealGrow, which lets the next letter in, until the step returns true. HexRevealState
// carries the alphas and the window from call to call, so each step builds on the one before.
TEST(BulbRules, TheFlickerLastsAboutOneSecond) {
    EXPECT_NEAR(FlickerDuration(), 1.08f, 1e-5f);
    EXPECT_FLOAT_EQ(FlickerStepWait({0.5f, 0}), 0.03f) << "a step without a tween waits a beat";
    EXPECT_FLOAT_EQ(FlickerStepWait({0.5f, 0.1f}), 0.1f);
    EXPECT_FLOAT_EQ(BulbFlickerSteps().back().intensity, 0.5f);
}

TEST(HexRules, FadeStepFromTheSpread) {
    // The step is 255 / spread in whole numbers and at least 1: 10 gives 25, 3 gives 85, while 300
    // would give 0 and is raised to 1, as are zero and negative spreads.
    struct Case {
        int spread, step;
    } cases[] = {{10, 25}, {1, 255}, {255, 1}, {300, 1}, {0, 1}, {-4, 1}, {3, 85}};
    for (const Case& c : cases) EXPECT_EQ(HexFadeStep(c.spread), c.step) << c.spread;
}

HexRevealState Transparent(const std::string& text) {
    HexRevealState s;
    // Spaces get a letter entry too, which keeps both lists in step with the text's indexes.
    for (char ch : text) {
        s.letters.push_back({255, 255, 255, 0});
        s.visible.push_back(ch != ' ');
    }
    return s;
}

// Steps until the pass is over; the steps taken, or -1 after `limit`.
int StepsToPass(HexRevealState& s, int fade, Color tint, int limit = 1000) {
    for (int n = 1; n <= limit; ++n) {
        if (HexRevealStep(s, fade, tint)) return n;
        HexRevealGrow(s);
    }
    return -1;
}

TEST(HexRules, ALetterIsOpaqueAfterElevenStepsAndTheWindowMovesOn) {
    HexRevealState s = Transparent("AB");
    for (int step = 1; step <= 10; ++step) {
        EXPECT_FALSE(HexRevealStep(s, 25, Color::white()));
        EXPECT_EQ(s.letters[0].a, 25 * step);
        HexRevealGrow(s);
    }
    EXPECT_EQ(s.first, 0) << "not yet opaque: the window waits for it";
    EXPECT_EQ(s.last, 1);
    EXPECT_FALSE(HexRevealStep(s, 25, Color::white()));
    EXPECT_EQ(s.letters[0].a, 255);
    EXPECT_EQ(s.first, 1) << "opaque at 255, so the window moves on";
    // The second letter joined one step after the first, so it has had ten steps of 25.
    EXPECT_EQ(s.letters[1].a, 250);
    EXPECT_TRUE(HexRevealStep(s, 25, Color::white())) << "the second letter is done too";
}

TEST(HexRules, PassesEndForSpacesTintsAndSpreads) {
    // At 25 a step, ten steps reach 250 and the eleventh is capped at 255. Each further letter
    // starts one step later, so "ABC" takes 11 + 2 = 13.
    struct Case {
        std::string text;
        int fade;
        int steps;
    } cases[] = {
        {"A", 25, 11},   {"A", 255, 1},
        {"A", 1, 255},                     // a spread of 0 fades one by one, and still ends
        {"ABC", 25, 13}, {"A  ", 25, 12},  // trailing spaces do not hold the window
        {" A", 25, 12},
    };
    for (const Case& c : cases) {
        HexRevealState s = Transparent(c.text);
        EXPECT_EQ(StepsToPass(s, c.fade, Color::white()), c.steps) << c.text << " by " << c.fade;
    }
    // A tint is multiplied in at every step.
    HexRevealState tinted = Transparent("A");
    HexRevealStep(tinted, 25, {0.5f, 1, 1, 1});
    HexRevealStep(tinted, 25, {0.5f, 1, 1, 1});
    // Red is halved twice, 255 to about 127 to about 64; the tolerance of 1 allows for rounding.
    EXPECT_NEAR(tinted.letters[0].r, 64, 1);
    EXPECT_TRUE(HexRevealEmpty(Transparent("  ")));
    EXPECT_TRUE(HexRevealEmpty(Transparent("")));
    EXPECT_FALSE(HexRevealEmpty(Transparent(" x")));
}

}  // namespace
}  // namespace pw::riddles
