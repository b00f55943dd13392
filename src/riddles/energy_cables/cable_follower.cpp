/*
 * Sends an object along a spline at constant rate, growing it at the start, shrinking it before
 * the end and destroying it on arrival. FollowCable starts the tweens, which change `rate` and the
 * scale, and LateUpdate turns `rate` into a position and rotation. Awake must have run first, as
 * it records the full scale.
 */
#include "riddles/energy_cables/cable_follower.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"

namespace pw {

void CableFollower::Declare(TypeBuilder<CableFollower>& t) {
    t.field("rate", &CableFollower::rate)
        .field("spline", &CableFollower::spline)
        .field("scaleUpDuration", &CableFollower::scaleUpDuration)
        .field("scaleDownDuration", &CableFollower::scaleDownDuration);
}

void CableFollower::Awake() {
    // Read before the scale is zeroed, or there would be no size to grow back to.
    scale = transform()->localScale();
    transform()->SetLocalScale(Vector3::zero());
}

void CableFollower::FollowCable(Spline* s, float duration, bool forward) {
    spline = s;
    Tweens::Kill(this);
    // `rate` counts in nodes: five nodes give a range from 0 to 4.
    const float last = s ? static_cast<float>(std::max(s->nodeCount() - 1, 0)) : 0.0f;
    rate = forward ? 0.0f : last;
    Place();
    GameObject* self = gameObject();
    Tweens::To<float>([this] { return rate; }, [this](float v) { rate = v; }, forward ? last : 0.0f,
                      duration)
        .SetEase(Ease::Linear)
        .SetId(this)
        .OnComplete([self] { Object::Destroy(self); });
    Transform* t = transform();
    const Vector3 full = scale;
    const float down = scaleDownDuration;
    // Shrinking starts so that it ends as the follower arrives.
    const float hold = std::max(0.0f, duration - scaleUpDuration - scaleDownDuration);
    Tweens::Scale(t, full, scaleUpDuration)
        .SetEase(Ease::Linear)
        .SetId(this)
        .OnComplete([this, t, down, hold] {
            Tweens::Scale(t, Vector3::zero(), down)
                .SetEase(Ease::Linear)
                .SetDelay(hold)
                .SetId(this);
        });
}

void CableFollower::LateUpdate() {
    Place();
}

void CableFollower::Place() {
    const Spline* s = spline.get();
    if (!s || s->nodeCount() == 0) return;
    const SplineSample sample = s->GetSample(rate);
    transform()->SetLocalPosition(sample.position);
    transform()->SetLocalRotation(sample.rotation);
}

PW_REGISTER_COMPONENT(CableFollower)

}  // namespace pw
