#pragma once
// RotateCameraOnTrigger: relays a dragged object's entering and leaving of the left and
// right side zones, while that object is selected.
#include "platform/input/selectable.h"
#include "platform/physics/collider.h"
#include "platform/scene/registry.h"

namespace pw {

class RotateCameraOnTrigger : public Component {
public:
    SceneEvent<> OnZoneEnterRotateRightEvent;
    SceneEvent<> OnZoneExitRotateRightEvent;
    SceneEvent<> OnZoneEnterRotateLeftEvent;
    SceneEvent<> OnZoneExitRotateLeftEvent;
    Handle<Selectable> requiredSelectable;

    void RotateCameraOnRightTriggerEnter(Collider* other) {
        Relay(other, OnZoneEnterRotateRightEvent);
    }
    void RotateCameraOnRightTriggerExit(Collider* other) {
        Relay(other, OnZoneExitRotateRightEvent);
    }
    void RotateCameraOnLeftTriggerEnter(Collider* other) {
        Relay(other, OnZoneEnterRotateLeftEvent);
    }
    void RotateCameraOnLeftTriggerExit(Collider* other) { Relay(other, OnZoneExitRotateLeftEvent); }

    static void Declare(TypeBuilder<RotateCameraOnTrigger>& t);

private:
    void Relay(Collider* other, SceneEvent<>& event);
};

}  // namespace pw
