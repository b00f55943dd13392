/*
 * Implements the scalar helpers for interpolation, angles, smoothing and rounding. Repeat carries
 * the wrapping, with PingPong, LerpAngle and DeltaAngle built on it, and Clamp01 limits the
 * interpolation factors. The conversions to int round first and then pass through Saturate.
 * Nothing is kept between calls; SmoothDamp's velocity belongs to the caller.
 */
#include "platform/math/mathf.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace pw::Mathf {

bool Approximately(float a, float b) {
    // The Epsilon term lets 0 equal 0: the relative part is then 0, and the strict comparison
    // would fail.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
}

float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    // More than half a turn forward is shorter backward: from 10 to 350 the wrapped delta is 340,
    // which becomes -20.
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta) {
    // A negative maxDelta never passes this test, so the step below goes away from the target:
    // from 5 towards 10 by -2 gives 3.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    // Returns target itself, not current + delta, which can be a full turn off: from 350 to 10
    // that would be 370.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Repeat(float t, float length) {
    // Written as a negation so that a NaN length also gives 0.
    if (!(length > 0.0f)) return 0.0f;
    // floor, unlike truncation, wraps negatives upwards: -30 with length 360 gives -30 + 360 =
    // 330.
    float r = t - std::floor(t / length) * length;
    // Rounding can land a tiny negative t exactly on length; the range is half-open.
    if (r >= length || r < 0.0f) r = 0.0f;
    return r;
}

float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // Folds the second half back: with length 3, t = 4 gives 3 - 1 = 2.
    return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // 3t^2 - 2t^3 is flat at both ends; t = 0.25 gives about 0.156.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    // The overshoot guard below divides by deltaTime.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Limits the distance the spring sees, which caps the speed. The target is moved to match, and
    // the real one is kept for the overshoot guard.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Both sides agree when the output has reached or passed the real target. Snapping to it also
    // makes the velocity 0.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

float Sign(float f) {
    return f >= 0.0f ? 1.0f : -1.0f;
}

float Round(float f) {
    // For an infinity, f - lower would be NaN.
    if (!std::isfinite(f)) return f;
    float lower = std::floor(f);
    float frac = f - lower;
    if (frac < 0.5f) return lower;
    if (frac > 0.5f) return lower + 1.0f;
    // An exact half goes to the even neighbour: -2.5 has lower = -3, which is odd, so the result
    // is -2.
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

namespace {
int Saturate(float f) {
    if (std::isnan(f)) return 0;
    // A cast outside the int range is undefined. The upper bound is 2^31, which a float holds
    // exactly while INT_MAX it does not; -2^31 itself fits, hence the strict test below.
    if (f >= 2147483648.0f) return INT_MAX;
    if (f < -2147483648.0f) return INT_MIN;
    return static_cast<int>(f);
}
}  // namespace

int FloorToInt(float f) {
    return Saturate(std::floor(f));
}
int CeilToInt(float f) {
    return Saturate(std::ceil(f));
}
int RoundToInt(float f) {
    return Saturate(Round(f));
}

}  // namespace pw::Mathf
