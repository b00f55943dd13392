#pragma once
// Contact and trigger notifications.
//
// A component hears about the contacts of the colliders on its own object by deriving from
// CollisionListener as well as from Component and overriding what it needs:
//
//   class Zone : public Component, public CollisionListener {
//       void OnTriggerEnter(Collider* other) override { ... }
//   };
//
// Rules (they match what level data has always relied on):
// - Contacts are found in the fixed step, right after the physics world moved, and before
//   the FixedUpdate calls of that step. Enter comes in the first step two colliders touch,
//   Stay in every further step they still touch, Exit in the first step they no longer do.
// - Trigger notifications need a Rigidbody (kinematic is enough) on at least one of the two
//   objects; collision notifications need a non-kinematic Rigidbody on at least one. Two
//   colliders without any Rigidbody never report each other.
// - A pair where either collider is a trigger reports triggers, otherwise collisions.
// - 3D colliders only meet 3D colliders, 2D colliders only 2D ones; both report here.
// - Order within a step: pairs by the creation order of their colliders (lower first); for
//   each pair the object of the older collider hears first; enters and stays of all pairs
//   come before the exits. Listeners on one object hear in component order. Disabled
//   listener components hear too (so that a contact can switch one on).
// - A pair ends without Exit when one of its colliders is disabled or destroyed.
// - `other` and the Collision are valid during the call only; keep a Handle if needed.
#include <vector>

#include "platform/math/vector3.h"

namespace pw {

class Collider;
class Rigidbody;
class GameObject;

struct ContactPoint {
    Vector3 point;   // world, on the other collider's surface
    Vector3 normal;  // world, pointing from the other collider towards this one
    float separation = 0;
};

// What a collision notification tells about the other side.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // its body, if any
    GameObject* gameObject = nullptr;
    Vector3 relativeVelocity;  // other's velocity minus ours
    std::vector<ContactPoint> contacts;
};

class CollisionListener {
public:
    virtual ~CollisionListener() = default;
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    virtual void OnTriggerEnter(Collider* other) {}
    virtual void OnTriggerStay(Collider* other) {}
    virtual void OnTriggerExit(Collider* other) {}
};

}  // namespace pw
