/*
 * Builds, multiplies, inverts and applies 4x4 transforms, and reads scale and rotation back out of
 * them. Elements are stored column by column while operator() takes (row, column), so m[12] to
 * m[14] are the translation, also reached as (0, 3) to (2, 3). Vectors are columns, so a * b
 * applies b first. The projections put visible depth into -1 to +1, and the perspective one needs
 * MultiplyPoint, which divides by w.
 */
#include "platform/math/matrix4x4.h"

#include <cmath>
#include <ostream>

namespace pw {

namespace detail {
// Called by rotation() with normalised axes from which any mirroring has been removed.
Quaternion QuaternionFromBasis(Vector3 r, Vector3 u, Vector3 f);
}

Matrix4x4 Matrix4x4::Translate(Vector3 p) {
    Matrix4x4 r = identity();
    r.m[12] = p.x;
    r.m[13] = p.y;
    r.m[14] = p.z;
    return r;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    // Dividing by the squared norm keeps a slightly denormalised rotation a pure rotation.
    float n = Quaternion::Dot(q, q);
    Matrix4x4 r = identity();
    // A zero quaternion has no direction to rotate by, and 2 / n would divide by zero; the negated
    // test also catches NaN.
    if (!(n > 0.0f)) return r;
    // This is 2 for a unit quaternion. Doubling q makes its products four times as large and s a
    // quarter, so the matrix stays the same.
    float s = 2.0f / n;
    float xx = q.x * q.x * s, yy = q.y * q.y * s, zz = q.z * q.z * s;
    float xy = q.x * q.y * s, xz = q.x * q.z * s, yz = q.y * q.z * s;
    float wx = q.w * q.x * s, wy = q.w * q.y * s, wz = q.w * q.z * s;
    // A quarter turn about z has z = w = 0.7071, so zz and wz are both 1: the first column becomes
    // (0, 1, 0), taking x to y.
    r(0, 0) = 1.0f - (yy + zz);
    r(0, 1) = xy - wz;
    r(0, 2) = xz + wy;
    r(1, 0) = xy + wz;
    r(1, 1) = 1.0f - (xx + zz);
    r(1, 2) = yz - wx;
    r(2, 0) = xz - wy;
    r(2, 1) = yz + wx;
    r(2, 2) = 1.0f - (xx + yy);
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
    Matrix4x4 r = identity();
    r.m[0] = s.x;
    r.m[5] = s.y;
    r.m[10] = s.z;
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Gives the same as Translate * Rotate * Scale without the two full products.
    Matrix4x4 r = Rotate(rotation);
    for (int row = 0; row < 3; ++row) {
        // Scaling whole columns applies the scale before the rotation, along the object's own
        // axes; scaling rows would stretch the rotated result instead.
        r(row, 0) *= scale.x;
        r(row, 1) *= scale.y;
        r(row, 2) *= scale.z;
    }
    r.m[12] = position.x;
    r.m[13] = position.y;
    r.m[14] = position.z;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
    // The cotangent of half the vertical angle: 90 degrees gives 1, and a narrower view gives
    // more, which magnifies.
    float f = 1.0f / std::tan(fovYDegrees * 0.5f * (3.14159265358979f / 180.0f));
    // The elements not set below have to be zero, so this must not start from identity(): a 1 left
    // at (3, 3) would be added to w.
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // View z is positive in front of the camera, so w = +z and near/far map to -1/+1.
    r(2, 2) = (zFar + zNear) / (zFar - zNear);
    // With near 1 and far 3 the two terms are 2 and -3: depth 1 gives (2 - 3) / 1 = -1 and depth 3
    // gives (6 - 3) / 3 = 1. Equal planes would divide by zero.
    r(2, 3) = -2.0f * zFar * zNear / (zFar - zNear);
    // Copies view z into w, so the division in MultiplyPoint makes distant things smaller.
    r(3, 2) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
    Matrix4x4 r = identity();
    // Each axis is scaled to a width of 2 and then centred: left 0 and right 10 give 0.2 and -1,
    // so x = 10 lands on 1. The two bounds of an axis must differ.
    r(0, 0) = 2.0f / (right - left);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 2) = 2.0f / (zFar - zNear);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

bool Matrix4x4::TryInverse(const Matrix4x4& src, Matrix4x4& out) {
    // Cofactor expansion in double; a == src.m.
    double a[16], inv[16];
    // Working from a copy also lets src and out be the same matrix.
    for (int i = 0; i < 16; ++i) a[i] = src.m[i];
    // Each inv element is a signed 3x3 determinant of the entries left after striking out one row
    // and one column, already in transposed position, so dividing by the determinant completes the
    // inverse. The same index formulas serve row or column storage, since transposing a matrix
    // transposes its inverse.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] +
             a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
             a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] +
             a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
              a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
             a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] +
             a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] -
             a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] +
              a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] -
             a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] +
              a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] -
              a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] -
             a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expands along the first column, reusing the four cofactors that form the first row of inv.
    double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // Only an exact zero or a non-finite value counts as singular; out is then left untouched.
    if (det == 0.0 || !std::isfinite(det)) return false;
    for (int i = 0; i < 16; ++i) out.m[i] = static_cast<float>(inv[i] / det);
    return true;
}

Matrix4x4 Matrix4x4::inverse() const {
    Matrix4x4 r;
    // The result is not checked: for a singular matrix TryInverse does not write to r, and the
    // default-constructed matrix is returned.
    TryInverse(*this, r);
    return r;
}

Matrix4x4 Matrix4x4::inverseAffine() const {
    // Takes the bottom row to be (0, 0, 0, 1) without checking it, so a projection must go through
    // inverse() instead.
    const Matrix4x4& s = *this;
    double a = s(0, 0), b = s(0, 1), c = s(0, 2);
    double d = s(1, 0), e = s(1, 1), f = s(1, 2);
    double g = s(2, 0), h = s(2, 1), i = s(2, 2);
    // Cofactors of the first row; they give the determinant here and the first column of the
    // inverse below.
    double A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    double det = a * A + b * B + c * C;
    Matrix4x4 r;
    // Reached, for example, when one axis has a scale of 0.
    if (det == 0.0 || !std::isfinite(det)) return r;
    double inv[3][3] = {{A / det, -(b * i - c * h) / det, (b * f - c * e) / det},
                        {B / det, (a * i - c * g) / det, -(a * f - c * d) / det},
                        {C / det, -(a * h - b * g) / det, (a * e - b * d) / det}};
    double t[3] = {s.m[12], s.m[13], s.m[14]};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) r(row, col) = static_cast<float>(inv[row][col]);
        // Undoing p * R + t means subtracting t first, so the new translation is the inverted 3x3
        // part times -t: a scale of 2 with a translation of 6 becomes 0.5 with -3.
        r(row, 3) =
            static_cast<float>(-(inv[row][0] * t[0] + inv[row][1] * t[1] + inv[row][2] * t[2]));
    }
    r(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
    return r;
}

float Matrix4x4::determinant() const {
    const float* a = m;
    // The s values are 2x2 determinants from the first two columns, the c values from the last
    // two. Each s is paired with the c of the two rows it does not use, so s0 goes with c5.
    // Doubles keep rounding small where the products nearly cancel.
    double s0 = double(a[0]) * a[5] - double(a[4]) * a[1];
    double s1 = double(a[0]) * a[6] - double(a[4]) * a[2];
    double s2 = double(a[0]) * a[7] - double(a[4]) * a[3];
    double s3 = double(a[1]) * a[6] - double(a[5]) * a[2];
    double s4 = double(a[1]) * a[7] - double(a[5]) * a[3];
    double s5 = double(a[2]) * a[7] - double(a[6]) * a[3];
    double c5 = double(a[10]) * a[15] - double(a[14]) * a[11];
    double c4 = double(a[9]) * a[15] - double(a[13]) * a[11];
    double c3 = double(a[9]) * a[14] - double(a[13]) * a[10];
    double c2 = double(a[8]) * a[15] - double(a[12]) * a[11];
    double c1 = double(a[8]) * a[14] - double(a[12]) * a[10];
    double c0 = double(a[8]) * a[13] - double(a[12]) * a[9];
    return static_cast<float>(s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0);
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Matrix4x4& s = *this;
    float x = s(0, 0) * p.x + s(0, 1) * p.y + s(0, 2) * p.z + s(0, 3);
    float y = s(1, 0) * p.x + s(1, 1) * p.y + s(1, 2) * p.z + s(1, 3);
    float z = s(2, 0) * p.x + s(2, 1) * p.y + s(2, 2) * p.z + s(2, 3);
    float w = s(3, 0) * p.x + s(3, 1) * p.y + s(3, 2) * p.z + s(3, 3);
    // For an affine matrix w is 1 and this changes nothing. After Perspective w is the view depth,
    // so a point at depth 0 divides by zero.
    return {x / w, y / w, z / w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    const Matrix4x4& s = *this;
    // Leaves out w and its division, which is right only while the bottom row is (0, 0, 0, 1).
    return {s(0, 0) * p.x + s(0, 1) * p.y + s(0, 2) * p.z + s(0, 3),
            s(1, 0) * p.x + s(1, 1) * p.y + s(1, 2) * p.z + s(1, 3),
            s(2, 0) * p.x + s(2, 1) * p.y + s(2, 2) * p.z + s(2, 3)};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    const Matrix4x4& s = *this;
    // Leaves out the fourth column, so directions and offsets turn and scale but do not move.
    return {s(0, 0) * v.x + s(0, 1) * v.y + s(0, 2) * v.z,
            s(1, 0) * v.x + s(1, 1) * v.y + s(1, 2) * v.z,
            s(2, 0) * v.x + s(2, 1) * v.y + s(2, 2) * v.z};
}

Vector3 Matrix4x4::lossyScale() const {
    // The columns are the transformed axes, so their lengths are the scales. A length has no sign:
    // a scale of -2 reads back as 2.
    Vector3 c0{m[0], m[1], m[2]}, c1{m[4], m[5], m[6]}, c2{m[8], m[9], m[10]};
    return {c0.magnitude(), c1.magnitude(), c2.magnitude()};
}

Quaternion Matrix4x4::rotation() const {
    // Normalising the columns removes the scale and leaves the axis directions.
    Vector3 r = Vector3{m[0], m[1], m[2]}.normalized();
    Vector3 u = Vector3{m[4], m[5], m[6]}.normalized();
    Vector3 f = Vector3{m[8], m[9], m[10]}.normalized();
    // A column of zeros, as a zero scale leaves behind, gives no axis to build a rotation from.
    if (r == Vector3::zero() || u == Vector3::zero() || f == Vector3::zero())
        return Quaternion::identity();
    // A mirrored basis: treat it as a negative x scale.
    if (Vector3::Dot(Vector3::Cross(r, u), f) < 0.0f) r = -r;
    return detail::QuaternionFromBasis(r, u, f);
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // Filled separately from a and b, because each element still needs their original values.
    Matrix4x4 r;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, col);
            r(row, col) = sum;
        }
    }
    return r;
}

std::ostream& operator<<(std::ostream& os, const Matrix4x4& m) {
    for (int row = 0; row < 4; ++row) {
        // Prints one row per line inside a single pair of brackets; the leading space lines later
        // rows up with the first.
        os << (row == 0 ? "[" : " ");
        for (int col = 0; col < 4; ++col) os << m(row, col) << (col < 3 ? ", " : "");
        os << (row < 3 ? "\n" : "]");
    }
    return os;
}

}  // namespace pw
