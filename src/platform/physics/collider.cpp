/*
 * Connects collider components to the physics world and describes their shapes to it. Enabling and
 * disabling a collider registers and unregisters it, while each shape() builds a fresh ShapeDesc
 * from the current fields, so a changed field shows up as an unequal descriptor.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"

namespace pw {
namespace {
// Incremented before use, so the first collider gets serial 1.
uint64_t gNextSerial = 0;
}

PW_REGISTER_COMPONENT(Collider)
PW_REGISTER_COMPONENT(BoxCollider)
PW_REGISTER_COMPONENT(SphereCollider)
PW_REGISTER_COMPONENT(CapsuleCollider)
PW_REGISTER_COMPONENT(MeshCollider)
PW_REGISTER_COMPONENT(BoxCollider2D)
PW_REGISTER_COMPONENT(CircleCollider2D)

Collider::Collider() : serial_(++gNextSerial) {}

Rigidbody* Collider::attachedRigidbody() const {
    // Searches this object alone, not its parents, and passes over disabled bodies. Nothing is
    // cached, so the answer follows later enabling or disabling.
    for (auto& c : gameObject()->components())
        if (auto* rb = dynamic_cast<Rigidbody*>(c.get()))
            if (rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

void Collider::OnEnable() {
    PhysicsWorld::Get().ColliderEnabled(this);
}

void Collider::OnDisable() {
    // Find may return null, and then there is nothing to unregister from.
    if (auto* world = PhysicsWorld::Find()) world->ColliderDisabled(this);
}

namespace {
// Fields the kind does not use keep their defaults, so they cannot make two descriptors differ.
ShapeDesc Base(const Collider& c, ShapeDesc::Kind kind) {
    ShapeDesc d;
    d.kind = kind;
    d.center = c.center;
    d.isTrigger = c.isTrigger;
    return d;
}
}  // namespace

ShapeDesc BoxCollider::shape() const {
    ShapeDesc d = Base(*this, ShapeDesc::Kind::Box);
    d.size = size;
    return d;
}

ShapeDesc SphereCollider::shape() const {
    ShapeDesc d = Base(*this, ShapeDesc::Kind::Sphere);
    d.radius = radius;
    return d;
}

ShapeDesc CapsuleCollider::shape() const {
    ShapeDesc d = Base(*this, ShapeDesc::Kind::Capsule);
    d.radius = radius;
    d.height = height;
    d.direction = direction;
    return d;
}

void MeshCollider::SetMesh(std::vector<Vector3> newVertices, std::vector<int> newTriangles) {
    vertices = std::move(newVertices);
    triangles = std::move(newTriangles);
    ++version_;
}

ShapeDesc MeshCollider::shape() const {
    ShapeDesc d = Base(*this, ShapeDesc::Kind::Mesh);
    d.convex = convex;
    // Edits through SetMesh bump the version; size changes are caught too.
    d.meshVersion = (version_ << 40) ^ (vertices.size() << 20) ^ triangles.size();
    return d;
}

ShapeDesc BoxCollider2D::shape() const {
    ShapeDesc d = Base(*this, ShapeDesc::Kind::Box2D);
    d.size = {size.x, size.y, 0};
    // Replaces the center copied by Base, so offset alone places a 2D shape.
    d.center = {offset.x, offset.y, 0};
    return d;
}

ShapeDesc CircleCollider2D::shape() const {
    ShapeDesc d = Base(*this, ShapeDesc::Kind::Circle2D);
    d.radius = radius;
    d.center = {offset.x, offset.y, 0};
    return d;
}

}  // namespace pw
