/*
 * Builds, combines, compares and interpolates rotations held as float quaternions. Functions that
 * need trigonometry or normalising widen their input to the double-precision Q and V, compute
 * there and narrow the result with ToF; the two products, Dot and Inverse stay in float.
 * LookRotation turns a pair of directions into a basis and hands it to FromBasis, while the
 * clamped interpolations only limit t before calling their unclamped versions. No state is kept
 * between calls.
 */
#include "platform/math/quaternion.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace pw {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg2Rad = kPi / 180.0;
constexpr double kRad2Deg = 180.0 / kPi;

// The rotation code works in double: Euler read-back and angles between nearly equal
// rotations lose whole degrees' worth of precision in single-precision trigonometry.
struct Q {
    double x, y, z, w;
};

Q ToQ(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
Quaternion ToF(const Q& q) {
    return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z),
            static_cast<float>(q.w)};
}

// Hamilton product, so order matters: the result applies b first and then a, as the float
// operator* does.
Q Mul(const Q& a, const Q& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

double Dot(const Q& a, const Q& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

// Unit length; the identity for (near) zero.
Q Unit(const Q& q) {
    double len = std::sqrt(Dot(q, q));
    // Written as a negated comparison so that a NaN length also ends in the identity instead of
    // spreading through the division.
    if (!(len > 1e-12)) return {0.0, 0.0, 0.0, 1.0};
    return {q.x / len, q.y / len, q.z / len, q.w / len};
}

// The axis must already be unit length, since it is not normalised here. A quaternion stores half
// the angle: 90 degrees about y gives (0, 0.7071, 0, 0.7071).
Q AxisAngle(double ax, double ay, double az, double radians) {
    double s = std::sin(radians * 0.5);
    return {ax * s, ay * s, az * s, std::cos(radians * 0.5)};
}

// Degrees into [0, 360), never 360 itself and never -0.
float Wrap360(double degrees) {
    double r = std::fmod(degrees, 360.0);
    if (r < 0.0) r += 360.0;
    float f = static_cast<float>(r);
    // Narrowing can round up to 360: -1e-9 degrees becomes 359.999999999 in double, and 360 as a
    // float. The zero test replaces -0, which fmod returns for -360, with +0.
    if (f >= 360.0f || f == 0.0f) f = 0.0f;
    return f;
}

struct V {
    double x, y, z;
};

V Cross(const V& a, const V& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Dot(const V& a, const V& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
double Length(const V& v) {
    return std::sqrt(Dot(v, v));
}
V Scaled(const V& v, double s) {
    return {v.x * s, v.y * s, v.z * s};
}

// Quaternion of the rotation whose matrix columns are r, u, f (orthonormal).
Q FromBasis(const V& r, const V& u, const V& f) {
    double m00 = r.x, m10 = r.y, m20 = r.z;
    double m01 = u.x, m11 = u.y, m21 = u.z;
    double m02 = f.x, m12 = f.y, m22 = f.z;
    double trace = m00 + m11 + m22;
    Q q;
    // Each branch takes the root for a component known to be large, so the divisor s, four times
    // that component, stays well away from zero. The identity has trace 3, giving s = 4 and w = 1;
    // a half turn about y has trace -1 and takes the m11 branch, giving y = 1.
    if (trace > 0.0) {
        double s = std::sqrt(trace + 1.0) * 2.0;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s};
    } else if (m00 > m11 && m00 > m22) {
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        q = {0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        q = {(m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s};
    }
    return Unit(q);
}

Q FromTo(V from, V to) {
    double lf = Length(from), lt = Length(to);
    if (!(lf > 1e-12) || !(lt > 1e-12)) return {0.0, 0.0, 0.0, 1.0};
    from = Scaled(from, 1.0 / lf);
    to = Scaled(to, 1.0 / lt);
    double d = Dot(from, to);
    if (1.0 + d < 1e-12) {
        // Opposite: half a turn about any axis perpendicular to from.
        V axis = Cross({1.0, 0.0, 0.0}, from);
        // When from itself lies along x the first cross product vanishes, so y serves as the
        // helper axis.
        if (Length(axis) < 1e-6) axis = Cross({0.0, 1.0, 0.0}, from);
        axis = Scaled(axis, 1.0 / Length(axis));
        return {axis.x, axis.y, axis.z, 0.0};
    }
    V c = Cross(from, to);
    // The cross product has length sin(a) and the last term is 1 + cos(a), which is the half-angle
    // quaternion scaled by 2 cos(a/2); normalising removes that factor. From +z to +x this is (0,
    // 1, 0, 1), which becomes 90 degrees about y.
    return Unit({c.x, c.y, c.z, 1.0 + d});
}

}  // namespace

// The product is not renormalised, so rounding builds up over long chains; call Normalize before
// rotating vectors with the result.
Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(const Quaternion& q, const Vector3& v) {
    // v + w t + u x t with t = 2 u x v, u the vector part.
    Vector3 u{q.x, q.y, q.z};
    Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    Q qx = AxisAngle(1.0, 0.0, 0.0, x * kDeg2Rad);
    Q qy = AxisAngle(0.0, 1.0, 0.0, y * kDeg2Rad);
    Q qz = AxisAngle(0.0, 0.0, 1.0, z * kDeg2Rad);
    return ToF(Mul(Mul(qy, qx), qz));
}

Quaternion Quaternion::Euler(Vector3 euler) {
    return Euler(euler.x, euler.y, euler.z);
}

Vector3 Quaternion::eulerAngles() const {
    Q q = Unit(ToQ(*this));
    // The entries of the rotation matrix m_rowcol that the decomposition needs.
    double m12 = 2.0 * (q.y * q.z - q.w * q.x);
    double m10 = 2.0 * (q.x * q.y + q.w * q.z);
    double m11 = 1.0 - 2.0 * (q.x * q.x + q.z * q.z);
    double m02 = 2.0 * (q.x * q.z + q.w * q.y);
    double m22 = 1.0 - 2.0 * (q.x * q.x + q.y * q.y);
    double m00 = 1.0 - 2.0 * (q.y * q.y + q.z * q.z);
    double m20 = 2.0 * (q.x * q.z - q.w * q.y);

    // m12 equals -sin x, and rounding can push it slightly beyond 1 in size, hence the clamp. For
    // Euler(-30, 0, 0), sx is -0.5 and cx is 0.866, so x is -30 and Wrap360 returns it as 330.
    double sx = std::clamp(-m12, -1.0, 1.0);
    double cx = std::hypot(m10, m11);  // |cos x|
    double x, y, z;
    // Below this, float rounding in the quaternion decides z; the turns about y and z are
    // then the same axis and y takes it all.
    if (cx < 1e-4) {
        x = sx > 0.0 ? 90.0 : -90.0;
        y = std::atan2(-m20, m00) * kRad2Deg;
        z = 0.0;
    } else {
        x = std::atan2(sx, cx) * kRad2Deg;
        y = std::atan2(m02, m22) * kRad2Deg;
        z = std::atan2(m10, m11) * kRad2Deg;
    }
    return {Wrap360(x), Wrap360(y), Wrap360(z)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    V a{axis.x, axis.y, axis.z};
    double len = Length(a);
    if (!(len > 1e-12)) return identity();
    return ToF(AxisAngle(a.x / len, a.y / len, a.z / len, angle * kDeg2Rad));
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Q q = Unit(ToQ(*this));
    // Negating all four components keeps the rotation but brings the angle down to 180 or less. A
    // turn of 270 degrees about up therefore reads back as 90 about down.
    if (q.w < 0.0) q = {-q.x, -q.y, -q.z, -q.w};
    double s = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    if (s < 1e-12) {
        angle = 0.0f;
        axis = Vector3::right();
        return;
    }
    angle = static_cast<float>(2.0 * std::atan2(s, q.w) * kRad2Deg);
    axis = {static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s)};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    Q qa = Unit(ToQ(a));
    Q qb = Unit(ToQ(b));
    // The conjugate of a times b is the turn left between them. Taking the absolute value of its w
    // below makes q and -q agree and limits the result to 180.
    Q r = Mul({-qa.x, -qa.y, -qa.z, qa.w}, qb);
    double s = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
    return static_cast<float>(2.0 * std::atan2(s, std::fabs(r.w)) * kRad2Deg);
}

float Quaternion::Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

Quaternion Quaternion::Inverse(Quaternion q) {
    float n = Dot(q, q);
    // Dividing the conjugate by the squared norm also inverts quaternions that are not unit: for
    // (0, 0, 0, 2) the norm is 4 and w becomes 0.5.
    if (!(n > 0.0f)) return identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(Quaternion q) {
    return ToF(Unit(ToQ(q)));
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    Q qa = Unit(ToQ(a));
    Q qb = Unit(ToQ(b));
    double d = pw::Dot(qa, qb);
    // q and -q are the same rotation, so flipping one end when the dot product is negative picks
    // the shorter arc.
    if (d < 0.0) {
        qb = {-qb.x, -qb.y, -qb.z, -qb.w};
        d = -d;
    }
    double wa, wb;
    // This branch also keeps acos away from a d that rounding has pushed just above 1. Past it,
    // theta lies between about 0.0045 and pi/2, so s cannot be zero.
    if (d > 0.99999) {
        // Nearly the same rotation: sin(theta) is too small to divide by.
        wa = 1.0 - t;
        wb = t;
    } else {
        double theta = std::acos(d);
        double s = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return ToF(Unit({qa.x * wa + qb.x * wb, qa.y * wa + qb.y * wb, qa.z * wa + qb.z * wb,
                     qa.w * wa + qb.w * wb}));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    Q qa = Unit(ToQ(a));
    Q qb = Unit(ToQ(b));
    if (pw::Dot(qa, qb) < 0.0) qb = {-qb.x, -qb.y, -qb.z, -qb.w};
    // Blending in a straight line and then normalising follows the same arc as SlerpUnclamped, but
    // the turning speed varies with t.
    return ToF(Unit({qa.x + (qb.x - qa.x) * t, qa.y + (qb.y - qa.y) * t, qa.z + (qb.z - qa.z) * t,
                     qa.w + (qb.w - qa.w) * t}));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    V f{forward.x, forward.y, forward.z};
    double lf = Length(f);
    if (!(lf > 1e-12)) return identity();
    f = Scaled(f, 1.0 / lf);
    V r = Cross({up.x, up.y, up.z}, f);
    double lr = Length(r);
    // r has length |up| times the sine of the angle between the inputs, so the limit grows with a
    // long up. A zero up also lands here.
    if (!(lr > 1e-9 * std::max(1.0, Length({up.x, up.y, up.z})))) {
        return ToF(FromTo({0.0, 0.0, 1.0}, f));
    }
    r = Scaled(r, 1.0 / lr);
    // f and r are unit and perpendicular, so u needs no normalising. With forward +z and up +y, r
    // is +x and u is +y, which is the identity basis.
    V u = Cross(f, r);
    return ToF(FromBasis(r, u, f));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    return ToF(FromTo({from.x, from.y, from.z}, {to.x, to.y, to.z}));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Guards the division below. With 30 degrees to go and a limit of 10, t is 1/3; a negative
    // limit gives a negative t and turns away from to.
    if (angle == 0.0f) return to;
    float t = maxDegreesDelta / angle;
    if (t >= 1.0f) return to;
    return SlerpUnclamped(from, to, t);
}

// Nothing is normalised here, so the threshold stands for an angle only when both operands are
// unit; a zero quaternion does not even equal itself.
bool operator==(const Quaternion& a, const Quaternion& b) {
    double d = static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y +
               static_cast<double>(a.z) * b.z + static_cast<double>(a.w) * b.w;
    return std::fabs(d) > 1.0 - 1e-6;
}

std::ostream& operator<<(std::ostream& os, const Quaternion& q) {
    return os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

namespace detail {
// Shared with Matrix4x4::rotation().
Quaternion QuaternionFromBasis(Vector3 r, Vector3 u, Vector3 f) {
    return ToF(FromBasis({r.x, r.y, r.z}, {u.x, u.y, u.z}, {f.x, f.y, f.z}));
}
}  // namespace detail

}  // namespace pw
