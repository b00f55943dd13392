/*
 * Computes the offsets of punch and shake motions: a punch is a damped sine evaluated directly, a
 * shake is a list of random keyframes drawn once and then read back by progress.
 */
#include "platform/tween/punch_shake.h"

#include <algorithm>
#include <cmath>

#include "platform/device/random.h"

namespace pw {

float PunchFactor(float t, int vibrato, float elasticity) {
    if (t <= 0 || t >= 1) return 0;
    const int n = std::max(1, vibrato);
    // With n = 2 and t = 0.75 the sine is -1; an elasticity of 0.5 halves it and the decay gives
    // -0.5 * 0.25 = -0.125.
    float s = std::sin(Mathf::PI * static_cast<float>(n) * t);
    if (s < 0) s *= std::clamp(elasticity, 0.0f, 1.0f);
    return s * (1 - t);
}

namespace {
Vector3 RandomUnit() {
    for (int i = 0; i < 16; ++i) {
        Vector3 v{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f),
                  Random::Range(-1.0f, 1.0f)};
        // Rejecting points outside the unit ball keeps directions from favouring the cube's
        // corners; near-zero vectors have no reliable direction.
        if (v.sqrMagnitude() > 1e-4f && v.sqrMagnitude() <= 1) return v.normalized();
    }
    return Vector3::right();
}
}  // namespace

std::vector<Vector3> ShakeOffsets(int count, Vector3 strength, float randomness, bool fadeOut) {
    count = std::max(2, count);
    std::vector<Vector3> out;
    out.reserve(count);
    Vector3 dir = RandomUnit();
    for (int i = 0; i < count - 1; ++i) {
        if (i > 0) {
            // Roughly back the other way, turned by a random amount.
            const float turn = Random::Range(0.0f, std::max(0.0f, randomness)) * Mathf::Deg2Rad;
            Vector3 side = Vector3::ProjectOnPlane(RandomUnit(), dir).normalized();
            if (side.sqrMagnitude() < 0.5f) side = Vector3::Cross(dir, Vector3::up()).normalized();
            dir = (-dir * std::cos(turn) + side * std::sin(turn)).normalized();
        }
        // For count = 5 the factors are 1, 0.75, 0.5 and 0.25; the zero keyframe follows the loop.
        const float fade =
            fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count - 1) : 1.0f;
        out.push_back(Vector3::Scale(dir, strength) * fade);
    }
    out.push_back(Vector3::zero());
    return out;
}

Vector3 ShakeOffsetAt(const std::vector<Vector3>& offsets, float t) {
    if (offsets.empty() || t <= 0) return Vector3::zero();
    if (t >= 1) return offsets.back();
    const float f = t * static_cast<float>(offsets.size());
    // With 4 offsets and t = 0.375, f is 1.5: halfway from offsets[0] to offsets[1].
    const int i = std::min(static_cast<int>(f), static_cast<int>(offsets.size()) - 1);
    const Vector3 from = i == 0 ? Vector3::zero() : offsets[i - 1];
    return Vector3::LerpUnclamped(from, offsets[i], f - static_cast<float>(i));
}

}  // namespace pw
