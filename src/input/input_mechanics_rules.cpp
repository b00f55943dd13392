/*
 * Stateless maths that turns wheel angles, phone tilt, swipes and hit points into values for the
 * input components. Callers keep the start values and counts between frames and pass them in
 * again. Input without a usable answer gives an empty optional or the unchanged start rotation.
 */
#include "input/input_mechanics_rules.h"

#include <algorithm>
#include <cmath>

#include "core/angle_helpers.h"

namespace pw {

QuarterTurnStep CountQuarterTurns(float startAngle, int quarterTurns, float angle) {
    QuarterTurnStep s;
    const float counted = startAngle + static_cast<float>(quarterTurns) * 90.0f;
    // The shortest signed difference, so a wheel passing from 360 to 0 does not jump. Start 0, one
    // quarter counted, angle 185: d is 95, the total 185, and the count becomes 2.
    const float d = Mathf::DeltaAngle(counted, angle);
    // Counted from the start, so a wheel that starts at an angle shows no progress yet.
    s.totalAngle = static_cast<float>(quarterTurns) * 90.0f + d;
    s.quarterTurns = quarterTurns;
    if (std::abs(d) >= 90.0f) {
        s.quarterTurns += static_cast<int>(std::round(d)) / 90;
        s.changed = true;
    }
    return s;
}

std::optional<float> TurnProgress(float totalAngle, const std::vector<int>& targetQuarters) {
    float best = 0;
    bool raised = false;
    for (int q : targetQuarters) {
        if (q == 0) continue;
        // Only matching signs give a positive ratio: a total of -90 is 0.5 of target -2, but -0.25
        // of target 4 and so passed over.
        const float r = totalAngle / (static_cast<float>(q) * 90.0f);
        if (r > best) {
            best = r;
            raised = true;
        }
    }
    if (!raised) return std::nullopt;
    return std::min(1.0f, best);
}

Vector3 GyroscopeLean(Vector3 startRotation, Vector3 maxRotationShake, float maxMagnitude,
                      Vector3 target, Vector3 e) {
    const float shake = maxRotationShake.magnitude();
    if (!(maxMagnitude > 0) || !(shake > 0)) return startRotation;
    const Vector3 offset = e - target;
    // Largest at the target and zero at maxMagnitude away from it: maxMagnitude 10, shake 5 and an
    // offset of 4 give 6 / 2 = 3. The same m goes to each axis, and the clamp below holds it to
    // that axis's own shake.
    float m = (maxMagnitude - offset.magnitude()) / (maxMagnitude / shake);
    if (target.magnitude() < e.magnitude()) m = -m;
    Vector3 out;
    for (int i = 0; i < 3; ++i) {
        const float lo = startRotation[i] - std::abs(maxRotationShake[i]);
        const float hi = startRotation[i] + std::abs(maxRotationShake[i]);
        out[i] = std::clamp(startRotation[i] + m, lo, hi);
    }
    return out;
}

Vector3 SwipePush(Vector2 delta, Vector3Int moveableAxes, bool cameraDependent,
                  Vector3 cameraEuler) {
    float dx = moveableAxes.x == 1 ? delta.x : 0.0f;
    float dy = moveableAxes.y == 1 ? delta.y : 0.0f;
    if (cameraDependent) {
        const float y = EulerAnglesHelper::Euler_0_360_To_180_Minus180(
            EulerAnglesHelper::ClampAngle0360(cameraEuler.y));
        const float z = EulerAnglesHelper::Euler_0_360_To_180_Minus180(
            EulerAnglesHelper::ClampAngle0360(cameraEuler.z));
        if (std::abs(y) > 90.0f) {
            dx = -dx;
            dy = -dy;
        }
        // Tested apart from y: a camera beyond 90 degrees about both axes flips twice, which
        // leaves the push as it was.
        if (std::abs(z) > 90.0f) {
            dx = -dx;
            dy = -dy;
        }
    }
    return {dx, dy, 0};
}

std::optional<Vector3> SphereFlightTarget(Vector3 hitPoint, float flightHeight) {
    const float len = hitPoint.magnitude();
    // The negated comparison also rejects NaN. A hit at (0, 3, 4) has length 5, so flightHeight 10
    // gives (0, 6, 8).
    if (!(len > 1e-6f) || !std::isfinite(len)) return std::nullopt;
    return hitPoint * (flightHeight / len);
}

}  // namespace pw
