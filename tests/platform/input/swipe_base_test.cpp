/*
 * Checks how a swipe's movement is sorted into one of four directions or none.
 */
#include <gtest/gtest.h>

#include "platform/input/swipe_base.h"

namespace pw {
namespace {

TEST(SwipeBase, ASwipePointsInTheDirectionWithinItsArc) {
    using D = SwipeDirection;
    struct Case {
        Vector2 delta;
        // The arc is the full angle, half of it on either side of the direction. (100, 90) lies 42
        // degrees above right, inside 45; (100, 60) lies 31 degrees above, outside 30.
        float arc;
        D direction;
    } cases[] = {
        {{0, 100}, 90, D::Up},     {{100, 0}, 90, D::Right},   {{0, -100}, 90, D::Down},
        {{-100, 0}, 90, D::Left},  {{100, 90}, 90, D::Right},  // a little above right
        {{90, 100}, 90, D::Up},    {{-30, -100}, 90, D::Down}, {{-100, 99}, 90, D::Left},
        {{100, 100}, 90, D::None},  // exactly diagonal: neither side
        {{100, 60}, 60, D::None},   // outside a narrow arc
        {{100, 20}, 60, D::Right}, {{0, 0}, 90, D::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SwipeBase::DirectionOf(c.delta, c.arc), c.direction)
            << c.delta.x << ", " << c.delta.y << " within " << c.arc;
}

}  // namespace
}  // namespace pw
