/*
 * Holds the Vector2 operations that need a square root, the clamped interpolation and the text
 * output.
 */
#include "platform/math/vector2.h"

#include <cmath>
#include <ostream>

#include "platform/math/mathf.h"

namespace pw {

float Vector2::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector2 Vector2::normalized() const {
    float len = magnitude();
    // Without this limit a zero vector would be divided by zero; a NaN length fails the test too
    // and gives zero.
    if (len > 1e-5f) return *this / len;
    return zero();
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).magnitude();
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

std::ostream& operator<<(std::ostream& os, Vector2 v) {
    return os << "(" << v.x << ", " << v.y << ")";
}

}  // namespace pw
