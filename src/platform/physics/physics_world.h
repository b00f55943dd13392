#pragma once
// The physics world of one engine: Bullet underneath, stepped in FramePhase::FixedStep at
// the engine's fixed step (1/50 s). Colliders and bodies register themselves when enabled;
// game code uses the Physics facade (physics.h) and the components, not this class.
#include <memory>
#include <vector>

#include "platform/math/math.h"
#include "platform/physics/physics.h"
#include "platform/scene/engine.h"

namespace pw {

class Collider;
class Rigidbody;

class PhysicsWorld final : public EngineService {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    // The running engine's world (made on first use).
    static PhysicsWorld& Get();
    // The running engine's world if one exists (no engine or no world: nullptr).
    static PhysicsWorld* Find();

    Vector3 gravity() const;
    void SetGravity(Vector3 g);
    bool queriesHitTriggers = true;

    // Component registration.
    void ColliderEnabled(Collider* c);
    void ColliderDisabled(Collider* c);
    void BodyEnabled(Rigidbody* rb);
    void BodyDisabled(Rigidbody* rb);

    // Brings every Bullet object up to date with its components and transforms.
    void SyncTransforms();
    // One fixed step of dt seconds: sync, simulate, write bodies back, notify contacts.
    void Step(float dt);

    // Queries (see Physics).
    bool Raycast(const Ray& ray, RaycastHit* hit, float maxDistance, int mask,
                 QueryTriggerInteraction q, bool twoD = false);
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int mask,
                                       QueryTriggerInteraction q, size_t limit);
    std::vector<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, int mask,
                                       QueryTriggerInteraction q, size_t limit);
    std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int mask,
                                         QueryTriggerInteraction q);
    Collider* OverlapPoint2D(Vector2 point, int mask);

    // Body access for Rigidbody's operations; builds the body first if needed. nullptr
    // while the body is not in the world (disabled).
    void* NativeBody(Rigidbody* rb);
    // Keeps the transform and the body together after a teleport.
    void BodyMoved(Rigidbody* rb, Vector3 position, Quaternion rotation);
    // A collider's world centre as the world last saw it (tests).
    size_t objectCount() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace pw
