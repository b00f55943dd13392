/*
 * Checks rotations built from Euler angles, axes, look directions and vector pairs, then how they
 * compose, invert and interpolate. Expected values are mostly Euler rotations, which makes
 * Quaternion::Euler the common reference. Comparing two quaternions with EXPECT_EQ uses their own
 * operator, which ignores overall sign and tolerates a small angle, so tests that need more
 * precision measure Quaternion::Angle or compare single components. Degenerate input such as zero
 * vectors has a defined result instead of NaN.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/math.h"

namespace pw {
namespace {

TEST(MathQuaternion, CompositionAppliesRightOperandFirst) {
    Quaternion yaw = Quaternion::Euler(0, 90, 0), pitch = Quaternion::Euler(90, 0, 0);
    // pitch first: forward -> down, then yaw leaves it; yaw first: forward -> right, stays.
    EXPECT_TRUE(Approximately((yaw * pitch) * Vector3::forward(), Vector3::down()));
    EXPECT_TRUE(Approximately((pitch * yaw) * Vector3::forward(), Vector3::right()));
    EXPECT_TRUE(Approximately(yaw * (pitch * Vector3::forward()), Vector3::down()));
}

TEST(MathQuaternion, AngleAxisMatchesEuler) {
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::up()), Quaternion::Euler(0, 90, 0));
    // The axis need not have unit length; a factor of 5 changes nothing.
    EXPECT_EQ(Quaternion::AngleAxis(-30, Vector3::right() * 5), Quaternion::Euler(-30, 0, 0));
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::forward()), Quaternion::Euler(0, 0, 45));
    // A zero axis has no direction to turn about, so the result is no rotation.
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity());
}

TEST(MathQuaternion, ToAngleAxisGivesTheShortAngleAndUnitAxis) {
    // Starts at a value no result can have, which shows that the call writes it.
    float angle = -1;
    Vector3 axis;
    Quaternion::AngleAxis(270, Vector3::up() * 3).ToAngleAxis(angle, axis);
    // 270 degrees about up is the same rotation as 90 about down, and the angle is reported in its
    // short form.
    EXPECT_NEAR(angle, 90, 1e-3f);
    EXPECT_TRUE(Approximately(axis, Vector3::down()));
    Quaternion::identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    // With no rotation the axis is arbitrary; callers still get a unit vector, right.
    EXPECT_EQ(axis, Vector3::right());
}

// The angle is the shortest turn between the two, so 270 about y counts as 90, and a quaternion
// and its negative are 0 apart. For the 0.05 degree row the cosine of the half angle is only about
// 1e-7 below 1, close to the float spacing there, so an arccosine of the dot product would be too
// coarse for the tolerance.
TEST(MathQuaternion, AngleBetweenRotations) {
    struct Case {
        Quaternion a, b;
        float degrees;
    };
    Quaternion q = Quaternion::Euler(20, 40, 60);
    const Case cases[] = {
        {Quaternion::identity(), Quaternion::Euler(0, 90, 0), 90},
        {Quaternion::identity(), Quaternion::Euler(0, 270, 0), 90},
        {Quaternion::identity(), Quaternion::Euler(180, 0, 0), 180},
        {q, {-q.x, -q.y, -q.z, -q.w}, 0},
        {q, q * Quaternion::AngleAxis(0.05f, Vector3::up()), 0.05f},
        {q, Quaternion::AngleAxis(123, Vector3::right()) * q, 123},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Quaternion::Angle(c.a, c.b), c.degrees, 2e-3f) << c.a << " " << c.b;
        // The order of the operands must not matter.
        EXPECT_NEAR(Quaternion::Angle(c.b, c.a), c.degrees, 2e-3f) << c.a << " " << c.b;
    }
}

TEST(MathQuaternion, EqualityMeansSameRotation) {
    Quaternion q = Quaternion::Euler(10, 20, 30);
    const Quaternion negated{-q.x, -q.y, -q.z, -q.w};
    EXPECT_TRUE(q == negated);
    // The tolerance lies between these two cases: 0.1 degrees apart is still equal, 0.5 is not.
    // Other EXPECT_EQ checks on quaternions are only as strict as this.
    EXPECT_TRUE(q == q * Quaternion::AngleAxis(0.1f, Vector3::up()));
    EXPECT_FALSE(q == q * Quaternion::AngleAxis(0.5f, Vector3::up()));
    EXPECT_TRUE(q != Quaternion::identity());
}

TEST(MathQuaternion, InverseUndoes) {
    Quaternion q = Quaternion::Euler(33, -71, 140);
    EXPECT_EQ(Quaternion::Inverse(q) * q, Quaternion::identity());
    Vector3 v{1, 2, 3};
    EXPECT_TRUE(Approximately(Quaternion::Inverse(q) * (q * v), v));
}

TEST(MathQuaternion, SlerpAndLerp) {
    Quaternion a = Quaternion::identity(), b = Quaternion::Euler(0, 90, 0);
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    // At the midpoint a normalised linear blend and a slerp agree by symmetry, so this would not
    // tell them apart.
    EXPECT_EQ(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(Quaternion::Slerp(a, b, 2.0f), b);
    // Without the clamp, t = 2 carries on past b to twice its angle.
    EXPECT_EQ(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0));
    // This tells slerp from a normalised linear blend, which would reach only about 21.6 degrees
    // at a quarter of the way.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.25f)), 22.5f, 1e-3f);
    // The short way round even when b is given as its negative.
    Quaternion nb{-b.x, -b.y, -b.z, -b.w};
    EXPECT_EQ(Quaternion::Slerp(a, nb, 0.5f), Quaternion::Euler(0, 45, 0));
    // 350 degrees about y is 10 the other way: halfway is -5.
    EXPECT_EQ(Quaternion::Slerp(a, Quaternion::Euler(0, 350, 0), 0.5f),
              Quaternion::Euler(0, -5, 0));
}

TEST(MathQuaternion, LookRotation) {
    struct Case {
        Vector3 forward, up;
        Quaternion expected;
    };
    const Case cases[] = {
        {Vector3::forward(), Vector3::up(), Quaternion::identity()},
        {Vector3::right(), Vector3::up(), Quaternion::Euler(0, 90, 0)},
        {Vector3::back() * 4, Vector3::up(), Quaternion::Euler(0, 180, 0)},
        {Vector3::down(), Vector3::forward(), Quaternion::Euler(90, 0, 0)},
        {Vector3::forward(), Vector3::left(), Quaternion::Euler(0, 0, 90)},
        // up need not be perpendicular: only its part across forward counts.
        {Vector3::right(), Vector3{1, 1, 0}, Quaternion::Euler(0, 90, 0)},
    };
    for (const auto& c : cases) {
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_EQ(q, c.expected) << c.forward << " up " << c.up << " gave " << q;
    }
    Vector3 f = Vector3{1, -2, 3}.normalized();
    Quaternion q = Quaternion::LookRotation(f);
    EXPECT_TRUE(Approximately(q * Vector3::forward(), f));
    // The right axis staying horizontal and the up axis pointing upwards together rule out both
    // tilt and an upside-down result.
    EXPECT_NEAR(Vector3::Dot(q * Vector3::right(), Vector3::up()), 0, 1e-5f);  // no roll
    EXPECT_GT((q * Vector3::up()).y, 0);
}

// When up is zero or parallel to forward, the roll is undetermined, so only the facing direction
// is checked. A zero forward gives the identity.
TEST(MathQuaternion, LookRotationDegenerateInputs) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    // Forward along up: still faces forward.
    Quaternion q = Quaternion::LookRotation(Vector3::up(), Vector3::up());
    EXPECT_TRUE(Approximately(q * Vector3::forward(), Vector3::up()));
    q = Quaternion::LookRotation(Vector3::right(), Vector3::zero());
    EXPECT_TRUE(Approximately(q * Vector3::forward(), Vector3::right()));
}

// Opposite vectors have no single shortest path: any axis across them works with a 180 degree
// turn. The checks therefore test where the vector ends up and how large the turn is, not the
// axis.
TEST(MathQuaternion, FromToRotation) {
    const Vector3 pairs[][2] = {
        {Vector3::forward(), Vector3::right()}, {Vector3{1, 2, 3}, Vector3{-3, 0.5f, 2}},
        {Vector3::up(), Vector3::up() * 2},     {Vector3::forward(), Vector3::back()},
        {Vector3::right(), Vector3::left()},    {Vector3{1, 1, 0}, Vector3{-1, -1, 0}},
    };
    for (const auto& p : pairs) {
        Quaternion q = Quaternion::FromToRotation(p[0], p[1]);
        EXPECT_TRUE(Approximately(q * p[0].normalized(), p[1].normalized()))
            << p[0] << " -> " << p[1] << " gave " << q * p[0].normalized();
        // Equal angles show that the turn is the smallest one, with no extra twist about the
        // target.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(p[0], p[1]),
                    1e-3f);
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(MathQuaternion, RotateTowardsStepsAndLandsExactly) {
    Quaternion a = Quaternion::identity(), b = Quaternion::Euler(0, 90, 0);
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 30), Quaternion::Euler(0, 30, 0));
    Quaternion landed = Quaternion::RotateTowards(a, b, 100);
    // Components are compared as plain floats because the quaternion operator would accept a near
    // miss. A step of 100 is longer than the 90 left, so b itself comes back.
    EXPECT_EQ(landed.x, b.x);
    EXPECT_EQ(landed.w, b.w);
}

TEST(MathQuaternion, NormalizeZeroGivesIdentity) {
    EXPECT_EQ(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::identity());
    // The members are in the order x, y, z, w, so this is a half turn about y once scaled to
    // length 1.
    Quaternion n = Quaternion{0, 2, 0, 0}.normalized();
    EXPECT_FLOAT_EQ(n.y, 1.0f);
    EXPECT_EQ(Quaternion{}.w, 1.0f);
}

}  // namespace
}  // namespace pw
