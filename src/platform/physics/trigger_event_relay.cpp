#include "platform/physics/trigger_event_relay.h"

#include "platform/scene/game_object.h"

namespace pw {

PW_REGISTER_COMPONENT(TriggerEventRelay)

bool TriggerEventRelay::Counts(Collider* other) const {
    // Contacts reach disabled listeners too; a switched-off relay passes nothing on.
    if (!isActiveAndEnabled() || !other) return false;
    return otherTag.empty() || other->gameObject()->CompareTag(otherTag);
}

void TriggerEventRelay::OnTriggerEnter(Collider* other) {
    if (Counts(other)) OnTriggerEnterEvent.Invoke(other);
}

void TriggerEventRelay::OnTriggerExit(Collider* other) {
    if (Counts(other)) OnTriggerExitEvent.Invoke(other);
}

}  // namespace pw
