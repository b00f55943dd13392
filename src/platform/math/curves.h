#pragma once
// Points on the curves that splines and path tweens follow.
#include "platform/math/vector3.h"

namespace pw::curves {

// The uniform Catmull-Rom segment from p1 (t = 0) to p2 (t = 1).
inline Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

// Its derivative by t.
inline Vector3 CatmullRomTangent(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t;
    return ((p2 - p0) + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * (2.0f * t) +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * (3.0f * t2)) *
           0.5f;
}

// The cubic Bezier segment from p0 to p1 with control points a and b.
inline Vector3 CubicBezier(Vector3 p0, Vector3 a, Vector3 b, Vector3 p1, float t) {
    const float u = 1.0f - t;
    return p0 * (u * u * u) + a * (3.0f * u * u * t) + b * (3.0f * u * t * t) + p1 * (t * t * t);
}

}  // namespace pw::curves
