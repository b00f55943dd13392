/*
 * Checks vectors, integer vectors and colours with small values whose results can be worked out by
 * hand, many of them from the 3-4-5 triangle. Vector equality is used where the arithmetic gives
 * the expected value directly, and Approximately where rounding gets in the way. The cross product
 * and signed angle tests fix the handedness and turning direction that rotations must share.
 */
#include <gtest/gtest.h>

#include "platform/math/math.h"

namespace pw {
namespace {

TEST(MathVector, CrossFollowsTheLeftHandedBasis) {
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
}

TEST(MathVector, Angles) {
    struct Case {
        Vector3 from, to;
        float angle, signedAboutUp;
    };
    // For the nearly parallel row the angle is 1e-3 radians, or 0.0573 degrees, whose cosine is
    // only 5e-7 below 1. An exact half turn has a zero cross product and so no side; it counts as
    // positive. A zero vector gives 0 for both.
    const Case cases[] = {
        {Vector3::forward(), Vector3::right(), 90, 90},
        {Vector3::forward(), Vector3::left(), 90, -90},
        {Vector3::forward(), Vector3::back() * 3, 180, 180},
        {Vector3::forward(), Vector3{1, 0, 1}, 45, 45},
        {Vector3::right(), Vector3{1, 0, 1e-3f}, 0.0572958f, -0.0572958f},  // nearly parallel
        {Vector3::zero(), Vector3::right(), 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-4f) << c.from << " " << c.to;
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, Vector3::up()), c.signedAboutUp, 1e-4f)
            << c.from << " " << c.to;
    }
    // A positive signed angle about an axis is the way Euler angles turn about it.
    Vector3 turned = Quaternion::Euler(0, 0, 30) * Vector3::right();
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::right(), turned, Vector3::forward()), 30, 1e-4f);
}

TEST(MathVector, Vector3Operations) {
    const Vector3 v{3, 4, 0};
    EXPECT_EQ(v.magnitude(), 5);
    EXPECT_EQ(v.sqrMagnitude(), 25);
    EXPECT_TRUE(Approximately(v.normalized(), {0.6f, 0.8f, 0}));
    // Vectors this short count as having no direction and normalise to zero, not to a unit vector.
    EXPECT_EQ((Vector3{1e-6f, 0, 0}.normalized()), Vector3::zero());
    // Length 5 is cut to 2.5, which halves each component.
    EXPECT_EQ(Vector3::ClampMagnitude(v, 2.5f), (Vector3{1.5f, 2, 0}));
    EXPECT_EQ(Vector3::ClampMagnitude(v, 10), v);
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), v, 2.5f), (Vector3{1.5f, 2, 0}));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), v, 6), v);
    // The length of the vector projected onto does not matter, and projecting onto zero gives
    // zero.
    EXPECT_EQ(Vector3::Project(v, Vector3::right() * 2), (Vector3{3, 0, 0}));
    EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::up()), (Vector3{3, 0, 0}));
    EXPECT_EQ(Vector3::Lerp(Vector3::zero(), v, 2), v);
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero(), v, 2), v * 2);
    EXPECT_EQ(Vector3::Min(v, {1, 5, -1}), (Vector3{1, 4, -1}));
    EXPECT_EQ(Vector3::Max(v, {1, 5, -1}), (Vector3{3, 5, 0}));
    EXPECT_EQ(Vector3::Distance(v, Vector3::zero()), 5);
    Vector3 w = v;
    w[2] = 7;
    w += Vector3::one();
    w /= 2;
    // (3, 4, 7) plus one is (4, 5, 8), halved to (2, 2.5, 4).
    EXPECT_EQ(w, (Vector3{2, 2.5f, 4}));
    EXPECT_EQ(-w, (Vector3{-2, -2.5f, -4}));
    EXPECT_NE(w, v);
    EXPECT_FALSE(Approximately(w, w + Vector3{0, 2e-4f, 0}));
}

TEST(MathVector, Vector2AndVector3Int) {
    Vector2 a{3, 4};
    EXPECT_EQ(a.magnitude(), 5);
    EXPECT_TRUE(Vector2::Distance(a.normalized(), {0.6f, 0.8f}) < 1e-6f);
    EXPECT_EQ(Vector2::Dot(a, Vector2::right()), 3);
    EXPECT_EQ(Vector2::Lerp(Vector2::zero(), a, 0.5f), (Vector2{1.5f, 2}));
    EXPECT_EQ(a[1], 4);
    // (1.5, 2) minus (0.5, 0.5).
    EXPECT_EQ(a / 2 - Vector2::one() * 0.5f, (Vector2{1, 1.5f}));

    Vector3Int i{1, -1, 2};
    EXPECT_EQ(i + Vector3Int::one(), (Vector3Int{2, 0, 3}));
    EXPECT_EQ(i - i, Vector3Int::zero());
    EXPECT_EQ(i[1], -1);
    EXPECT_EQ(ToVector3(i), (Vector3{1, -1, 2}));
}

// Accepts three, four, six or eight digits of either case after a hash; without alpha digits the
// colour is opaque. A short digit is doubled, so 8 becomes 0x88 = 136. FF00000 is as long as a
// valid six-digit colour with its hash, so a check of the length alone would let it through.
TEST(MathColor, FromHex) {
    struct Case {
        const char* text;
        std::optional<Color> expected;
    };
    const Case cases[] = {
        {"#FF0000", Color::red()},
        {"#00ff00", Color::green()},
        {"#0000FF80", Color{0, 0, 1, 128 / 255.0f}},
        {"#FFFFFF00", Color{1, 1, 1, 0}},
        {"#f00", Color::red()},
        {"#0F08", Color{0, 1, 0, 136 / 255.0f}},
        {"#GG0", std::nullopt},
        {"#FF", std::nullopt},
        {"FF0000", std::nullopt},
        {"FF00000", std::nullopt},
        {"#FF000", std::nullopt},
        {"#FF00000", std::nullopt},
        {"#GG0000", std::nullopt},
        {"#", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(FromHex(c.text), c.expected) << c.text;
}

TEST(MathColor, Arithmetic) {
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
    // t is clamped to 1, so the result stops at the end colour.
    EXPECT_EQ(Color::Lerp(Color::black(), Color::clear(), 4), Color::clear());
    // Sums are not clamped, and alpha is added like the other channels: 1 + 1 = 2.
    EXPECT_EQ(Color::red() + Color::green(), (Color{1, 1, 0, 2}));
    EXPECT_EQ(Color::white() * 0.5f, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(Color{}.a, 1.0f);
}

}  // namespace
}  // namespace pw
