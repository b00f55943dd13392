#pragma once
// One shot on the cabinet's screen: flies a fixed step a frame and ends on what it hits.
#include "platform/physics/collision.h"
#include "platform/scene/field_codec.h"
#include "platform/scene/registry.h"

namespace pw {

class ArcadeObjectType;

class ArcadeSpaceInvadersBullet : public Component, public CollisionListener {
public:
    Vector3 moveVector;
    AssetPath explosionTemplate;
    ArcadeObjectType* objectType = nullptr;
    // How far (in the screen's units) it flies before it is gone, for shots that miss
    // every barrier.
    float maxTravel = 3;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider* other) override;

    static void Declare(TypeBuilder<ArcadeSpaceInvadersBullet>& t);

private:
    void LeaveExplosion();
    void End();
    Vector3 start_;
    bool flying_ = false;
    bool ended_ = false;
};

}  // namespace pw
