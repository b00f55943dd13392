#pragma once
// MoveObjectAroundSphereInput: the object flies over a sphere's surface to the point under
// the finger, its child facing outwards and its marker turned along the finger's movement.
#include "platform/input/finger_filter.h"
#include "platform/physics/physics.h"
#include "platform/scene/registry.h"
#include "platform/tween/tweens.h"

namespace pw {

class MoveObjectAroundSphereInput : public Component {
public:
    Handle<Transform> lookAtTarget;  // kept for scene data; not used
    Handle<Transform> childTransform;
    Handle<Transform> moveDirectionTransform;
    float moveSnapDuration = 0.2f;
    float rotationSnapSpeed = 0.2f;  // seconds
    float flightHeight = 1;          // sphere radius
    Vector2 oldMousePosition;
    RaycastHit hit, lastHit;
    FingerFilter Use;
    int requiredFingerCount = 0;  // kept for scene data; not used

    void AddFinger(Finger* f) { Use.AddFinger(f); }
    void RemoveFinger(Finger* f) { Use.RemoveFinger(f); }
    void RemoveAllFingers() { Use.RemoveAllFingers(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    static void Declare(TypeBuilder<MoveObjectAroundSphereInput>& t);

private:
    void Restart(Tween& slot, Tween next);
    Tween move_, face_, heading_;
};

}  // namespace pw
