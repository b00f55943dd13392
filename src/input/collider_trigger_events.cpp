/*
 * Passes physics contacts on as scene events, in two stages. ColliderTriggerEvents forwards enter,
 * stay and exit unfiltered, with the other collider. DetectLandedPlane receives no contacts
 * itself: its two checks are ops that take a collider, so an event such as those of the first
 * component has to call them.
 */
#include "input/collider_trigger_events.h"

#include "platform/scene/game_object.h"

namespace pw {

void ColliderTriggerEvents::Declare(TypeBuilder<ColliderTriggerEvents>& t) {
    using C = ColliderTriggerEvents;
    t.event("OnZoneEnterEvent", &C::OnZoneEnterEvent)
        .event("OnZoneStayEvent", &C::OnZoneStayEvent)
        .event("OnZoneExitEvent", &C::OnZoneExitEvent);
}

void ColliderTriggerEvents::OnTriggerEnter(Collider* other) {
    OnZoneEnterEvent.Invoke(other);
}
void ColliderTriggerEvents::OnTriggerStay(Collider* other) {
    OnZoneStayEvent.Invoke(other);
}
void ColliderTriggerEvents::OnTriggerExit(Collider* other) {
    OnZoneExitEvent.Invoke(other);
}

void DetectLandedPlane::Declare(TypeBuilder<DetectLandedPlane>& t) {
    using C = DetectLandedPlane;
    t.field("targetPlaneName", &C::targetPlaneName)
        .event("OnCorrectPlaneEnter", &C::OnCorrectPlaneEnter)
        .event("OnCorrectPlaneExit", &C::OnCorrectPlaneExit)
        .op("CheckIfCorrectPlaneEnter", &C::CheckIfCorrectPlaneEnter)
        .op("CheckIfCorrectPlaneExit", &C::CheckIfCorrectPlaneExit)
        .check([](const C& c, CheckReport& r) {
            if (c.targetPlaneName.empty()) r.Error("targetPlaneName is empty");
        });
}

// A null collider is no target. The whole name must match, case included: "Plane" does not match
// "Plane (1)", while two objects sharing the name both match.
bool DetectLandedPlane::IsTarget(const Collider* other) const {
    return other && other->gameObject()->name == targetPlaneName;
}

void DetectLandedPlane::CheckIfCorrectPlaneEnter(Collider* other) {
    if (IsTarget(other)) OnCorrectPlaneEnter.Invoke();
}

// Keeps no record of an earlier enter, so a matching exit is passed on by itself.
void DetectLandedPlane::CheckIfCorrectPlaneExit(Collider* other) {
    if (IsTarget(other)) OnCorrectPlaneExit.Invoke();
}

PW_REGISTER_COMPONENT(ColliderTriggerEvents)
PW_REGISTER_COMPONENT(DetectLandedPlane)

}  // namespace pw
