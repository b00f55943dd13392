/*
 * Each frame, turns the twist of the filtered fingers into a turn of this object's transform about
 * Axis through the target's position. Update does the work and keeps rotating set while it turns;
 * StopRotating relies on that flag to raise the end event only for a turn that has begun.
 */
#include "input/camera_twist_rotate.h"

#include "input/object_rotator.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"

namespace pw {

void CameraTwistRotate::Declare(TypeBuilder<CameraTwistRotate>& t) {
    t.field("objectToRotateAround", &CameraTwistRotate::objectToRotateAround)
        .field("isDisabled", &CameraTwistRotate::isDisabled)
        .event("OnRotationEndEvent", &CameraTwistRotate::OnRotationEndEvent)
        .field("Use", &CameraTwistRotate::Use)
        .field("Axis", &CameraTwistRotate::Axis)
        .field("ignoreIfAnythingSelected", &CameraTwistRotate::ignoreIfAnythingSelected)
        .op("SetIsDisabled", &CameraTwistRotate::SetIsDisabled)
        .op("StopRotating", &CameraTwistRotate::StopRotating)
        .op("RemoveAllFingers", &CameraTwistRotate::RemoveAllFingers)
        .check([](const CameraTwistRotate& c, CheckReport& r) {
            if (!c.objectToRotateAround) r.Error("needs an objectToRotateAround to turn around");
        });
}

void CameraTwistRotate::Awake() {
    Use.UpdateRequiredSelectable(gameObject());
}

void CameraTwistRotate::StopRotating() {
    if (!rotating) return;
    OnRotationEndEvent.Invoke();
    rotating = false;
}

void CameraTwistRotate::Update() {
    if (isDisabled) return;
    const float a = Input::TwistDegrees(Use.UpdateAndGetFingers());
    Transform* centre = objectToRotateAround.get();
    // A frame without any twist ends the turn, so fingers that pause and go on raise
    // OnRotationEndEvent more than once in one gesture.
    if (a == 0 || (ignoreIfAnythingSelected && AnySelectableSelected()) || !centre) {
        StopRotating();
        return;
    }
    rotating = true;
    // Moves the position along with the orientation, so the distance to the target stays the same.
    transform()->RotateAround(centre->position(), Axis, a);
}

PW_REGISTER_COMPONENT(CameraTwistRotate)

}  // namespace pw
