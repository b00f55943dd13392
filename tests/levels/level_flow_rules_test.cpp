#include "levels/level_flow_rules.h"

#include <gtest/gtest.h>

#include "core/level_id.h"

namespace pw {
namespace {

TEST(LevelFlowRules, AdDueAtLevelEnd) {
    // Defaults: first review at 5, then every 10.
    for (int c = 0; c <= 26; ++c) {
        const bool review = c == 5 || c == 15 || c == 25;
        EXPECT_EQ(ShowAdOnLevelEnd(false, c, 5, 10, true), !review) << c;
        EXPECT_FALSE(ShowAdOnLevelEnd(false, c, 5, 10, false)) << c;
        EXPECT_FALSE(ShowAdOnLevelEnd(true, c, 5, 10, true)) << c;
    }
    // Frequency 0: only the first count is the review's; -1: every count from it on.
    EXPECT_FALSE(ShowAdOnLevelEnd(false, 5, 5, 0, true));
    EXPECT_TRUE(ShowAdOnLevelEnd(false, 6, 5, 0, true));
    EXPECT_TRUE(ShowAdOnLevelEnd(false, 4, 5, -1, true));
    EXPECT_FALSE(ShowAdOnLevelEnd(false, 9, 5, -1, true));
}

TEST(LevelFlowRules, Worlds) {
    struct Case {
        int c, p, levelInWorld, nextWorld;
    };
    const Case cases[] = {{0, 6, 0, 1},  {5, 6, 5, 1},  {6, 6, 0, 2},     {13, 6, 1, 3},
                          {11, 6, 5, 2}, {12, 6, 0, 3}, {599, 6, 5, 100}, {1, 1, 0, 2},
                          {7, 3, 1, 3},  {0, 0, 0, 1}};  // a world size of 0 divides nothing
    for (const Case& k : cases) {
        EXPECT_EQ(LevelInWorld(k.c, k.p), k.levelInWorld) << k.c << "/" << k.p;
        EXPECT_EQ(NextWorldNumber(k.c, k.p), k.nextWorld) << k.c << "/" << k.p;
    }
    for (int c = 0; c < 1000; ++c) EXPECT_EQ(LevelInWorld(c, 6), c % 6) << c;
}

TEST(LevelFlowRules, NextLevelBuildIndex) {
    struct Case {
        int completed, scenes, index;
    };
    const Case cases[] = {
        {0, 50, 1},   {3, 50, 4}, {12, 50, 13}, {48, 50, 49}, {49, 50, 49},  // the last scene again
        {70, 50, 49},  // a file from a longer build
        {-3, 50, 1},   // a damaged count never goes back to the loading scene
        {0, 1, 0},    {5, 2, 1},
    };
    for (const Case& k : cases)
        EXPECT_EQ(NextLevelBuildIndex(k.completed, k.scenes), k.index)
            << k.completed << " of " << k.scenes;
}

TEST(LevelFlowRules, LevelIdFromSceneName) {
    EXPECT_EQ(LevelIdFromSceneName("Lvl12"), 12);
    EXPECT_EQ(LevelIdFromSceneName("End100000"), kEndOfLevelsId);
    EXPECT_EQ(LevelIdFromSceneName("abc007"), 7);
    EXPECT_EQ(LevelIdFromSceneName("Loading"), std::nullopt);
    EXPECT_EQ(LevelIdFromSceneName("Lvl"), std::nullopt);
    EXPECT_EQ(LevelIdFromSceneName("Lvl12b"), std::nullopt);
}

}  // namespace
}  // namespace pw
