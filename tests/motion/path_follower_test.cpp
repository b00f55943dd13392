/*
 * Checks whether a drawn line passes close enough to a list of key points, through the
 * PathFollower component and through the plain functions NearestLinePoints and JudgeLine. For each
 * key the nearest line point is found; its distance and, if the order is kept, its index decide
 * the verdict. The component then raises either the correct or the wrong event, which the fixture
 * records by name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "motion/path_follower.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

class PathFollowerTest : public EngineTest {
protected:
    PathFollowerTest() {
        follower = GameObject::Create("Checker")->AddComponent<PathFollower>();
        follower->maxDistance = 0.5f;
        subs.push_back(follower->OnCorrectPath.Listen([this] { events.push_back("correct"); }));
        subs.push_back(follower->OnWrongPath.Listen([this] { events.push_back("wrong"); }));
    }
    // Appends to the follower's key points, so a second call would extend the path. The order
    // given is the order the line is judged by.
    void Keys(const std::vector<Vector3>& at) {
        for (Vector3 p : at) {
            GameObject* k = GameObject::Create("Key" + std::to_string(at.size()));
            k->transform()->SetPosition(p);
            follower->keyPathPoints.push_back(k->transform());
        }
    }
    PathFollower* follower = nullptr;
    std::vector<std::string> events;
    std::vector<Subscription> subs;
};

TEST_F(PathFollowerTest, ComparesNearestLinePointsWithKeysInOrder) {
    const Vector3 A{0, 0, 0}, B{4, 0, 0};
    // With maxDistance at 0.5 the offsets of 0.2 and 0.3 pass, while the last point of missesB is
    // 1 away from B and fails even with the order free.
    const std::vector<Vector3> aToB{{0, 0.2f, 0}, {2, 0, 0}, {4, -0.3f, 0}};
    const std::vector<Vector3> bToA{{4, 0, 0}, {2, 0, 0}, {0, 0, 0}};
    const std::vector<Vector3> missesB{{0, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    struct Case {
        const char* what;
        std::vector<Vector3> line;
        bool keepOrder;
        bool follows;
    };
    const Case cases[] = {
        {"A to B in order", aToB, true, true},
        {"B to A with the order kept", bToA, true, false},
        {"B to A with the order free", bToA, false, true},
        {"ends a whole unit short of B", missesB, false, false},
    };
    Keys({A, B});
    for (const Case& c : cases) {
        events.clear();
        follower->keepPathOrder = c.keepOrder;
        // The check takes a line it may change, so each case hands it a copy.
        std::vector<Vector3> line = c.line;
        EXPECT_EQ(follower->CheckIfLineFollowsPath(line), c.follows) << c.what;
        EXPECT_EQ(events, (std::vector<std::string>{c.follows ? "correct" : "wrong"})) << c.what;
    }
}

TEST_F(PathFollowerTest, NearestPointsBreakTiesTowardsTheEarlierPoint) {
    // Both key points are equally near line points 0 and 2; the lower index wins, so the
    // two keys share index 0 and equal indices pass the order rule.
    const auto hits = NearestLinePoints({{1, 1, 0}, {1, -1, 0}}, {{0, 0, 0}, {5, 5, 5}, {2, 0, 0}});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].linePointId, 0);
    EXPECT_EQ(hits[1].linePointId, 0);
    // Each key is about 1.41 from its nearest point, just inside the limit of 1.5, so only the
    // order rule could still reject the line.
    EXPECT_EQ(JudgeLine({{1, 1, 0}, {1, -1, 0}}, {{0, 0, 0}, {5, 5, 5}, {2, 0, 0}}, 1.5f, true),
              PathVerdict::Follows);
}

TEST_F(PathFollowerTest, TooFewPointsFailWhereverTheyAreAndNoKeysAcceptAnything) {
    Keys({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    // Each of these points lies exactly on a key, yet four points cannot serve five keys.
    std::vector<Vector3> four{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    EXPECT_FALSE(follower->CheckIfLineFollowsPath(four));
    EXPECT_EQ(events, (std::vector<std::string>{"wrong"}));

    // Simplifying first can leave too few points: a straight line of many points becomes
    // its two ends.
    std::vector<Vector3> straight;
    // Nine points from 0 to 4, enough for five keys until simplifying leaves two.
    for (int i = 0; i <= 8; ++i) straight.push_back({i * 0.5f, 0, 0});
    follower->simplifyOnCheck = true;
    EXPECT_FALSE(follower->CheckIfLineFollowsPath(straight));
    EXPECT_EQ(straight.size(), 2u) << "the line is simplified in place";

    follower->keyPathPoints.clear();
    std::vector<Vector3> none;
    events.clear();
    // With no keys even an empty line is right, and the correct event is still raised.
    EXPECT_TRUE(follower->CheckIfLineFollowsPath(none));
    EXPECT_EQ(events, (std::vector<std::string>{"correct"}));
}

TEST_F(PathFollowerTest, AKeyPointGoneMakesTheLineWrongInsteadOfCrashing) {
    Keys({{0, 0, 0}, {1, 0, 0}});
    Object::Destroy(follower->keyPathPoints[1].get()->gameObject());
    // Destruction takes effect at the end of the frame, so the key is gone only after this.
    Frames(1);
    std::vector<Vector3> line{{0, 0, 0}, {1, 0, 0}};
    // The line fits both original keys, so the missing key alone makes it wrong.
    EXPECT_FALSE(follower->CheckIfLineFollowsPath(line));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "PathFollower on 'Checker': a key point is gone"));
}

}  // namespace
}  // namespace pw
