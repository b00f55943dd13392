/*
 * Turns driver changes and swipes into rotation steps, and holds a local rotation within limits.
 * The functions keep nothing between calls. For the limits, the caller passes the returned onLimit
 * back in on the next frame.
 */
#include "input/lever_rules.h"

#include <algorithm>
#include <cmath>

#include "core/angle_helpers.h"

namespace pw {

Vector3 LeverTurn(float change, Vector3Int axisToRotate, float leverMultiplier) {
    // The negated comparison also drops a NaN change. A step from 179 to -179 arrives as -358 and
    // gives no turn.
    if (change == 0 || !(std::fabs(change) < kMaxAngleChangeInOneUpdate)) return Vector3::zero();
    return VectorHelpers::FilterVector({change, change, change}, axisToRotate) * leverMultiplier;
}

Vector3 LocalSwipeTurn(Vector3Int horizontal, Vector3Int vertical, Vector2 input, bool reverse) {
    Vector3 v;
    for (int c = 0; c < 3; ++c)
        v[c] =
            static_cast<float>(horizontal[c]) * input.x + static_cast<float>(vertical[c]) * input.y;
    return reverse ? v * -1.0f : v;
}

LimitedRotation LimitLocalRotation(Quaternion current, Quaternion candidate, Vector3 minRotation,
                                   Vector3 maxRotation, bool onLimit) {
    // Limits are compared in -180..180, so 350 degrees counts as -10 and passes a minimum of -20.
    // Each minimum must not exceed its maximum, as std::clamp requires.
    const Vector3 e = EulerAnglesHelper::Euler_0_360_To_180_Minus180(candidate.eulerAngles());
    Vector3 k;
    for (int c = 0; c < 3; ++c) k[c] = std::clamp(e[c], minRotation[c], maxRotation[c]);
    if (Approximately(k, e)) return {candidate, false};
    // Already held at the limit: keeping the current rotation avoids setting the clamped angles
    // anew each frame.
    if (onLimit) return {current, true};
    return {Quaternion::Euler(k), true};
}

float SimpleRotateSpeed(int s, float c, float a, float r) {
    if (c > 0) {
        if (s < 0 && a > 0) return r;
        if (s < 0 && a < 0) return -r;
        if (s > 0 && a < 0) return r;
    } else if (c < 0) {
        if (s < 0 && a > 0) return -r;
        if (s < 0 && a < 0) return r;
        if (s > 0 && a < 0) return -r;
    }
    return 0;
}

}  // namespace pw
