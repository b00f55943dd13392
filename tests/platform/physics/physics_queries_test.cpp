/*
 * Checks ray, sphere and point queries against colliders placed in a small scene. Each test
 * creates objects, adds colliders and asks the static Physics functions, so what matters is which
 * object is hit first, at what distance, and which filters apply. Queries can run straight after a
 * collider is added, enabled or disabled, while the tests let a frame pass or call SyncTransforms
 * after moving an active object. The last test builds its objects from JSON scene text and then
 * queries them the same way.
 */
#include <gtest/gtest.h>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene_loader.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

using PhysicsQueries = EngineTest;

// Sets position and layer first; callers add the collider to the returned object afterwards.
GameObject* Make(const char* name, Vector3 at, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->layer = layer;
    return go;
}

// A ray from z = -10 along +z towards each shape, placed at z = 5.
TEST_F(PhysicsQueries, RayHitsEachShapeAtItsSurface) {
    struct Case {
        const char* name;
        // Adds and shapes the collider on an object that is already in place.
        std::function<void(GameObject*)> add;
        float distance;  // from z = -10
        Vector3 normal;
    };
    const std::vector<Case> cases = {
        {"box",
         [](GameObject* g) {
             // The front face is half the depth before z = 5, at 4, which is 14 from the start of
             // the ray.
             g->AddComponent<BoxCollider>()->size = {2, 2, 2};
         },
         14,
         {0, 0, -1}},
        {"scaled box",
         [](GameObject* g) {
             g->AddComponent<BoxCollider>();
             // The scale multiplies the default depth of 1, so the face is 2 in front of the
             // centre, at z = 3.
             g->transform()->SetLocalScale({1, 1, 4});
         },
         13,
         {0, 0, -1}},
        {"box centre",
         [](GameObject* g) {
             auto* b = g->AddComponent<BoxCollider>();
             // The centre offset moves the box to z = 6 and its face to 5.5.
             b->center = {0, 0, 1};
         },
         15.5f,
         {0, 0, -1}},
        {"sphere",
         [](GameObject* g) { g->AddComponent<SphereCollider>()->radius = 1.5f; },
         13.5f,
         {0, 0, -1}},
        {"capsule along z",
         [](GameObject* g) {
             auto* c = g->AddComponent<CapsuleCollider>();
             c->direction = 2;
             // Height includes the round ends: half of 4 puts the tip at z = 3, with the radius
             // not added on top.
             c->height = 4;
             c->radius = 0.5f;
         },
         13,
         {0, 0, -1}},
        // Rays across a capsule meet its side, away from the axis's ends.
        {"capsule across the ray",
         [](GameObject* g) {
             auto* c = g->AddComponent<CapsuleCollider>();
             c->direction = 0;
             c->height = 3;
             c->radius = 0.5f;
         },
         14.5f,
         {0, 0, -1}},
        {"capsule turned across the ray",
         [](GameObject* g) {
             auto* c = g->AddComponent<CapsuleCollider>();
             c->height = 3;
             c->radius = 0.5f;
             // Turns the object instead of setting the direction, so the query has to take the
             // rotation into account.
             g->transform()->SetRotation(Quaternion::Euler(0, 0, 90));
         },
         14.5f,
         {0, 0, -1}},
        {"mesh quad",
         [](GameObject* g) {
             auto* m = g->AddComponent<MeshCollider>();
             m->vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
             // The ray goes through the middle of the quad, exactly on the diagonal that both
             // triangles share, so a hit on an edge must count.
             m->triangles = {0, 1, 2, 0, 2, 3};
         },
         15,
         {0, 0, -1}},
    };
    for (const Case& c : cases) {
        // Names the shape in failure messages, as all cases share the same checks.
        SCOPED_TRACE(c.name);
        GameObject* g = Make(c.name, {0, 0, 5});
        c.add(g);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1}), &hit));
        EXPECT_EQ(hit.gameObject(), g);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3);
        EXPECT_NEAR(hit.point.z, -10 + c.distance, 1e-3);
        // Accepts a normal pointing either way along z.
        EXPECT_NEAR(std::fabs(hit.normal.z), 1, 1e-3);
        // Too short a ray, and a ray that passes beside.
        EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1}), nullptr, c.distance - 0.1f));
        // The widest shape reaches 1.5 from the axis, so a ray at x = 5 misses them all.
        EXPECT_FALSE(Physics::Raycast(Ray({5, 0, -10}, {0, 0, 1})));
        // Each shape stands in the same place, so the old one must be gone before the next ray is
        // cast.
        engine.DestroyImmediate(g);
    }
}

// Along the ray come the zone at z = 1, the ignored box at 2, the piece at 3 and the wall at 6.
// Each query filters out some of the nearer ones, and the first object left tells which filter
// worked.
TEST_F(PhysicsQueries, MasksTriggersAndNearestFirst) {
    const int swipeable = Layers::NameToLayer("Swipeable");
    GameObject* zone = Make("Zone", {0, 0, 1});
    zone->AddComponent<BoxCollider>()->isTrigger = true;
    GameObject* piece = Make("Piece", {0, 0, 3}, swipeable);
    piece->AddComponent<SphereCollider>();
    // Layer 2 is left out of the default raycast layers, so this box shows up only when the mask
    // asks for everything.
    GameObject* ignored = Make("Ignored", {0, 0, 2}, 2);
    ignored->AddComponent<BoxCollider>();
    GameObject* wall = Make("Wall", {0, 0, 6});
    wall->AddComponent<BoxCollider>();
    const Ray ray({0, 0, -5}, {0, 0, 1});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, &hit));
    EXPECT_EQ(hit.gameObject(), zone);  // triggers count by default
    ASSERT_TRUE(Physics::Raycast(ray, &hit, Physics::kInfinity, LayerMask::kDefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.gameObject(), piece);
    // The mask keeps layer 0 only, and the trigger zone is on it.
    ASSERT_TRUE(Physics::Raycast(ray, &hit, Physics::kInfinity, LayerMask::GetMask({"Default"})));
    EXPECT_EQ(hit.gameObject(), zone);
    ASSERT_TRUE(
        Physics::Raycast(ray, &hit, Physics::kInfinity,
                         LayerMask::kDefaultRaycastLayers & ~LayerMask::GetMask({"Swipeable"}),
                         QueryTriggerInteraction::Ignore));
    // Without the trigger, the piece's layer and layer 2, the wall is the only object left.
    EXPECT_EQ(hit.gameObject(), wall);
    ASSERT_TRUE(Physics::Raycast(ray, &hit, Physics::kInfinity, LayerMask::kEverything,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.gameObject(), ignored);

    // Changes the default for queries that do not say how to treat triggers.
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast(ray, &hit));
    EXPECT_EQ(hit.gameObject(), piece);
    // The setting is global; the RaycastAll below expects the zone again.
    Physics::SetQueriesHitTriggers(true);

    // The objects were created in a different order from their distances, so this result shows
    // sorting by distance.
    auto all = Physics::RaycastAll(ray, Physics::kInfinity, LayerMask::kEverything);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].gameObject(), zone);
    EXPECT_EQ(all[1].gameObject(), ignored);
    EXPECT_EQ(all[2].gameObject(), piece);
    EXPECT_EQ(all[3].gameObject(), wall);
    auto two = Physics::RaycastAll(ray, Physics::kInfinity, LayerMask::kEverything,
                                   QueryTriggerInteraction::Ignore, 2);
    // The limit keeps the nearest two and drops the wall.
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].gameObject(), ignored);
    EXPECT_EQ(two[1].gameObject(), piece);
}

// Ball and box each stop 0.3 short of the ray, on opposite sides. A swept radius of 0.5 reaches
// both, while 0.1 reaches neither.
TEST_F(PhysicsQueries, SphereCastFindsWhatARayMisses) {
    GameObject* ball = Make("Ball", {0.8f, 0, 5});
    ball->AddComponent<SphereCollider>()->radius = 0.5f;
    GameObject* box = Make("Box", {-0.8f, 0, 8});
    box->AddComponent<BoxCollider>()->size = {1, 1, 1};
    box->AddComponent<Rigidbody>()->isKinematic = true;
    const Ray ray({0, 0, 0}, {0, 0, 1});
    EXPECT_FALSE(Physics::Raycast(ray));
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(ray, 0.5f, &hit));
    EXPECT_EQ(hit.gameObject(), ball);
    // Touches the ball where the centres are 1 apart: z = 5 - sqrt(1 - 0.64) = 4.4.
    EXPECT_NEAR(hit.distance, 4.4f, 2e-2);
    auto all = Physics::SphereCastAll(ray, 0.5f);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].gameObject(), box);
    EXPECT_EQ(all[1].rigidbody, box->GetComponent<Rigidbody>());
    // The limit of 3 ends the sweep before the contact at 4.4.
    EXPECT_FALSE(Physics::SphereCast(ray, 0.5f, nullptr, 3));
    EXPECT_FALSE(Physics::SphereCast(ray, 0.1f));
    // Something the sphere starts inside is not hit.
    EXPECT_FALSE(Physics::SphereCast(Ray({0.8f, 0, 5}, {0, 1, 0}), 0.2f));
    // The centres are 0.6 apart and the radii add up to 0.7, so the sphere touches the ball; the
    // box begins only at z = 7.5.
    EXPECT_EQ(Physics::OverlapSphere({0.8f, 0, 5.6f}, 0.2f),
              std::vector<Collider*>{ball->GetComponent<Collider>()});
}

TEST_F(PhysicsQueries, CollidersFollowTransformsAndEnabledState) {
    GameObject* g = Make("Mover", {0, 0, 5});
    auto* box = g->AddComponent<BoxCollider>();
    const Ray ray({3, 0, 0}, {0, 0, 1});
    EXPECT_FALSE(Physics::Raycast(ray));
    g->transform()->SetPosition({3, 0, 5});
    Frames(1);  // the world catches up in the frame
    EXPECT_TRUE(Physics::Raycast(ray));
    // Switching a collider off or on takes effect in the next query, with no frame in between.
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(ray));
    box->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(ray));
    box->size = {0.1f, 0.1f, 0.1f};
    // At width 0.1 the box spans 3.15 to 3.25 and misses the ray at x = 3. With the old width of 1
    // it would still be hit, so the check covers the new size as well as the move.
    g->transform()->SetPosition({3.2f, 0, 5});
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::Raycast(ray));
    g->SetActive(false);
    // Moved while inactive; activation then has to pick up the new position, as no sync follows.
    g->transform()->SetPosition({3, 0, 5});
    EXPECT_FALSE(Physics::Raycast(ray));
    g->SetActive(true);
    EXPECT_TRUE(Physics::Raycast(ray));
}

TEST_F(PhysicsQueries, TwoDimensionalCollidersOnlyAnswerTwoDimensionalQueries) {
    GameObject* tile = Make("Tile", {2, 1, 7});  // z does not matter in 2D
    tile->AddComponent<BoxCollider2D>()->size = {1, 1};
    GameObject* coin = Make("Coin", {-2, 1, 0});
    coin->AddComponent<CircleCollider2D>()->radius = 0.5f;
    EXPECT_FALSE(Physics::Raycast(Ray({2, 1, -10}, {0, 0, 1})));
    // Both offsets of 0.4 are within the half size of 0.5.
    EXPECT_EQ(Physics::OverlapPoint2D({2.4f, 1.4f}), tile->GetComponent<Collider>());
    EXPECT_EQ(Physics::OverlapPoint2D({-2.3f, 1.3f}), coin->GetComponent<Collider>());
    // The point is 0.64 from the centre, outside the radius of 0.5 but inside the square around
    // the circle.
    EXPECT_EQ(Physics::OverlapPoint2D({-2.45f, 1.45f}), nullptr);  // outside the circle
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast2D({0, 1}, {1, 0}, &hit));
    EXPECT_EQ(hit.gameObject(), tile);
    // The tile's left edge is at 2 - 0.5 = 1.5.
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3);
}

// Constraints are given as a list of names that combine into flags, or as a single name. An
// unknown name is reported with the scene path and the place in the JSON, and the rest of the
// scene still loads.
TEST_F(PhysicsQueries, SceneDataSetsColliderAndBodyFields) {
    auto r = SceneLoader::FromText("scenes/P.json", R"({ "name": "P", "objects": [
      { "name": "Pad", "components": [
        { "type": "BoxCollider", "size": [1, 0.1, 1], "center": [0, 1, 0], "isTrigger": true },
        { "type": "Rigidbody", "mass": 2, "useGravity": false, "isKinematic": true,
          "constraints": ["FreezePositionZ", "FreezeRotationX"] } ] },
      { "name": "Bad", "components": [ { "type": "Rigidbody", "constraints": "FreezeSideways" } ] } ] })",
                                   1);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(
        r.errors[0].text(),
        "scenes/P.json: /objects/1/components/0/constraints: unknown constraint 'FreezeSideways'");
    // The engine takes over the scene first and activates it second; objects are looked up after
    // that.
    Scene* s = engine.AdoptScene(std::move(r.scene));
    engine.ActivateScene(s);
    GameObject* pad = s->FindByPath("Pad");
    auto* box = pad->GetComponent<BoxCollider>();
    EXPECT_EQ(box->size, (Vector3{1, 0.1f, 1}));
    EXPECT_EQ(box->center, (Vector3{0, 1, 0}));
    EXPECT_TRUE(box->isTrigger);
    auto* rb = pad->GetComponent<Rigidbody>();
    EXPECT_EQ(rb->mass, 2);
    EXPECT_FALSE(rb->useGravity);
    EXPECT_EQ(rb->constraints,
              RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX);
    // The collider comes before the body in the data and must still find it.
    EXPECT_EQ(box->attachedRigidbody(), rb);
    RaycastHit hit;
    // The ray at y = 1 meets the thin pad only if its centre offset was read: the box spans 0.95
    // to 1.05. It is a trigger, which queries count by default.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 1, -3}, {0, 0, 1}), &hit));
    EXPECT_EQ(hit.rigidbody, rb);
}

}  // namespace
}  // namespace pw
