#pragma once
// Zone contacts as scene events: ColliderTriggerEvents relays its object's trigger contacts
// with the other collider; DetectLandedPlane passes on those of one named object.
#include <string>

#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/scene/registry.h"

namespace pw {

// A scene event carrying the other collider.
using ColliderEvent = SceneEvent<Collider*>;

class ColliderTriggerEvents : public Component, public CollisionListener {
public:
    ColliderEvent OnZoneEnterEvent, OnZoneStayEvent, OnZoneExitEvent;

    void OnTriggerEnter(Collider* other) override;
    void OnTriggerStay(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
    static void Declare(TypeBuilder<ColliderTriggerEvents>& t);
};

class DetectLandedPlane : public Component {
public:
    std::string targetPlaneName;
    SceneEvent<> OnCorrectPlaneEnter, OnCorrectPlaneExit;

    void CheckIfCorrectPlaneEnter(Collider* other);
    void CheckIfCorrectPlaneExit(Collider* other);
    static void Declare(TypeBuilder<DetectLandedPlane>& t);

private:
    bool IsTarget(const Collider* other) const;
};

}  // namespace pw
