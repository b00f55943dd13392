/*
 * Turns an object like a dial in increments: each frame's change of the finger angle, filtered by
 * axisToRotate, becomes a rotation in the object's own space. Update keeps the drag state and
 * calls Apply from the first frame on, when the change is still zero. The update event comes after
 * the turn, so its listeners can read the new angle and rotation.
 */
#include "input/drag_rotate_base_quaternion.h"

#include "core/angle_helpers.h"
#include "input/drag_rotate_rules.h"
#include "platform/input/input.h"
#include "platform/input/selectable.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"

namespace pw {

void DragRotateBaseQuaternion::Declare(TypeBuilder<DragRotateBaseQuaternion>& t) {
    t.field("rotationEnabled", &DragRotateBaseQuaternion::rotationEnabled)
        .field("axisToRotate", &DragRotateBaseQuaternion::axisToRotate)
        .event("onRotationStartEvent", &DragRotateBaseQuaternion::onRotationStartEvent)
        .event("onRotationUpdateEvent", &DragRotateBaseQuaternion::onRotationUpdateEvent)
        .event("beforeRotationApplyEvent", &DragRotateBaseQuaternion::beforeRotationApplyEvent)
        .event("onRotationEndEvent", &DragRotateBaseQuaternion::onRotationEndEvent)
        .field("Use", &DragRotateBaseQuaternion::Use)
        .op("SetRotationEnabled", &DragRotateBaseQuaternion::SetRotationEnabled)
        .op("RemoveAllFingers", &DragRotateBaseQuaternion::RemoveAllFingers)
        .op("UpdateRequiredSelectable", &DragRotateBaseQuaternion::UpdateRequiredSelectable);
}

void DragRotateBaseQuaternion::Awake() {
    Use.UpdateRequiredSelectable(gameObject());
}

void DragRotateBaseQuaternion::UpdateRequiredSelectable() {
    for (Selectable* s : Selectable::Instances())
        if (s->isSelected()) Use.requiredSelectable = s;
}

// The filtered fingers only decide whether a drag runs; the angle itself comes from the pointer
// position. Object and pointer are both taken to viewport coordinates so that they can be
// compared.
float DragRotateBaseQuaternion::FingerAngle() const {
    Camera* cam = Camera::main();
    // Without a camera the angle stays as it was, so the object does not turn.
    if (!cam) return angle.x;
    const Vector3 p = cam->WorldToViewportPoint(transform()->position());
    const Vector2 pointer = Input::Get().pointerPosition();
    const Vector3 f = cam->ScreenToViewportPoint(Vector3{pointer.x, pointer.y, 0});
    return DragFingerAngle({p.x, p.y}, {f.x, f.y});
}

void DragRotateBaseQuaternion::Update() {
    const std::vector<Finger*> fingers = Use.UpdateAndGetFingers();
    if (!fingers.empty() && rotationEnabled) {
        const float a = FingerAngle();
        angle = {a, a, a};
        if (!swipeActive) {
            swipeActive = true;
            // Makes the first change zero. Without it, a drag that ended at 20 followed by a touch
            // at 170 would turn the object by 150 at once.
            lastAngle = angle;
            onRotationStartEvent.Invoke();
            // The start listeners may have destroyed the object, and Apply needs its transform.
            if (!gameObject() || destroyRequested()) return;
        }
        Apply();
    } else if (swipeActive) {
        swipeActive = false;
        onRotationEndEvent.Invoke();
    }
}

void DragRotateBaseQuaternion::Apply() {
    // From 30 to 42 the change is 12; with axisToRotate (0, 0, -1) the object turns by -12 about
    // its own z. A jump by a full circle does no harm to the orientation: -358 ends where 2 does.
    const Vector3 d = angle - lastAngle;
    lastAngle = angle;
    const Vector3 e = VectorHelpers::FilterVector(d, axisToRotate);
    beforeRotationApplyEvent.Invoke();
    if (!gameObject() || destroyRequested()) return;
    transform()->Rotate(e, Space::Self);
    onRotationUpdateEvent.Invoke();
}

PW_REGISTER_COMPONENT(DragRotateBaseQuaternion)

}  // namespace pw
