// Pins the Euler convention every limit, snap and match rule depends on:
// q = qy * qx * qz (z first, then x, then y, about fixed axes), read back into [0, 360).
#include <gtest/gtest.h>

#include "platform/math/math.h"

namespace pw {
namespace {

struct TurnCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

TEST(MathEuler, KnownRotationsOfBasisVectors) {
    const Vector3 R = Vector3::right(), U = Vector3::up(), F = Vector3::forward();
    const TurnCase cases[] = {
        {{0, 90, 0}, F, R},
        {{0, 90, 0}, R, Vector3::back()},
        {{90, 0, 0}, F, Vector3::down()},
        {{90, 0, 0}, U, F},
        {{0, 0, 90}, R, U},
        {{0, 0, 90}, U, Vector3::left()},
        {{30, 0, 0}, F, {0, -0.5f, 0.8660254f}},
        {{0, -90, 0}, F, Vector3::left()},
        // x before y: forward dips down, then the turn about y leaves down alone.
        {{90, 90, 0}, F, Vector3::down()},
        // z before x: right goes up, then the turn about x sends up to forward.
        {{90, 0, 90}, R, F},
        // z before y: right goes up and stays there.
        {{0, 90, 90}, R, U},
        // All three: right -> up -> forward -> right, and up -> left -> left -> forward.
        {{90, 90, 90}, R, R},
        {{90, 90, 90}, U, F},
    };
    for (const auto& c : cases) {
        Vector3 got = Quaternion::Euler(c.euler) * c.input;
        EXPECT_TRUE(Approximately(got, c.expected, 1e-5f))
            << "Euler" << c.euler << " * " << c.input << " = " << got << ", want " << c.expected;
    }
}

TEST(MathEuler, EulerIsYThenXThenZProduct) {
    const Vector3 angles[] = {{10, 20, 30}, {-75, 140, 200}, {33, -47, 91}};
    for (Vector3 a : angles) {
        Quaternion composed = Quaternion::AngleAxis(a.y, Vector3::up()) *
                              Quaternion::AngleAxis(a.x, Vector3::right()) *
                              Quaternion::AngleAxis(a.z, Vector3::forward());
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(a), composed), 1e-3f) << a;
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(a.x, a.y, a.z), composed), 1e-3f) << a;
    }
}

TEST(MathEuler, ReadBackIsNormalisedIntoTheDecompositionRange) {
    struct Case {
        Vector3 in, out;
    };
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, 370, 0}, {350, 10, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{45, 180, -45}, {45, 180, 315}},
        {{300, 0, 0}, {300, 0, 0}},
        {{0, 0, 720}, {0, 0, 0}},
        // x only reads back in 0..90 or 270..360: the same rotation, other angles.
        {{100, 0, 0}, {80, 180, 180}},
        {{180, 0, 0}, {0, 180, 180}},
        // Gimbal lock: z is 0 and y carries y - z (x = 90) or y + z (x = -90).
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 30, 40}, {90, 350, 0}},
        {{-90, 30, 40}, {270, 70, 0}},
    };
    for (const auto& c : cases) {
        Vector3 got = Quaternion::Euler(c.in).eulerAngles();
        EXPECT_TRUE(Approximately(got, c.out, 2e-3f))
            << "Euler" << c.in << " reads back " << got << ", want " << c.out;
    }
}

TEST(MathEuler, GimbalLockFromComposedRotations) {
    // Built step by step, the float rounding differs from Euler()'s; z must still read 0.
    Quaternion q = Quaternion::Euler(0, 30, 0) * Quaternion::Euler(45, 0, 0) *
                   Quaternion::Euler(45, 0, 0) * Quaternion::Euler(0, 0, 17);
    EXPECT_TRUE(Approximately(q.eulerAngles(), {90, 13, 0}, 2e-3f)) << q.eulerAngles();
    q = Quaternion::AngleAxis(25, Vector3::up()) * Quaternion::AngleAxis(-90, Vector3::right()) *
        Quaternion::AngleAxis(40, Vector3::forward());
    EXPECT_TRUE(Approximately(q.eulerAngles(), {270, 65, 0}, 2e-3f)) << q.eulerAngles();
}

TEST(MathEuler, ReadBackStaysInRangeAndIsTheSameRotation) {
    // Includes tiny negatives that round onto 360 if wrapped carelessly.
    const float values[] = {-1e-5f, -180,    -135, -90, -45, -1e-3f, 0,        1e-5f,
                            45,     89.999f, 90,   135, 180, 270,    359.9999f};
    for (float x : values)
        for (float y : values)
            for (float z : values) {
                Quaternion q = Quaternion::Euler(x, y, z);
                Vector3 e = q.eulerAngles();
                for (int i = 0; i < 3; ++i) {
                    ASSERT_GE(e[i], 0.0f) << Vector3{x, y, z} << " -> " << e;
                    ASSERT_LT(e[i], 360.0f) << Vector3{x, y, z} << " -> " << e;
                }
                ASSERT_TRUE(e.x <= 90.0f || e.x >= 270.0f) << e;
                ASSERT_LT(Quaternion::Angle(Quaternion::Euler(e), q), 0.02f)
                    << Vector3{x, y, z} << " -> " << e;
            }
}

}  // namespace
}  // namespace pw
