#pragma once
// 4x4 float matrix for transforms and projections.
//
// Layout: column-major, m[column * 4 + row], for column vectors: p' = M * p, and A * B applies
// B first. Translation sits in m[12], m[13], m[14] (column 3). Same memory layout as OpenGL.
#include <iosfwd>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace pw {

struct Matrix4x4 {
    // Zero by default; use identity() for a transform.
    float m[16] = {};

    static constexpr Matrix4x4 identity() {
        Matrix4x4 r;
        r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
        return r;
    }

    constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
    constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }

    // Translation * rotation * scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 position);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);

    // View space is left-handed (the camera looks along +z, y up); clip space is OpenGL's:
    // x, y, z in -1..1 after the divide by w, z = -1 at near and +1 at far.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar);

    // The general inverse; the zero matrix when this one is singular.
    Matrix4x4 inverse() const;
    // false (and out untouched) when m is singular.
    static bool TryInverse(const Matrix4x4& m, Matrix4x4& out);
    // Inverse of an affine transform (last row 0 0 0 1), cheaper than inverse(); zero matrix
    // when the 3x3 part is singular.
    Matrix4x4 inverseAffine() const;
    Matrix4x4 transpose() const;
    float determinant() const;

    // Full projective transform of a point, divided by w.
    Vector3 MultiplyPoint(Vector3 p) const;
    // Affine transform of a point (ignores the last row).
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    // Transforms a direction (no translation).
    Vector3 MultiplyVector(Vector3 v) const;

    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
    // Lengths of the three basis columns (the scale, without its sign).
    Vector3 lossyScale() const;
    // The rotation of the 3x3 part after removing scale.
    Quaternion rotation() const;

    friend constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
        for (int i = 0; i < 16; ++i)
            if (a.m[i] != b.m[i]) return false;
        return true;
    }
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);

std::ostream& operator<<(std::ostream& os, const Matrix4x4& m);

}  // namespace pw
