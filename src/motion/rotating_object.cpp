/*
 * Turns an object by a set rotation per call. RotateDegrees starts a delayed, eased tween and
 * raises events at the call, the start and the end, while RotateDegreesFast applies the turn at
 * once. Both are ignored while blockNext is set, and OnDestroy kills the tweens because their
 * callbacks point back at this component.
 */
#include "motion/rotating_object.h"

#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"

namespace pw {

void RotatingObject::Declare(TypeBuilder<RotatingObject>& t) {
    using C = RotatingObject;
    t.field("blockNext", &C::blockNext)
        .field("rotation", &C::rotation)
        .field("rotationDelay", &C::rotationDelay)
        .field("rotationTime", &C::rotationTime)
        .field("rotateEaseType", &C::rotateEaseType)
        .event("OnRotationCalled", &C::OnRotationCalled)
        .event("OnRotationStarted", &C::OnRotationStarted)
        .event("OnRotationCompleted", &C::OnRotationCompleted)
        .op("RotateDegrees", &C::RotateDegrees)
        .op("RotateDegreesFast", &C::RotateDegreesFast)
        .op("SetBlockNext", &C::SetBlockNext);
}

void RotatingObject::RotateDegrees() {
    // Looked at only when a call comes in: setting blockNext during a turn lets that turn finish.
    if (blockNext) return;
    OnRotationCalled.Invoke();
    // The end is taken now: a call during a turn adds to where the turn has got to.
    const Quaternion end = transform()->localRotation() * Quaternion::Euler(rotation);
    Tweens::LocalRotateQuaternion(transform(), end, rotationTime)
        .SetDelay(rotationDelay)
        .SetEase(rotateEaseType)
        .SetId(this)
        .OnStart([this] { OnRotationStarted.Invoke(); })
        .OnComplete([this] { OnRotationCompleted.Invoke(); });
}

void RotatingObject::RotateDegreesFast() {
    if (blockNext) return;
    // Multiplying on the right turns about the object's own axes as they stand now. With 90
    // degrees about y, two calls add up to a half turn.
    transform()->SetLocalRotation(transform()->localRotation() * Quaternion::Euler(rotation));
    // The only event of an instant turn; OnRotationCalled and OnRotationStarted belong to the
    // animated one.
    OnRotationCompleted.Invoke();
}

void RotatingObject::OnDestroy() {
    Tweens::Kill(TweenId(this));
    Tweens::KillTarget(this);
}

PW_REGISTER_COMPONENT(RotatingObject)

}  // namespace pw
