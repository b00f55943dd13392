#pragma once
// Colliders: the shapes the physics world knows, following their objects' transforms.
//
// Scene data: every collider has "isTrigger" and "center" (local offset); BoxCollider
// "size"; SphereCollider "radius"; CapsuleCollider "radius", "height" (end to end) and
// "direction" (0 = x, 1 = y, 2 = z); MeshCollider "vertices", "triangles" (three indices
// per face) and "convex"; BoxCollider2D "size" and "offset"; CircleCollider2D "radius" and
// "offset". Shapes scale with the object's world scale (spheres and capsules by the largest
// relevant axis). 2D colliders live in the z = 0 plane whatever their object's z, and only
// meet other 2D colliders. Changing a field takes effect at the next physics update.
#include <cstdint>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace pw {

class Rigidbody;

// What a collider's shape is, in its object's local units (before scaling).
struct ShapeDesc {
    enum class Kind { Box, Sphere, Capsule, Mesh, Box2D, Circle2D };
    Kind kind = Kind::Box;
    Vector3 size;         // box
    float radius = 0;     // sphere, capsule, circle
    float height = 0;     // capsule
    int direction = 1;    // capsule axis
    bool convex = false;  // mesh
    uint64_t meshVersion = 0;
    Vector3 center;
    bool isTrigger = false;
    bool operator==(const ShapeDesc&) const = default;
};

class Collider : public Component {
public:
    bool isTrigger = false;
    Vector3 center;

    static void Declare(TypeBuilder<Collider>& t) {
        t.field("isTrigger", &Collider::isTrigger).field("center", &Collider::center);
    }

    // The Rigidbody on the same object, if enabled.
    Rigidbody* attachedRigidbody() const;
    bool is2D() const {
        return shape().kind == ShapeDesc::Kind::Box2D || shape().kind == ShapeDesc::Kind::Circle2D;
    }
    virtual ShapeDesc shape() const = 0;
    // Order of creation; contact notifications are ordered by it.
    uint64_t serial() const { return serial_; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider();

private:
    uint64_t serial_;
};

class BoxCollider : public Collider {
public:
    Vector3 size = Vector3::one();
    static void Declare(TypeBuilder<BoxCollider>& t) {
        t.base<Collider>().field("size", &BoxCollider::size);
    }
    ShapeDesc shape() const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    static void Declare(TypeBuilder<SphereCollider>& t) {
        t.base<Collider>().field("radius", &SphereCollider::radius);
    }
    ShapeDesc shape() const override;
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
    static void Declare(TypeBuilder<CapsuleCollider>& t) {
        t.base<Collider>()
            .field("radius", &CapsuleCollider::radius)
            .field("height", &CapsuleCollider::height)
            .field("direction", &CapsuleCollider::direction);
    }
    ShapeDesc shape() const override;
};

// A triangle mesh (static objects), or its convex hull when convex (needed on moving bodies).
class MeshCollider : public Collider {
public:
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    bool convex = false;
    static void Declare(TypeBuilder<MeshCollider>& t) {
        t.base<Collider>()
            .field("vertices", &MeshCollider::vertices)
            .field("triangles", &MeshCollider::triangles)
            .field("convex", &MeshCollider::convex);
    }
    // Replaces the mesh from code (scene data sets the fields directly).
    void SetMesh(std::vector<Vector3> newVertices, std::vector<int> newTriangles);
    ShapeDesc shape() const override;

private:
    uint64_t version_ = 0;
};

class BoxCollider2D : public Collider {
public:
    Vector2 size = Vector2::one();
    Vector2 offset;
    static void Declare(TypeBuilder<BoxCollider2D>& t) {
        t.base<Collider>()
            .field("size", &BoxCollider2D::size)
            .field("offset", &BoxCollider2D::offset);
    }
    ShapeDesc shape() const override;
};

class CircleCollider2D : public Collider {
public:
    float radius = 0.5f;
    Vector2 offset;
    static void Declare(TypeBuilder<CircleCollider2D>& t) {
        t.base<Collider>()
            .field("radius", &CircleCollider2D::radius)
            .field("offset", &CircleCollider2D::offset);
    }
    ShapeDesc shape() const override;
};

}  // namespace pw
