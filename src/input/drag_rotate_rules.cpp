/*
 * Computes the angles for the drag-rotate drivers, limits and snaps from plain values and keeps no
 * state; the one value carried between calls, maxEnabled, belongs to the caller. LimitAxis and
 * AngleWithinLimit convert a wrapping range in the same way, so a change to one has to be made in
 * the other, or the data check would disagree with the limit at run time.
 */
#include "input/drag_rotate_rules.h"

#include <cmath>

#include "core/angle_helpers.h"

namespace pw {
namespace {

// Into [0, 360) for any finite angle.
float Wrap360(float a) {
    float r = std::fmod(a, 360.0f);
    if (r < 0) r += 360.0f;
    // Adding 360 to a tiny negative such as -1e-9 rounds to 360 in float, which is outside the
    // half-open range; this brings it to 0.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

float AngleDiff(float a, float b) {
    return EulerAnglesHelper::GetEulerAngleDiff(Wrap360(a), Wrap360(b));
}

}  // namespace

float DragFingerAngle(Vector2 objectViewport, Vector2 pointerViewport) {
    return std::atan2(objectViewport.y - pointerViewport.y, objectViewport.x - pointerViewport.x) *
           57.29578f;
}

// For 300..60 the range becomes -60..60 with a span of 120. A current of 350 then gives c = -10,
// which is inside, and comes back as 350 if `previous` is at most 30 degrees away.
float LimitAxis(float previous, float current, float lo, float hi) {
    const bool wraps = lo > hi;
    if (wraps) {
        // The signed bounds, as the helper converts them (it warns about limits outside
        // 0..360).
        lo = EulerAnglesHelper::Euler_0_360_To_180_Minus180(lo);
        hi = EulerAnglesHelper::Euler_0_360_To_180_Minus180(hi);
        if (lo > hi) hi += 360.0f;  // 300..60 is -60..60; 200..100 is -160..100
    }
    const float span = hi - lo;
    // The same angle, counted from lo: lo <= c < lo + 360.
    const float c = lo + Wrap360(current - lo);
    float result;
    if (c <= hi) {
        result = c;
    } else {
        result = AngleDiff(c, lo) < AngleDiff(c, hi) ? lo : hi;
    }
    if (wraps) result = Wrap360(result);
    // The jump is measured after clamping, so a finger far past a bound is still accepted when the
    // bound itself is close to `previous`.
    if (AngleDiff(previous, result) > span * 0.25f) return previous;
    return result;
}

bool AngleWithinLimit(float angle, float lo, float hi) {
    constexpr float kTolerance = 0.01f;
    if (lo > hi) {
        lo = EulerAnglesHelper::Euler_0_360_To_180_Minus180(lo);
        hi = EulerAnglesHelper::Euler_0_360_To_180_Minus180(hi);
        if (lo > hi) hi += 360.0f;
    }
    const float c = lo + Wrap360(angle - lo);
    // The second test covers angles just below lo: with 0..90, an angle of -0.005 wraps to
    // 359.995, far above hi, yet is 0.005 away from lo.
    return c <= hi + kTolerance || AngleDiff(angle, lo) <= kTolerance;
}

float RotaryDialLimitAxis(float previous, float current, float lo, float hi, bool& maxEnabled) {
    float a;
    if (maxEnabled || (previous > 0 && current < 0)) {
        // Reads a negative angle as the continuation past 180: going from 179 to -179 with hi at
        // 300 gives 181 instead of a clamp to lo. The flag keeps this reading for later calls
        // until hi is reached.
        a = std::min(current + 360.0f, hi);
        maxEnabled = !Mathf::Approximately(a, hi);
    } else {
        a = Mathf::Clamp(current, lo, hi);
    }
    if (std::fabs(previous - a) > (hi - lo) * 0.25f) return previous;
    return a;
}

bool AnglesWithin(Vector3 euler, Vector3 target, Vector3Int axes, float tolerance) {
    for (int c = 0; c < 3; ++c)
        if (axes[c] != 0 && !(std::fabs(Mathf::DeltaAngle(euler[c], target[c])) < tolerance))
            return false;
    return true;
}

Vector2 SwipeTurn(Vector2 d, float rotationSpeed, float dt, Vector3Int axes) {
    const float k = rotationSpeed * dt * 0.017453292f;
    return {d.x * k * static_cast<float>(axes.x), d.y * k * static_cast<float>(axes.y)};
}

int NearestRotationIndex(const std::vector<Vector3>& entries, Quaternion current) {
    int best = -1;
    float bestAngle = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const float a = Quaternion::Angle(Quaternion::Euler(entries[i]), current);
        if (best < 0 || a < bestAngle) {
            best = static_cast<int>(i);
            bestAngle = a;
        }
    }
    return best;
}

}  // namespace pw
