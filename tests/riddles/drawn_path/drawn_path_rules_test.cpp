// The drawn line against the key points, and the fade of a rejected line, as tables.
#include "riddles/drawn_path/drawn_path_rules.h"

#include <gtest/gtest.h>

namespace pw::riddles {
namespace {

const Vector3 A{0, 0, 0}, B{4, 0, 0};

TEST(DrawnPathRules, NearestLinePointTakesTheLowerIndexOnEqualDistances) {
    const std::vector<Vector3> line{{-1, 0, 0}, {1, 0, 0}, {4, 1, 0}};
    const auto m = NearestLinePoints(line, {A, B});
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].linePointId, 0);
    EXPECT_FLOAT_EQ(m[0].linePointDistanceToKey, 1);
    EXPECT_EQ(m[1].linePointId, 2);
}

TEST(DrawnPathRules, LineFollowsKeyPoints) {
    const std::vector<Vector3> forward{{0, 0.2f, 0}, {2, 0, 0}, {4, 0.3f, 0}};
    const std::vector<Vector3> backward{forward.rbegin(), forward.rend()};
    const std::vector<Vector3> pinned{{0, 0, 0}, {0, 0, 0}, {4, 0, 0}};
    struct Row {
        const char* what;
        std::vector<Vector3> line, keys;
        float maxDistance;
        bool keepOrder, follows;
    };
    const Row rows[] = {
        {"in order, near every key", forward, {A, B}, 0.5f, true, true},
        {"drawn backwards, order kept", backward, {A, B}, 0.5f, true, false},
        {"drawn backwards, order free", backward, {A, B}, 0.5f, false, true},
        {"one key too far", forward, {A, B}, 0.25f, true, false},
        {"distance exactly the limit passes", {{0, 0.5f, 0}, {4, 0, 0}}, {A, B}, 0.5f, true, true},
        {"two keys on one point (equal indices pass)", pinned, {A, A, B}, 0.1f, true, true},
        {"fewer line points than keys",
         {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {4, 0, 0}},
         {A, A, A, A, A},
         100,
         false,
         false},
        {"no keys: any line", {{9, 9, 9}}, {}, 0, true, true},
        {"no keys: even an empty line", {}, {}, 0, true, true},
        {"empty line, one key", {}, {A}, 100, false, false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(LineFollowsKeyPoints(r.line, r.keys, r.maxDistance, r.keepOrder), r.follows)
            << r.what;
}

TEST(DrawnPathRules, FadeStartsFromTheColoursOwnAlpha) {
    struct Row {
        float base, age, fadeTime, alpha;
    };
    const Row rows[] = {
        {1, 0, 1, 1}, {1, 0.25f, 1, 0.75f}, {0.5f, 0.5f, 1, 0.25f}, {1, 1, 1, 0},
        {1, 3, 1, 0}, {1, 0, 0, 0},         {1, 0, -1, 0},
    };
    for (const Row& r : rows)
        EXPECT_FLOAT_EQ(FadedAlpha(r.base, r.age, r.fadeTime), r.alpha)
            << r.base << " " << r.age << " " << r.fadeTime;
}

}  // namespace
}  // namespace pw::riddles
