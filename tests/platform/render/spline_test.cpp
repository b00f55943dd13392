// The spline through its nodes: where a fractional node index lies and which way it faces.
#include "platform/render/spline.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

void ExpectNear(Vector3 got, Vector3 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

TEST(Spline, PassesThroughEveryNodeAndClampsTheRate) {
    const std::vector<Vector3> nodes{{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 0}};
    struct Row {
        float rate;
        Vector3 at;
        const char* what;
    };
    const Row rows[] = {{0, nodes[0], "first"},    {1, nodes[1], "second"},
                        {2, nodes[2], "third"},    {3, nodes[3], "last"},
                        {-5, nodes[0], "below 0"}, {9, nodes[3], "past the end"}};
    for (const Row& r : rows) ExpectNear(SampleSpline(nodes, r.rate).position, r.at, r.what);
}

TEST(Spline, ABentCurveLeavesTheChordAndFacesAlongItself) {
    // Straight nodes give a straight line, evenly spaced.
    const std::vector<Vector3> straight{{0, 0, 0}, {2, 0, 0}, {4, 0, 0}};
    ExpectNear(SampleSpline(straight, 0.5f).position, {1, 0, 0}, "half way, straight");
    ExpectNear(SampleSpline(straight, 1.5f).rotation * Vector3::forward(), {1, 0, 0},
               "faces along +x");
    // A corner rounds outwards of the chord between its nodes.
    const std::vector<Vector3> corner{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}};
    const SplineSample s = SampleSpline(corner, 1.5f);
    EXPECT_GT(s.position.x, 2.0f);
    const Vector3 ahead = s.rotation * Vector3::forward();
    EXPECT_GT(ahead.y, 0.5f) << "heads up the second gap";
}

TEST(Spline, TooFewNodesGiveTheNodeItself) {
    ExpectNear(SampleSpline({}, 0.5f).position, Vector3::zero(), "no nodes");
    ExpectNear(SampleSpline({{1, 2, 3}}, 0.5f).position, {1, 2, 3}, "one node");
}

}  // namespace
}  // namespace pw
