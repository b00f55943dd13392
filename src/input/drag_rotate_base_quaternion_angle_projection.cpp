/*
 * Makes an object follow a dial driver by listening to it instead of polling. While enabled,
 * Project runs on the driver's update event, passes the change of its angle through LeverTurn and
 * turns this object in its own space. The driver listened to is remembered apart from the public
 * handle, so the listener is removed from the right one even after the handle is reassigned.
 */
#include "input/drag_rotate_base_quaternion_angle_projection.h"

#include <string>

#include "platform/log/log.h"
#include "platform/scene/game_object.h"

namespace pw {

void DragRotateBaseQuaternionAngleProjection::Declare(
    TypeBuilder<DragRotateBaseQuaternionAngleProjection>& t) {
    t.field("dragRotateBaseQuaternion",
            &DragRotateBaseQuaternionAngleProjection::dragRotateBaseQuaternion)
        .field("axisToRotate", &DragRotateBaseQuaternionAngleProjection::axisToRotate)
        .field("leverMultiplier", &DragRotateBaseQuaternionAngleProjection::leverMultiplier)
        .check([](const DragRotateBaseQuaternionAngleProjection& c, CheckReport& r) {
            if (!c.dragRotateBaseQuaternion)
                r.Error("needs a DragRotateBaseQuaternion to follow (dragRotateBaseQuaternion)");
        });
}

void DragRotateBaseQuaternionAngleProjection::Start() {
    // Measures the first change from the driver's present angle and not from zero.
    if (DragRotateBaseQuaternion* d = dragRotateBaseQuaternion.get()) lastAngle = d->angle;
}

void DragRotateBaseQuaternionAngleProjection::OnEnable() {
    DragRotateBaseQuaternion* d = dragRotateBaseQuaternion.get();
    if (!d) {
        // Without its driver the follower has nothing to follow: say so once and stay still.
        if (!warned_)
            Log::Error("DragRotateBaseQuaternionAngleProjection on '" + gameObject()->name +
                       "' has no DragRotateBaseQuaternion to follow");
        warned_ = true;
        return;
    }
    // Drops an earlier registration first, so that no second listener is left behind.
    Unlisten();
    listenedTo_ = d;
    listener_ = d->onRotationUpdateEvent.AddListener([this] { Project(); });
}

void DragRotateBaseQuaternionAngleProjection::OnDisable() {
    Unlisten();
}

void DragRotateBaseQuaternionAngleProjection::Unlisten() {
    // The driver may already be gone; then only the local record is cleared.
    if (DragRotateBaseQuaternion* d = listenedTo_.get(); d && listener_)
        d->onRotationUpdateEvent.RemoveListener(listener_);
    listenedTo_.reset();
    listener_ = 0;
}

void DragRotateBaseQuaternionAngleProjection::Project() {
    DragRotateBaseQuaternion* d = dragRotateBaseQuaternion.get();
    if (!d || !gameObject() || destroyRequested()) return;
    // The driver writes one angle to all three components, so x is enough. After a drag that ended
    // at 20, a new one starting at 170 hands LeverTurn a change of 150.
    const float change = d->angle.x - lastAngle.x;
    lastAngle = d->angle;
    transform()->Rotate(LeverTurn(change, axisToRotate, leverMultiplier), Space::Self);
}

PW_REGISTER_COMPONENT(DragRotateBaseQuaternionAngleProjection)

}  // namespace pw
