#pragma once
// Physics queries and settings of the running engine's physics world.
//
// Rays and sweeps are limited to kMaxQueryDistance (an "unlimited" cast uses that length).
// Queries see colliders where the last physics update left them: the world catches up with
// moved transforms at every fixed step and before the first query after each frame phase;
// call SyncTransforms() to make it catch up at once. Hit pointers are valid in the current
// frame only; keep Handles beyond that.
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <vector>

#include "platform/math/math.h"
#include "platform/physics/ray.h"

namespace pw {

class Collider;
class Rigidbody;
class Transform;
class GameObject;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // of the collider's object, if any
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Transform* transform() const;
    GameObject* gameObject() const;
};

class LayerMask {
public:
    static constexpr int kEverything = ~0;
    // Everything except layer 2 ("Ignore Raycast").
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);
    // The mask of the named layers; unknown names are skipped with a warning.
    static int GetMask(std::initializer_list<std::string_view> names);
    static int NameToLayer(std::string_view name);
    static constexpr int Of(int layer) { return layer >= 0 && layer < 32 ? 1 << layer : 0; }
};

class Physics {
public:
    static constexpr float kMaxQueryDistance = 10000.0f;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr size_t kNoLimit = std::numeric_limits<size_t>::max();

    static Vector3 gravity();
    static void SetGravity(Vector3 g);
    // Whether queries with UseGlobal hit triggers (default true).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // The nearest hit along the ray, if any.
    static bool Raycast(const Ray& ray, RaycastHit* hit = nullptr, float maxDistance = kInfinity,
                        int layerMask = LayerMask::kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider hit (one entry per collider, its nearest point), nearest first, at most
    // `limit` of them (the nearest ones).
    static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = kInfinity,
        int layerMask = LayerMask::kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
        size_t limit = kNoLimit);
    // A sphere swept along the ray; colliders it already overlaps at the start are not hit.
    static bool SphereCast(const Ray& ray, float radius, RaycastHit* hit = nullptr,
                           float maxDistance = kInfinity,
                           int layerMask = LayerMask::kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> SphereCastAll(
        const Ray& ray, float radius, float maxDistance = kInfinity,
        int layerMask = LayerMask::kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
        size_t limit = kNoLimit);
    // Colliders overlapping a sphere, in creation order.
    static std::vector<Collider*> OverlapSphere(
        Vector3 center, float radius, int layerMask = LayerMask::kEverything,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // 2D colliders: the first collider (nearest along the ray in the plane) hit from origin
    // in direction, and the collider under a point.
    static bool Raycast2D(Vector2 origin, Vector2 direction, RaycastHit* hit = nullptr,
                          float maxDistance = kInfinity,
                          int layerMask = LayerMask::kDefaultRaycastLayers);
    static Collider* OverlapPoint2D(Vector2 point,
                                    int layerMask = LayerMask::kDefaultRaycastLayers);

    static void SyncTransforms();
};

}  // namespace pw
