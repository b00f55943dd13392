#include <gtest/gtest.h>

#include "completion/jigsaw_rules.h"

namespace pw {
namespace {

TEST(JigsawRules, APickedPieceGoesOnTopAndThoseAboveItMoveBack) {
    std::vector<int> ranks{0, 1, 2};  // A, B, C
    EXPECT_TRUE(BringToTop(ranks, 2));
    EXPECT_EQ(ranks, (std::vector<int>{1, 2, 0}));
    EXPECT_TRUE(BringToTop(ranks, 0));
    EXPECT_EQ(ranks, (std::vector<int>{0, 2, 1}));
    EXPECT_FALSE(BringToTop(ranks, 0));  // already on top: nothing moves
    EXPECT_EQ(ranks, (std::vector<int>{0, 2, 1}));
    EXPECT_FALSE(BringToTop(ranks, 3));  // not in the pile
    // Ranks below the picked piece's old rank keep theirs.
    std::vector<int> four{0, 1, 2, 3};
    BringToTop(four, 1);
    EXPECT_EQ(four, (std::vector<int>{1, 0, 2, 3}));
}

TEST(JigsawRules, PiecesFitWhenEveryOneLiesOnTheFirst) {
    EXPECT_TRUE(PiecesFitTogether({{1, 1, 0}, {1.1f, 1, 0}, {1, 0.9f, 0}}, 0.02f));
    EXPECT_FALSE(PiecesFitTogether({{1, 1, 0}, {1.2f, 1, 0}}, 0.04f));  // 0.04 is not below
    EXPECT_FALSE(PiecesFitTogether({{1, 1, 0}}, 1));                    // one piece never
    EXPECT_FALSE(PiecesFitTogether({}, 1));
}

}  // namespace
}  // namespace pw
