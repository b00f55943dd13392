/*
 * Turns an object like a dial by comparing the finger's angle around it with the angle at the
 * start of the drag. The first frame of a drag only records the start values; later frames go
 * through ApplyRotation, which computes the target, lets listeners change it and then writes it.
 * Driven axes are computed from the drag's start, so errors do not add up over the frames.
 */
#include "input/drag_rotate_base.h"

#include "input/drag_rotate_rules.h"
#include "platform/input/input.h"
#include "platform/input/selectable.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"

namespace pw {

void DragRotateBase::Declare(TypeBuilder<DragRotateBase>& t) {
    t.field("rotationEnabled", &DragRotateBase::rotationEnabled)
        .field("axisToRotate", &DragRotateBase::axisToRotate)
        .event("onRotationStartEvent", &DragRotateBase::onRotationStartEvent)
        .event("beforeRotationApplyEvent", &DragRotateBase::beforeRotationApplyEvent)
        .event("onRotationEndEvent", &DragRotateBase::onRotationEndEvent)
        .field("Use", &DragRotateBase::Use)
        .op("SetRotationEnabled", &DragRotateBase::SetRotationEnabled)
        .op("RemoveAllFingers", &DragRotateBase::RemoveAllFingers)
        .op("UpdateRequiredSelectable", &DragRotateBase::UpdateRequiredSelectable);
}

void DragRotateBase::Awake() {
    Init();
}

void DragRotateBase::Init() {
    startRotation = dragStartRotation = transform()->rotation();
    Use.UpdateRequiredSelectable(gameObject());
}

// With nothing selected, the earlier required selectable stays.
void DragRotateBase::UpdateRequiredSelectable() {
    for (Selectable* s : Selectable::Instances())
        if (s->isSelected()) Use.requiredSelectable = s;
}

float DragRotateBase::FingerAngle() const {
    Camera* cam = Camera::main();
    if (!cam) return angle;
    const Vector3 p = cam->WorldToViewportPoint(transform()->position());
    const Vector2 pointer = Input::Get().pointerPosition();
    const Vector3 f = cam->ScreenToViewportPoint(Vector3{pointer.x, pointer.y, 0});
    return DragFingerAngle({p.x, p.y}, {f.x, f.y});
}

void DragRotateBase::Update() {
    const std::vector<Finger*> fingers = Use.UpdateAndGetFingers();
    if (!fingers.empty() && rotationEnabled) {
        angle = FingerAngle();
        if (swipeActive) {
            ApplyRotation();
        } else if (!Use.requiredSelectable.empty()) {
            // Raised before the start values are read, so a rotation set by a listener becomes the
            // base of the drag.
            onRotationStartEvent.Invoke();
            oldRotation = transform()->localEulerAngles();
            dragStartRotation = transform()->rotation();
            const Vector3 e = dragStartRotation.eulerAngles();
            // Stored as a sum so that the object does not jump: with a finger angle of 30 and an
            // Euler angle of 50 this is 80, and 80 - 30 gives 50 again. At a finger angle of 40
            // the object goes to 40.
            startAngle = {angle + e.x, angle + e.y, angle + e.z};
            swipeActive = true;
        }
    } else if (swipeActive) {
        swipeActive = false;
        onRotationEndEvent.Invoke();
    }
}

void DragRotateBase::ApplyRotation() {
    const Vector3 current = transform()->eulerAngles();
    Vector3 v;
    // Only a component of exactly 1 is driven; 0, -1 and others keep the current angle.
    for (int c = 0; c < 3; ++c) v[c] = axisToRotate[c] == 1 ? startAngle[c] - angle : current[c];
    newRotationValue = v;
    beforeRotationApplyEvent.Invoke();
    // A listener may have destroyed the object, so this is tested before the transform is touched
    // again.
    if (!gameObject() || destroyRequested()) return;
    transform()->SetEulerAngles(newRotationValue);
}

PW_REGISTER_COMPONENT(DragRotateBase)

}  // namespace pw
