/*
 * Checks scalar float helpers against tables of inputs and expected results: angle wrapping,
 * rounding to int, interpolation, stepping and damped motion. The tests call static functions and
 * share no state; the one value carried from call to call is the velocity that SmoothDamp updates
 * through its argument. Results that must land exactly on a target are compared with equality, the
 * rest mostly with a tolerance.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "platform/math/mathf.h"

namespace pw {
namespace {

struct Binary {
    float a, b, expected;
};

// The result lies in (-180, 180], so a half turn counts as positive from either side: 180 to 0
// gives 180. Just past it the sign flips: 180.5 becomes 180.5 - 360 = -179.5.
TEST(MathfTest, DeltaAngleIsShortestSignedTurn) {
    const Binary cases[] = {
        {0, 90, 90},    {90, 0, -90},        {350, 10, 20},        {10, 350, -20},   {0, 180, 180},
        {180, 0, 180},  {0, -180, 180},      {720, 0, 0},          {-170, 170, -20}, {0, 540, 180},
        {45, -45, -90}, {0, 179.5f, 179.5f}, {0, 180.5f, -179.5f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.expected, 1e-4f) << c.a << " -> " << c.b;
}

// Negative input wraps upwards, as in -0.5 + 2 = 1.5, and a zero or negative length gives 0.
TEST(MathfTest, RepeatWrapsIntoHalfOpenRange) {
    const Binary cases[] = {
        {370, 360, 10},  {-10, 360, 350},  {360, 360, 0}, {720, 360, 0},
        {5.5f, 2, 1.5f}, {-0.5f, 2, 1.5f}, {3, 0, 0},     {3, -2, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Mathf::Repeat(c.a, c.b), c.expected, 1e-4f) << c.a << " mod " << c.b;
    // -1e-6 + 360 rounds to 360 in float; it must still come back below the length.
    float r = Mathf::Repeat(-1e-6f, 360);
    EXPECT_GE(r, 0.0f);
    EXPECT_LT(r, 360.0f);
}

// With length 2 the wave has a period of 4: 3 is on the way down and gives 4 - 3 = 1, and -1
// mirrors to 1.
TEST(MathfTest, PingPong) {
    const Binary cases[] = {{0, 2, 0}, {1, 2, 1}, {3, 2, 1}, {4, 2, 0}, {5, 2, 1}, {-1, 2, 1}};
    for (const auto& c : cases) EXPECT_NEAR(Mathf::PingPong(c.a, c.b), c.expected, 1e-5f) << c.a;
}

// Ties go to the even neighbour, so 0.5 gives 0 and 1.5 gives 2. Values beyond the int range clamp
// to its ends and NaN gives 0, where a plain cast would be undefined behaviour.
TEST(MathfTest, RoundingHalfToEvenAndSaturating) {
    struct Case {
        float in;
        int round, floor, ceil;
    };
    const Case cases[] = {
        {0.5f, 0, 0, 1},
        {1.5f, 2, 1, 2},
        {2.5f, 2, 2, 3},
        {3.5f, 4, 3, 4},
        {-0.5f, 0, -1, 0},
        {-1.5f, -2, -2, -1},
        {-2.5f, -2, -3, -2},
        {2.4f, 2, 2, 3},
        {2.6f, 3, 2, 3},
        {-2.6f, -3, -3, -2},
        {0, 0, 0, 0},
        {7, 7, 7, 7},
        {1e20f, INT_MAX, INT_MAX, INT_MAX},
        {-1e20f, INT_MIN, INT_MIN, INT_MIN},
        {std::numeric_limits<float>::quiet_NaN(), 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.round) << c.in;
        EXPECT_EQ(Mathf::FloorToInt(c.in), c.floor) << c.in;
        EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceil) << c.in;
    }
    EXPECT_EQ(Mathf::Round(-2.5f), -2.0f);
}

TEST(MathfTest, Approximately) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));  // relative tolerance
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));  // no absolute slack near zero
}

TEST(MathfTest, InterpolationAndStepping) {
    EXPECT_EQ(Mathf::Lerp(0, 10, 2), 10);
    EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20);
    // Equal ends would divide by zero; the result is 0 instead.
    EXPECT_EQ(Mathf::InverseLerp(2, 2, 5), 0);
    EXPECT_EQ(Mathf::InverseLerp(0, 10, 5), 0.5f);
    // The raw ratio is (20 - 10) / (0 - 10) = -1, which clamps to 0.
    EXPECT_EQ(Mathf::InverseLerp(10, 0, 20), 0);
    // The angle is not wrapped afterwards: 350 plus half of the 20 degree turn stays 360.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(10, 350, 0.5f), 0, 1e-4f);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 20), 10);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355, 1e-4f);
    // A step longer than the 20 degrees left returns the target as given, 10 and not 370.
    EXPECT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10);
    // t * t * (3 - 2t) at 0.25 is 0.0625 * 2.5 = 0.15625 of the range.
    EXPECT_NEAR(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f, 1e-5f);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 3), 10);
    EXPECT_EQ(Mathf::Sign(0.0f), 1);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1);
    EXPECT_EQ(Mathf::Sign(-2), -1);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp01(-1), 0);
}

TEST(MathfTest, SmoothDampApproachesWithoutOvershoot) {
    float value = 0, velocity = 0, previous = 0;
    for (int i = 0; i < 200; ++i) {
        value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, Mathf::Infinity, 0.02f);
        ASSERT_GE(value, previous);
        ASSERT_LE(value, 10.0f);
        previous = value;
    }
    EXPECT_NEAR(value, 10, 1e-2f);
    // A speed cap slows it down.
    float capped = 0;
    velocity = 0;
    for (int i = 0; i < 50; ++i)
        capped = Mathf::SmoothDamp(capped, 10, velocity, 0.3f, 1.0f, 0.02f);
    // 50 steps of 0.02 s at no more than 1 unit per second cover about 1 unit; the rest is slack.
    EXPECT_LE(capped, 1.05f);
    // No time, no motion: and no NaN from the overshoot guard.
    velocity = 3;
    EXPECT_EQ(Mathf::SmoothDamp(4, 4, velocity, 0.3f, Mathf::Infinity, 0), 4);
    EXPECT_EQ(velocity, 3);
}

}  // namespace
}  // namespace pw
