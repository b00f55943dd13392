/*
 * Maps linear progress to eased progress with one formula per curve. Most families define only
 * their ease-in shape; Out and InOut derive the other two by mirroring it, while a few curves are
 * written out directly. EaseValue picks the formula and keeps no state. It does not clamp t, so
 * callers stay within 0 to 1.
 */
#include "platform/tween/ease.h"

#include <cmath>

namespace pw {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of equal steepness, each shifted to its own low point. They meet at height 1: at
// t = 1/2.75 the first gives 1, and the second gives 0.25 + 0.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InOut(float t, float (*in)(float)) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
float InPow2(float t) {
    return t * t;
}
float InPow3(float t) {
    return t * t * t;
}
float InPow4(float t) {
    return t * t * t * t;
}
float InPow5(float t) {
    return t * t * t * t * t;
}
float InSineF(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float InExpoF(float t) {
    // The power alone would give about 0.001 at 0, so the start is pinned.
    return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
}
float InCircF(float t) {
    // The max keeps a t slightly above 1 from taking the root of a negative number.
    return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
}
float InBackF(float t) {
    // Dips below zero before rising: at t = 0.5 the result is about -0.088.
    return (kBack + 1) * t * t * t - kBack * t * t;
}
float InElasticF(float t) {
    // The formula gives about -0.0005 at 0, so the ends are returned exactly.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}
float InBounceF(float t) {
    return 1 - OutBounce(1 - t);
}
// Turns the curve half a turn around its middle, so a slow start becomes a slow finish.
float Out(float t, float (*in)(float)) {
    return 1 - in(1 - t);
}
}  // namespace

float EaseValue(Ease ease, float t) {
    switch (ease) {
        case Ease::Unset:
            // Ends after one extra call as long as kDefaultEase is not Unset itself.
            return EaseValue(kDefaultEase, t);
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return InSineF(t);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return InPow2(t);
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return InOut(t, InPow2);
        case Ease::InCubic:
            return InPow3(t);
        case Ease::OutCubic:
            return Out(t, InPow3);
        case Ease::InOutCubic:
            return InOut(t, InPow3);
        case Ease::InQuart:
            return InPow4(t);
        case Ease::OutQuart:
            return Out(t, InPow4);
        case Ease::InOutQuart:
            return InOut(t, InPow4);
        case Ease::InQuint:
            return InPow5(t);
        case Ease::OutQuint:
            return Out(t, InPow5);
        case Ease::InOutQuint:
            return InOut(t, InPow5);
        case Ease::InExpo:
            return InExpoF(t);
        case Ease::OutExpo:
            // Without the test the curve would stop near 0.999.
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
            return InOut(t, InExpoF);
        case Ease::InCirc:
            return InCircF(t);
        case Ease::OutCirc:
            return Out(t, InCircF);
        case Ease::InOutCirc:
            return InOut(t, InCircF);
        case Ease::InElastic:
            return InElasticF(t);
        case Ease::OutElastic:
            return Out(t, InElasticF);
        case Ease::InOutElastic:
            return InOut(t, InElasticF);
        case Ease::InBack:
            return InBackF(t);
        case Ease::OutBack:
            return Out(t, InBackF);
        case Ease::InOutBack: {
            // The usual in-out back uses a larger overshoot than the one-sided curves.
            if (t < 0.5f)
                return (std::pow(2 * t, 2.0f) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2;
            // Both halves give 0.5 at t = 0.5, so the curve has no jump there.
            return (std::pow(2 * t - 2, 2.0f) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) /
                   2;
        }
        case Ease::InBounce:
            return InBounceF(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, InBounceF);
    }
    // Reached only by a value outside the enum, which then runs linearly.
    return t;
}

}  // namespace pw
