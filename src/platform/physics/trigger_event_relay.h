#pragma once
// Passes the trigger contacts of the colliders on its object on as scene events with the
// other collider, so scene data can bind a slot's trigger to a riddle's operations.
#include <string>

#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/scene/registry.h"

namespace pw {

class TriggerEventRelay : public Component, public CollisionListener {
public:
    // Only colliders whose object carries this tag count ("" counts every collider).
    std::string otherTag;
    SceneEvent<Collider*> OnTriggerEnterEvent;
    SceneEvent<Collider*> OnTriggerExitEvent;

    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;

    static void Declare(TypeBuilder<TriggerEventRelay>& t) {
        t.field("otherTag", &TriggerEventRelay::otherTag)
            .event("OnTriggerEnterEvent", &TriggerEventRelay::OnTriggerEnterEvent)
            .event("OnTriggerExitEvent", &TriggerEventRelay::OnTriggerExitEvent);
    }

private:
    bool Counts(Collider* other) const;
};

}  // namespace pw
