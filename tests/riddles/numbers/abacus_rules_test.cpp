// The abacus: beads counted from the counting end, and the groups' targets.
#include <gtest/gtest.h>

#include "riddles/numbers/abacus_rules.h"

namespace pw::riddles {
namespace {

// A wire along x from the counting end at 0 to the zero end at 10; beads 1 wide touch.
TEST(Abacus, BeadsCountFromTheCountingEnd) {
    struct Case {
        const char* what;
        std::vector<float> xs;
        int points;
    };
    const Case cases[] = {
        {"three touching beads against the counting end", {0.5f, 1.5f, 2.5f}, 3},
        {"the second and third pushed to the zero end", {0.5f, 8.5f, 9.5f}, 1},
        {"all against the zero end", {7.5f, 8.5f, 9.5f}, 0},
        {"a bead in the middle counts by its nearer end", {4.0f, 8.5f, 9.5f}, 1},
        {"the first not counted ends the count", {9.5f, 1.0f, 2.0f}, 0},
        {"no beads", {}, 0},
    };
    for (const Case& c : cases) {
        std::vector<Vector3> beads;
        for (float x : c.xs) beads.push_back({x, 0, 0});
        EXPECT_EQ(AbacusPoints(beads, {0, 0, 0}, {10, 0, 0}, 1.05f), c.points) << c.what;
    }
}

TEST(Abacus, EveryGroupMustReachItsTarget) {
    EXPECT_TRUE(AbacusSolved({{3, {1, 2}}, {0, {0}}}));
    EXPECT_FALSE(AbacusSolved({{3, {1, 2}}, {1, {0}}}));
    EXPECT_FALSE(AbacusSolved({}));
}

}  // namespace
}  // namespace pw::riddles
