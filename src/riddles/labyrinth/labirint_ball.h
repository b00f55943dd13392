#pragma once
// LabirintBall: the rolling-ball labyrinth's ball. Entering any trigger (the goal the level
// lays out) logs "trigger" and raises OnMetaTrigger.
#include "platform/physics/collision.h"
#include "platform/scene/registry.h"

namespace pw {

class LabirintBall : public Component, public CollisionListener {
public:
    SceneEvent<> OnMetaTrigger;

    void OnTriggerEnter(Collider* other) override;

    static void Declare(TypeBuilder<LabirintBall>& t) {
        t.event("OnMetaTrigger", &LabirintBall::OnMetaTrigger);
    }
};

}  // namespace pw
