/*
 * Checks 4x4 matrices for storage layout, composition, inversion, decomposition and projection.
 * Most tests run over one shared table of translation, rotation and scale, build a matrix with TRS
 * and compare it with the same transform worked out through quaternions and vectors. The
 * quaternion code is therefore the reference here, and a fault in it can show up as a matrix
 * failure.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/math.h"

namespace pw {
namespace {

// Compares element by element with an absolute tolerance, so eps has to suit the size of the
// entries.
bool NearMatrix(const Matrix4x4& a, const Matrix4x4& b, float eps) {
    for (int i = 0; i < 16; ++i)
        if (std::fabs(a.m[i] - b.m[i]) > eps) return false;
    return true;
}

struct Trs {
    Vector3 p;
    Vector3 euler;
    Vector3 s;
};

// The rows go from identity to the awkward cases: uneven scale, a pitch of exactly 90 degrees, and
// a mirroring scale of -1 on x.
const Trs kTransforms[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {10, 20, 30}, {1, 1, 1}},
    {{-4, 0.5f, 7}, {-75, 140, 200}, {2, 0.5f, 3}},
    {{0, -9, 2}, {90, 45, 0}, {-1, 1, 2}},
};

TEST(MathMatrix, LayoutIsColumnMajorWithTranslationInColumnThree) {
    Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
    // Index 12 is column 3 * 4 + row 0, while the call operator takes row first and then column.
    EXPECT_EQ(t.m[12], 1);
    EXPECT_EQ(t(1, 3), 2);
    EXPECT_EQ(t.GetPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(t.transpose()(3, 2), 3);
    EXPECT_EQ(t.transpose().transpose(), t);
}

TEST(MathMatrix, TrsAgreesWithQuaternionAndComposition) {
    const Vector3 v{0.3f, -1.2f, 2.5f};
    for (const auto& c : kTransforms) {
        Quaternion q = Quaternion::Euler(c.euler);
        Matrix4x4 m = Matrix4x4::TRS(c.p, q, c.s);
        EXPECT_TRUE(Approximately(m.MultiplyPoint3x4(v), c.p + q * Vector3::Scale(c.s, v)));
        EXPECT_TRUE(Approximately(m.MultiplyPoint(v), c.p + q * Vector3::Scale(c.s, v)));
        // A vector is a direction, so the translation drops out.
        EXPECT_TRUE(Approximately(m.MultiplyVector(v), q * Vector3::Scale(c.s, v)));
        EXPECT_TRUE(NearMatrix(
            m, Matrix4x4::Translate(c.p) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(c.s), 1e-5f));
        // Rotation and translation have determinant 1, leaving the product of the scales: 2 * 0.5
        // * 3 = 3 in the third row, and -2 for the mirrored one.
        EXPECT_NEAR(m.determinant(), c.s.x * c.s.y * c.s.z, 1e-4f);
    }
}

TEST(MathMatrix, InversesRoundTrip) {
    const Vector3 v{0.3f, -1.2f, 2.5f};
    for (const auto& c : kTransforms) {
        Matrix4x4 m = Matrix4x4::TRS(c.p, Quaternion::Euler(c.euler), c.s);
        EXPECT_TRUE(NearMatrix(m * m.inverse(), Matrix4x4::identity(), 1e-5f)) << m;
        EXPECT_TRUE(NearMatrix(m.inverse() * m, Matrix4x4::identity(), 1e-5f)) << m;
        EXPECT_TRUE(NearMatrix(m.inverseAffine(), m.inverse(), 1e-5f)) << m;
        EXPECT_TRUE(Approximately(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(v)), v));
    }
    Matrix4x4 p = Matrix4x4::Perspective(60, 1.5f, 0.3f, 100);
    EXPECT_TRUE(NearMatrix(p * p.inverse(), Matrix4x4::identity(), 1e-4f));
}

TEST(MathMatrix, SingularInverseIsZero) {
    // A y scale of 0 flattens space, so no inverse exists.
    Matrix4x4 flat = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 30, 0), {1, 0, 1});
    Matrix4x4 out = Matrix4x4::identity();
    EXPECT_FALSE(Matrix4x4::TryInverse(flat, out));
    // On failure the output argument keeps what it held before, here the identity.
    EXPECT_EQ(out, Matrix4x4::identity());
    EXPECT_EQ(flat.inverse(), Matrix4x4{});
    EXPECT_EQ(flat.inverseAffine(), Matrix4x4{});
}

TEST(MathMatrix, DecomposesRotationAndScale) {
    for (const auto& c : kTransforms) {
        Quaternion q = Quaternion::Euler(c.euler);
        Matrix4x4 m = Matrix4x4::TRS(c.p, q, c.s);
        EXPECT_LT(Quaternion::Angle(m.rotation(), q), 0.01f) << c.euler;
        // The signs of the scale are not recovered: -1 on x comes back as 1, though the rotation
        // still matches.
        Vector3 abs{std::fabs(c.s.x), std::fabs(c.s.y), std::fabs(c.s.z)};
        EXPECT_TRUE(Approximately(m.lossyScale(), abs)) << m.lossyScale();
    }
}

TEST(MathMatrix, PerspectiveLooksAlongPositiveZIntoGlClipSpace) {
    const float fov = 60, aspect = 2, n = 0.5f, f = 50;
    Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, n, f);
    Vector3 centre = p.MultiplyPoint({0, 0, 7});
    EXPECT_NEAR(centre.x, 0, 1e-6f);
    EXPECT_NEAR(centre.y, 0, 1e-6f);
    EXPECT_GT(centre.z, -1);
    EXPECT_LT(centre.z, 1);
    // The near plane maps to -1 and the far plane to 1 after the divide by w.
    EXPECT_NEAR(p.MultiplyPoint({0, 0, n}).z, -1, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, f}).z, 1, 1e-4f);
    // The top right edge of the frustum at depth 10.
    float h = std::tan(fov * 0.5f * Mathf::Deg2Rad) * 10;
    // Only x and y are compared, so z is dropped by rebuilding the vector from the two axes. At
    // depth 10 the half height is tan(30) * 10 = 5.77, and the half width is twice that.
    EXPECT_TRUE(Approximately(p.MultiplyPoint({h * aspect, h, 10}).x * Vector3::right() +
                                  p.MultiplyPoint({h * aspect, h, 10}).y * Vector3::up(),
                              {1, 1, 0}));
}

TEST(MathMatrix, OrthoMapsBoxToCube) {
    Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -3, 3, 0.1f, 20);
    EXPECT_TRUE(Approximately(o.MultiplyPoint({-4, -3, 0.1f}), {-1, -1, -1}));
    EXPECT_TRUE(Approximately(o.MultiplyPoint({4, 3, 20}), {1, 1, 1}));
    // 10.05 is halfway between 0.1 and 20, and depth is linear here, so it lands on 0.
    EXPECT_TRUE(Approximately(o.MultiplyPoint({0, 0, 10.05f}), {0, 0, 0}));
}

}  // namespace
}  // namespace pw
