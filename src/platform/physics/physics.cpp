/*
 * Forwards calls to the PhysicsWorld service of the running engine, so no state is kept here. Each
 * query looks the world up anew and hands over its filters unchanged; the single-hit and 2D forms
 * are narrowed versions of the same world queries. Layer names are turned into the bit masks those
 * queries take.
 */
#include "platform/physics/physics.h"

#include <string>

#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/layers.h"

namespace pw {

Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}
GameObject* RaycastHit::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}

// Sets one bit per known layer: names on layers 0 and 5 give 1 | 32 = 33. An empty list, or one
// with no known name, gives 0, and a query with mask 0 hits nothing.
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view n : names) {
        const int layer = Layers::NameToLayer(n);
        if (layer < 0) {
            Log::Warning("Unknown layer '" + std::string(n) + "'");
            continue;
        }
        mask |= 1 << layer;
    }
    return mask;
}

int LayerMask::NameToLayer(std::string_view name) {
    return Layers::NameToLayer(name);
}

Vector3 Physics::gravity() {
    return PhysicsWorld::Get().gravity();
}
void Physics::SetGravity(Vector3 g) {
    PhysicsWorld::Get().SetGravity(g);
}
bool Physics::queriesHitTriggers() {
    return PhysicsWorld::Get().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool hit) {
    PhysicsWorld::Get().queriesHitTriggers = hit;
}

bool Physics::Raycast(const Ray& ray, RaycastHit* hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().Raycast(ray, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers, size_t limit) {
    return PhysicsWorld::Get().RaycastAll(ray, maxDistance, layerMask, triggers, limit);
}

// Asks the world for a limit of one, which leaves just the nearest hit after sorting. On a miss
// the caller's hit record stays untouched, and hit may be null when a yes or no is enough.
bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit* hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction triggers) {
    auto hits = PhysicsWorld::Get().SphereCast(ray, radius, maxDistance, layerMask, triggers, 1);
    if (hits.empty()) return false;
    if (hit) *hit = hits.front();
    return true;
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                               int layerMask, QueryTriggerInteraction triggers,
                                               size_t limit) {
    return PhysicsWorld::Get().SphereCast(ray, radius, maxDistance, layerMask, triggers, limit);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().OverlapSphere(center, radius, layerMask, triggers);
}

// The ray is laid in the plane z = 0, where the slabs of 2D colliders lie, and the last argument
// makes the filter accept 2D colliders alone. Triggers follow the global setting because there is
// no parameter for them here.
bool Physics::Raycast2D(Vector2 origin, Vector2 direction, RaycastHit* hit, float maxDistance,
                        int layerMask) {
    return PhysicsWorld::Get().Raycast(Ray({origin.x, origin.y, 0}, {direction.x, direction.y, 0}),
                                       hit, maxDistance, layerMask,
                                       QueryTriggerInteraction::UseGlobal, true);
}

Collider* Physics::OverlapPoint2D(Vector2 point, int layerMask) {
    return PhysicsWorld::Get().OverlapPoint2D(point, layerMask);
}

void Physics::SyncTransforms() {
    PhysicsWorld::Get().SyncTransforms();
}

}  // namespace pw
