/*
 * Implements the geometric side of Vector3: lengths, projections, angles and limited steps, plus
 * text output for both Vector3 and Vector3Int. Functions build on each other, so ProjectOnPlane
 * relies on Project and SignedAngle on Angle.
 */
#include "platform/math/vector3.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "platform/math/mathf.h"
#include "platform/math/vector3_int.h"

namespace pw {

float Vector3::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector3 Vector3::normalized() const {
    float len = magnitude();
    if (len > 1e-5f) return *this / len;
    return zero();
}

float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).magnitude();
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 to = target - current;
    float dist = to.magnitude();
    // The second test matters when the step is negative and the point is already at the target,
    // where the division below would be by zero. Otherwise a negative step moves away from the
    // target.
    if (dist <= maxDistanceDelta || dist == 0.0f) return target;
    return current + to / dist * maxDistanceDelta;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    float sqr = onNormal.sqrMagnitude();
    if (sqr < 1e-15f) return zero();
    // Dividing by the squared length makes the normal's length cancel out: (3, 4, 0) onto (2, 0,
    // 0) gives 6 / 4 = 1.5, hence (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    return v - Project(v, planeNormal);
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    // atan2 of |cross| and dot stays accurate near 0 and 180, where acos of the cosine does not.
    double ax = from.x, ay = from.y, az = from.z, bx = to.x, by = to.y, bz = to.z;
    double cx = ay * bz - az * by, cy = az * bx - ax * bz, cz = ax * by - ay * bx;
    double cross = std::sqrt(cx * cx + cy * cy + cz * cz);
    double dot = ax * bx + ay * by + az * bz;
    if (cross == 0.0 && dot == 0.0) return 0.0f;
    return static_cast<float>(std::atan2(cross, dot) * (180.0 / 3.14159265358979323846));
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    float angle = Angle(from, to);
    // Only the side axis points to matters, not its length. Forward to right about up gives +90;
    // opposite vectors have a zero cross product and stay at +180.
    return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector3 Vector3::Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    float sqr = v.sqrMagnitude();
    // The square root is taken only when shortening is needed, and sqr is above zero here. (3, 4,
    // 0) limited to 2.5 is scaled by 0.5.
    if (sqr > maxLength * maxLength) return v * (maxLength / std::sqrt(sqr));
    return v;
}

bool Approximately(const Vector3& a, const Vector3& b, float eps) {
    return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps &&
           std::fabs(a.z - b.z) <= eps;
}

std::ostream& operator<<(std::ostream& os, const Vector3& v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

std::ostream& operator<<(std::ostream& os, const Vector3Int& v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

}  // namespace pw
