#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/tween/path_curve.h"
#include "platform/tween/tweens.h"

namespace pw {
namespace {

constexpr float kDt = 0.05f;

class PathTweenTest : public ::testing::Test {
protected:
    PathTweenTest() { engine.CreateScene("Test"); }
    void RunFor(float seconds) { engine.Run(static_cast<int>(seconds / kDt + 0.5f), kDt); }
    Engine engine;
};

TEST(PathCurve, CurvesPassThroughTheirWaypointsAtConstantSpeed) {
    // Catmull-Rom goes through every point; the waypoint fractions are where it does.
    const std::vector<Vector3> pts{{1, 1, 0}, {2, 0, 0}, {3, 1, 0}};
    PathCurve c = PathCurve::Build({0, 0, 0}, pts, PathType::CatmullRom, 20);
    ASSERT_EQ(c.waypointCount(), 3);
    EXPECT_TRUE(Approximately(c.At(0), {0, 0, 0}));
    EXPECT_TRUE(Approximately(c.At(1), {3, 1, 0}));
    for (Vector3 p : pts) {
        float nearest = 1e9f;
        for (Vector3 s : c.samples()) nearest = std::min(nearest, Vector3::Distance(s, p));
        EXPECT_LT(nearest, 1e-4f) << p;
    }
    // Bowed, not straight: the curve is longer than its chords.
    EXPECT_GT(c.length(), 3.0f * std::sqrt(2.0f) + 0.01f);
    EXPECT_EQ(c.WaypointAt(0.0f), 0);
    EXPECT_EQ(c.WaypointAt(1.0f), 3);

    // One Bezier piece with symmetric handles: half its length is its middle, bowed out.
    PathCurve b =
        PathCurve::Build({0, 0, 0}, {{2, 0, 0}, {0, 1, 0}, {2, 1, 0}}, PathType::CubicBezier, 50);
    EXPECT_TRUE(Approximately(b.At(0.5f), {1, 0.75f, 0}));
    EXPECT_TRUE(Approximately(b.At(1), {2, 0, 0}));
    EXPECT_GT(b.length(), 2.0f);
    EXPECT_EQ(b.droppedPoints(), 0);
}

TEST(PathCurve, DegenerateInputStaysPut) {
    PathCurve none = PathCurve::Build({1, 2, 3}, {}, PathType::CatmullRom);
    EXPECT_TRUE(Approximately(none.At(0.5f), {1, 2, 3}));
    EXPECT_EQ(none.WaypointAt(1), 0);
    // The same point repeated has no length: no division by it.
    PathCurve same = PathCurve::Build({1, 1, 1}, {{1, 1, 1}, {1, 1, 1}}, PathType::Linear);
    const Vector3 v = same.At(0.7f);
    EXPECT_TRUE(Approximately(v, {1, 1, 1}));
    // Bezier points that do not make a group of three are left out, and counted.
    PathCurve part = PathCurve::Build({0, 0, 0}, {{1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {5, 5, 5}},
                                      PathType::CubicBezier);
    EXPECT_EQ(part.droppedPoints(), 1);
    EXPECT_EQ(part.waypointCount(), 1);
    EXPECT_TRUE(Approximately(part.At(1), {1, 0, 0}));
}

TEST_F(PathTweenTest, EasedPathEndsOnItsLastPointAndReportsEveryWaypoint) {
    Transform* t = GameObject::Create("Door")->transform();
    std::vector<int> reached;
    bool done = false;
    Tweens::Path(t, {{1, 1, 0}, {2, 0, 0}}, 1.0f, PathType::CatmullRom)
        .SetEase(Ease::InOutSine)
        .OnWaypointChange([&](int i) { reached.push_back(i); })
        .OnComplete([&] { done = true; });
    RunFor(0.25f);
    // In-out: a quarter of the time is well short of a quarter of the way.
    EXPECT_LT(t->position().x, 0.4f);
    RunFor(0.75f);
    EXPECT_TRUE(done);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(Approximately(t->position(), {2, 0, 0}));
}

TEST_F(PathTweenTest, ASecondPathStopsTheFirstButNotOtherTweens) {
    Transform* t = GameObject::Create("Door")->transform();
    bool firstDone = false;
    Tween first =
        Tweens::Path(t, {{10, 0, 0}}, 1.0f, PathType::Linear).OnComplete([&] { firstDone = true; });
    Tweens::Scale(t, 2.0f, 1.0f);
    RunFor(0.5f);
    Tweens::Path(t, {{5, 5, 0}}, 1.0f, PathType::CatmullRom);
    EXPECT_FALSE(first.IsActive());
    RunFor(1.0f);
    EXPECT_FALSE(firstDone);
    EXPECT_TRUE(Approximately(t->position(), {5, 5, 0}));
    EXPECT_TRUE(Approximately(t->localScale(), {2, 2, 2}));
    // Another object's path is not touched.
    Transform* other = GameObject::Create("Other")->transform();
    Tween a = Tweens::Path(other, {{1, 0, 0}}, 1.0f, PathType::Linear);
    Tweens::Path(t, {{0, 0, 0}}, 1.0f, PathType::Linear);
    EXPECT_TRUE(a.IsActive());
}

TEST_F(PathTweenTest, IncompleteBezierGroupIsLoggedAndLeftOut) {
    LogCapture log;
    Transform* t = GameObject::Create("Door")->transform();
    Tweens::Path(t, {{2, 0, 0}, {0, 1, 0}, {2, 1, 0}, {9, 9}}, 0.5f, PathType::CubicBezier);
    RunFor(0.5f);
    EXPECT_TRUE(Approximately(t->position(), {2, 0, 0}));
    EXPECT_TRUE(
        log.contains(LogLevel::Warning,
                     "Path on 'Door': 1 points do not make a whole waypoint and are left out"));
}

}  // namespace
}  // namespace pw
