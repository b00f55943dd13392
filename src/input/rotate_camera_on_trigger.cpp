/*
 * Filters trigger contacts of the side zones and raises the matching event. The four entry points
 * differ only in the event they hand to Relay, which makes both checks. It keeps no state, so each
 * contact is judged at the moment it arrives.
 */
#include "input/rotate_camera_on_trigger.h"

#include "platform/scene/game_object.h"

namespace pw {

void RotateCameraOnTrigger::Declare(TypeBuilder<RotateCameraOnTrigger>& t) {
    using R = RotateCameraOnTrigger;
    t.event("OnZoneEnterRotateRightEvent", &R::OnZoneEnterRotateRightEvent)
        .event("OnZoneExitRotateRightEvent", &R::OnZoneExitRotateRightEvent)
        .event("OnZoneEnterRotateLeftEvent", &R::OnZoneEnterRotateLeftEvent)
        .event("OnZoneExitRotateLeftEvent", &R::OnZoneExitRotateLeftEvent)
        .field("requiredSelectable", &R::requiredSelectable)
        .op("RotateCameraOnRightTriggerEnter", &R::RotateCameraOnRightTriggerEnter)
        .op("RotateCameraOnRightTriggerExit", &R::RotateCameraOnRightTriggerExit)
        .op("RotateCameraOnLeftTriggerEnter", &R::RotateCameraOnLeftTriggerEnter)
        .op("RotateCameraOnLeftTriggerExit", &R::RotateCameraOnLeftTriggerExit);
}

// The object is recognised by name, so the collider's object and this one must be named alike.
void RotateCameraOnTrigger::Relay(Collider* other, SceneEvent<>& event) {
    // Only the dragged object itself counts, and only while the player holds it.
    if (!other || !other->gameObject() || other->gameObject()->name != gameObject()->name) return;
    const Selectable* s = requiredSelectable.get();
    // An unset requiredSelectable silences all four events.
    if (!s || !s->isSelected()) return;
    event.Invoke();
}

PW_REGISTER_COMPONENT(RotateCameraOnTrigger)

}  // namespace pw
