// The balance scale's pure rules: the tilt, when arms count as level, and the search over
// placements.
#include <gtest/gtest.h>

#include "riddles/cups_scales/cups_scales_rules.h"

namespace pw::riddles {
namespace {

TEST(ScaleRules, AngleAndBalance) {
    struct Case {
        float left, right, angle;
        bool balanced;
    } cases[] = {
        {3, 5, -4, false},  // maxWeigth 10, maxArmRotation 20
        {5, 3, 4, false},
        {5, 5, 0, true},
        {0, 5, 20, false},  // an empty arm tilts fully
        {5, 0, 20, false},
        {0, 0, 20, false},
        {5.00005f, 5, 0, true},  // within the tolerance counts as level
        {5, 5.001f, -0.002f, false},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ScaleArmAngle(c.left, c.right, 10, 20), c.angle, 1e-3)
            << c.left << "/" << c.right;
        EXPECT_EQ(ScaleBalanced(c.left, c.right), c.balanced) << c.left << "/" << c.right;
    }
}

float Side(const std::vector<ScaleWeight>& w, const std::vector<ScaleSide>& sides, ScaleSide s) {
    float sum = 0;
    for (size_t i = 0; i < w.size(); ++i)
        if (sides[i] == s) sum += w[i].weigth;
    return sum;
}

TEST(ScaleRules, PlacementSearchRespectsPlacesAndOwnSides) {
    const std::vector<ScaleWeight> free = {{1}, {2}, {3}, {7}};
    auto found = FindBalancedPlacement(free, 3, 3);
    ASSERT_TRUE(found);
    EXPECT_FLOAT_EQ(Side(free, *found, ScaleSide::Left), Side(free, *found, ScaleSide::Right));
    EXPECT_GT(Side(free, *found, ScaleSide::Left), 0);

    // Only 7 = 1 + 2 + 4 balances, three weights on one arm.
    const std::vector<ScaleWeight> heavy = {{1}, {2}, {4}, {7}};
    EXPECT_TRUE(FindBalancedPlacement(heavy, 3, 3));
    EXPECT_FALSE(FindBalancedPlacement(heavy, 2, 2));
    // A fixed 7 on the left, which takes no free place: 1 + 2 + 4 on the right.
    std::vector<ScaleWeight> fixed = {{1}, {2}, {4}, {7, ScaleSide::Left}};
    auto withFixed = FindBalancedPlacement(fixed, 0, 3);
    ASSERT_TRUE(withFixed);
    EXPECT_EQ((*withFixed)[3], ScaleSide::Left);
    fixed[3].ownSide = ScaleSide::Right;
    EXPECT_FALSE(FindBalancedPlacement(fixed, 0, 3));
    // Nothing balances an empty scale.
    EXPECT_FALSE(FindBalancedPlacement({{3}}, 1, 1));
}

TEST(CupRules, TriggerNamesAndTheHidingPlaceAfterSwaps) {
    EXPECT_EQ(CupTrigger(1, "Fall"), "Cup2_Fall");
    EXPECT_EQ(CupTrigger(0, "Opening"), "Cup1_Opening");
    const std::vector<CupSwap> swaps = {{0, 1}, {1, 2}, {0, 2}, {0, 1}, {1, 2}, {0, 1}};
    struct Case {
        std::vector<CupSwap> swaps;
        int start, place;
    } cases[] = {
        {{}, 2, 2},                // no shuffle
        {{{0, 1}}, 0, 1},          // the cup swapped away
        {{{0, 1}}, 2, 2},          // a cup not in the swap waits
        {{{0, 1}, {0, 1}}, 0, 0},  // swapped back
        {{{0, 1}, {1, 2}}, 0, 2},  // carried on by the second swap
        {swaps, 0, 2},             // the three-cup level's shuffle
        {swaps, 1, 0},
        {swaps, 2, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CupPlaceAfterShuffle(c.start, c.swaps), c.place) << c.start;
        EXPECT_EQ(CupAtPlaceAfterShuffle(c.place, c.swaps), c.start) << c.place;
    }
}

}  // namespace
}  // namespace pw::riddles
