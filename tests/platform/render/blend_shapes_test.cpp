#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render/blend_shapes.h"

namespace pw {
namespace {

TEST(BlendShapes, WeightsMixScalesAndMoveOnlyTheirSide) {
    const std::vector<BlendShapeTarget> shapes{
        {{2, 1, 1}, {}, {}},                // twice as wide
        {{1, 1, 1}, {0, 1, 0}, {0, 1, 0}},  // the top lifted by one
    };
    struct Row {
        std::vector<float> weights;
        Vector3 in, out;
    };
    const Row rows[] = {
        {{0, 0}, {0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}},
        {{100, 0}, {0.5f, 0.5f, 0.5f}, {1, 0.5f, 0.5f}},
        {{50, 0}, {-0.5f, 0, 0}, {-0.75f, 0, 0}},
        {{0, 100}, {0.5f, 0.5f, 0}, {0.5f, 1.5f, 0}},    // on the top: lifted
        {{0, 100}, {0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}},  // the bottom stays
        {{100, 50}, {0.5f, 0.5f, 0}, {1, 1, 0}},
        {{100}, {0.5f, 0.5f, 0}, {1, 0.5f, 0}},  // a shape without a weight counts 0
        {{std::nanf(""), 0}, {0.5f, 0, 0}, {0.5f, 0, 0}},
    };
    for (const Row& r : rows)
        EXPECT_TRUE(Approximately(BlendVertex(r.in, shapes, r.weights), r.out))
            << r.in << " -> " << BlendVertex(r.in, shapes, r.weights);
    EXPECT_FALSE(BlendShapesActive(shapes, {0, 0}));
    EXPECT_TRUE(BlendShapesActive(shapes, {0, 1}));
    EXPECT_FALSE(BlendShapesActive({}, {100}));
    // Normals lean away from a stretched axis and stay unit length.
    const Vector3 n = BlendNormal(Vector3{1, 1, 0} * (1 / std::sqrt(2.0f)), shapes, {100, 0});
    EXPECT_NEAR(n.magnitude(), 1, 1e-5f);
    EXPECT_LT(n.x, n.y);
}

}  // namespace
}  // namespace pw
