/*
 * Keeps a Bullet world in step with the game objects. Enabling a collider or body registers it on
 * a per-object record, and its Bullet objects are built later, at the next sync. A step copies
 * poses and settings into Bullet, simulates once, writes dynamic poses back and compares the
 * touching pairs with those of the step before to send notifications. Queries sync first when
 * needSync is set, filter candidates by user index and layer, and turn hits into collider results.
 * Bullet holds raw pointers into the records, so an object must leave the world before its record
 * or shapes are freed.
 */
#include "platform/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"

namespace pw {
namespace {

btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

// Broadphase groups: what kind of owner an object has, and which world it lives in.
enum Group : int {
    // Bullet's own default groups take bits 0 to 5, so these start at bit 6. k2D is combined with
    // one of the other three.
    kStatic = 1 << 6,     // a collider without a body
    kKinematic = 1 << 7,  // a kinematic body, or an extra collider on a body's object
    kDynamic = 1 << 8,
    k2D = 1 << 9,
};
// Bits of a collision object's user index, for query filters.
enum Flag : int { kFlagTrigger = 1, kFlag2D = 2 };

// Bullet also keeps manifold points for shapes that are near but still apart, with a positive
// distance. Under this limit a gap of 0.005 counts as touching and one of 0.02 does not.
// NotifyContacts and MakeCollision must share it, or a pair could be reported with an empty
// contact list.
constexpr float kTouchDistance = 0.01f;  // manifold points closer than this touch
constexpr float kHalfDepth2D = 0.5f;     // 2D shapes are slabs around z = 0

// Replaces Bullet's group and mask test, so the mask of -1 given when objects are added plays no
// part. Two kinematic objects may pair up, since a trigger notification needs no dynamic body.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const int ga = a->m_collisionFilterGroup, gb = b->m_collisionFilterGroup;
        // The exclusive or keeps the k2D bit when exactly one side is 2D. A 2D static (64 + 512)
        // against a 3D dynamic (256) gives 832, which contains 512, so the pair is dropped.
        if (((ga ^ gb) & k2D) != 0) return false;
        if ((ga & kStatic) && (gb & kStatic)) return false;
        return true;
    }
};

// The body settings that went into the last Build. SyncObject takes a fresh snapshot and rebuilds
// when the two differ, so a new setting that Build reads has to be added here, in the comparison
// and in Snapshot, or changes to it go unnoticed.
struct BodySnapshot {
    float mass = 0, drag = 0, angularDrag = 0;
    bool useGravity = false, isKinematic = false, planar = false;
    RigidbodyConstraints constraints{};
    Vector3 com;
    bool customCom = false;
    bool operator==(const BodySnapshot& o) const {
        return mass == o.mass && drag == o.drag && angularDrag == o.angularDrag &&
               useGravity == o.useGravity && isKinematic == o.isKinematic && planar == o.planar &&
               constraints == o.constraints && customCom == o.customCom &&
               (!customCom || com == o.com);
    }
};

BodySnapshot Snapshot(const Rigidbody* rb) {
    BodySnapshot s;
    s.mass = rb->mass;
    s.drag = rb->drag;
    s.angularDrag = rb->angularDrag;
    s.useGravity = rb->useGravity;
    s.isKinematic = rb->isKinematic;
    // A 2D body is recognised by its class, so it is planar even when its object has no collider.
    s.planar = dynamic_cast<const Rigidbody2D*>(rb) != nullptr;
    s.constraints = rb->constraints;
    s.customCom = rb->hasCustomCenterOfMass();
    if (s.customCom) s.com = rb->centerOfMass();
    return s;
}

// One collider in Bullet form. Shape, mesh and object live on the heap, so the raw pointers Bullet
// keeps to them stay valid when the parts vector moves its elements.
struct Part {
    Collider* collider = nullptr;
    ShapeDesc desc;
    std::unique_ptr<btCollisionShape> shape;
    // Triangle data that a concave mesh shape reads but does not own; it must live as long as the
    // shape. Empty for other shapes.
    std::unique_ptr<btTriangleMesh> mesh;
    std::unique_ptr<btCollisionObject> object;  // null for the body's own shape
    Vector3 offset;                             // scaled centre in object axes
};

// The record of one game object. Whenever body is set, rb is set too: Place and WriteBack read rb
// on the strength of that without a null check.
struct PhysObject {
    GameObject* go = nullptr;
    Rigidbody* rb = nullptr;           // registered and enabled
    std::vector<Collider*> colliders;  // registered and enabled
    std::vector<Part> parts;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    // The collider whose shape sits inside the body; null when the object has no body or no usable
    // solid collider.
    Collider* bodyCollider = nullptr;
    Vector3 com;  // object-space offset of the body origin
    BodySnapshot snapshot;
    bool dirty = true;
    bool built = false;
    bool planar = false;
    int layer = 0;
    // World pose and scale last taken over from the transform or written to it; SyncObject
    // compares against these to find movement.
    Vector3 pos, scale;
    Quaternion rot;
    // Velocities saved by Teardown and given to the next body, so that a rebuild does not stop a
    // moving object.
    Vector3 keptVelocity, keptAngular;
    bool keepVelocity = false;
};

// Takes the absolute value of each component; no maximum is formed.
Vector3 MaxAbs(Vector3 s) {
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

}  // namespace

struct PhysicsWorld::Impl {
    Engine& engine;
    // Declaration order matters: the dispatcher needs the configuration, and the world needs all
    // four members above it. Destruction runs the other way round, so the world goes before the
    // parts it points to.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter pairFilter;
    Vector3 gravity{0, -9.81f, 0};

    std::vector<std::unique_ptr<PhysObject>> objects;  // in registration order
    std::unordered_map<const GameObject*, PhysObject*> byObject;
    // Set when transforms or registrations may have changed since the last SyncAll; queries test
    // it through SyncIfNeeded.
    bool needSync = true;

    struct PairState {
        Handle<Collider> a, b;  // a is the older collider
        bool trigger = false;
    };
    using PairKey = std::pair<uint64_t, uint64_t>;
    // Touching pairs of the last step, sorted by key. Vectors reused from step to step, so
    // that a steady scene allocates nothing.
    std::vector<std::pair<PairKey, PairState>> pairs;
    std::vector<std::pair<PairKey, PairState>> nextPairs;

    explicit Impl(Engine& e) : engine(e) {
        world.setGravity(ToBt(gravity));
        // A step then refreshes bounding boxes of active objects only. Static colliders are put to
        // sleep, so Place has to refresh their boxes itself after moving them.
        world.setForceUpdateAllAabbs(false);
        world.getPairCache()->setOverlapFilterCallback(&pairFilter);
    }
    // Takes the Bullet objects out of the world while it still exists. The members are destroyed
    // after this body has run, records before the world, and the world would otherwise be left
    // with dangling pointers.
    ~Impl() {
        for (auto& o : objects) Teardown(*o);
    }

    // Finds or creates the record of a game object. Records are held by unique_ptr, so the raw
    // pointers in byObject stay good while the vector grows.
    PhysObject& Obtain(GameObject* go) {
        auto it = byObject.find(go);
        if (it != byObject.end()) return *it->second;
        auto owned = std::make_unique<PhysObject>();
        owned->go = go;
        PhysObject* p = owned.get();
        objects.push_back(std::move(owned));
        byObject[go] = p;
        return *p;
    }

    // Drops a record once neither a body nor a collider is registered on it. The reference o is
    // dead after the erase, so callers must not touch it afterwards.
    void Forget(PhysObject& o) {
        if (o.rb || !o.colliders.empty()) return;
        Teardown(o);
        byObject.erase(o.go);
        std::erase_if(objects, [&](const std::unique_ptr<PhysObject>& p) { return p.get() == &o; });
    }

    // Removes the Bullet side of a record and marks it for rebuilding; registrations stay. Objects
    // leave the world first and are freed after that. Calling it twice is harmless: the second
    // time there is no body, so the velocities saved by the first call are not overwritten.
    void Teardown(PhysObject& o) {
        if (o.body) {
            o.keptVelocity = FromBt(o.body->getLinearVelocity());
            o.keptAngular = FromBt(o.body->getAngularVelocity());
            o.keepVelocity = true;
            world.removeRigidBody(o.body.get());
        }
        for (auto& part : o.parts)
            if (part.object) world.removeCollisionObject(part.object.get());
        o.parts.clear();
        o.body.reset();
        o.compound.reset();
        o.bodyCollider = nullptr;
        o.built = false;
        o.dirty = true;
        needSync = true;
    }

    // Shape of a collider at a world scale.
    static std::unique_ptr<btCollisionShape> MakeShape(const ShapeDesc& d, Vector3 scale,
                                                       const MeshCollider* meshSource,
                                                       std::unique_ptr<btTriangleMesh>& meshOut,
                                                       bool needConvex) {
        // Box, sphere, capsule and 2D shapes look the same when mirrored, so negative scales are
        // made positive for them. Meshes use the signed scale below, because mirroring changes
        // them.
        const Vector3 s = MaxAbs(scale);
        switch (d.kind) {
            case ShapeDesc::Kind::Box: {
                Vector3 h = Vector3::Scale(MaxAbs(d.size), s) * 0.5f;
                auto shape = std::make_unique<btBoxShape>(ToBt(h));
                return shape;
            }
            // A Bullet sphere cannot be stretched, so the largest axis scale counts: radius 0.5 at
            // scale (1, 2, 3) becomes 1.5.
            case ShapeDesc::Kind::Sphere:
                return std::make_unique<btSphereShape>(std::fabs(d.radius) *
                                                       std::max({s.x, s.y, s.z}));
            case ShapeDesc::Kind::Capsule: {
                const int axis = std::clamp(d.direction, 0, 2);
                const float along = s[axis];
                const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
                const float r = std::fabs(d.radius) * across;
                // Bullet's capsule height leaves out the two round ends, while the collider's
                // height includes them. Height 2 with radius 0.5 gives a middle part of 1; height
                // 0.8 with the same radius would give -0.2 and is held at 0, which is a sphere.
                const float cyl = std::max(0.0f, std::fabs(d.height) * along - 2 * r);
                if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cyl);
                if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cyl);
                return std::make_unique<btCapsuleShape>(r, cyl);
            }
            case ShapeDesc::Kind::Box2D:
                return std::make_unique<btBoxShape>(btVector3(std::fabs(d.size.x * s.x) * 0.5f,
                                                              std::fabs(d.size.y * s.y) * 0.5f,
                                                              kHalfDepth2D));
            case ShapeDesc::Kind::Circle2D:
                return std::make_unique<btCylinderShapeZ>(
                    btVector3(std::fabs(d.radius) * std::max(s.x, s.y),
                              std::fabs(d.radius) * std::max(s.x, s.y), kHalfDepth2D));
            case ShapeDesc::Kind::Mesh: {
                const auto& v = meshSource->vertices;
                const auto& t = meshSource->triangles;
                // A triangle mesh shape can only serve objects that forces do not move, so a
                // dynamic body gets the convex hull of the vertices instead. The triangles are not
                // read on this path.
                if (d.convex || needConvex) {
                    auto hull = std::make_unique<btConvexHullShape>();
                    for (const Vector3& p : v)
                        hull->addPoint(ToBt(Vector3::Scale(p, scale)), false);
                    hull->recalcLocalAabb();
                    return hull;
                }
                auto mesh = std::make_unique<btTriangleMesh>();
                for (size_t i = 0; i + 2 < t.size(); i += 3) {
                    mesh->addTriangle(ToBt(Vector3::Scale(v[t[i]], scale)),
                                      ToBt(Vector3::Scale(v[t[i + 1]], scale)),
                                      ToBt(Vector3::Scale(v[t[i + 2]], scale)));
                }
                // A mesh without triangles yields no shape, and Build then leaves the collider
                // out.
                if (mesh->getNumTriangles() == 0) return nullptr;
                auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
                // The shape holds only a pointer to the triangles, so ownership goes to the
                // caller, who stores them next to the shape. Moving the unique_ptr does not change
                // the address.
                meshOut = std::move(mesh);
                return shape;
            }
        }
        return nullptr;
    }

    // Checks that each index lies within the vertices and that the indices form whole triangles.
    // MakeShape indexes the vertices without a check, so this has to run first. An empty triangle
    // list passes.
    static bool MeshValid(const MeshCollider* m) {
        for (int i : m->triangles)
            if (i < 0 || static_cast<size_t>(i) >= m->vertices.size()) return false;
        return m->triangles.size() % 3 == 0;
    }

    // Keeps the turn about z and drops the tilt about x and y, so that 2D shapes stay in their
    // plane.
    Quaternion PlanarRotation(Quaternion q) const {
        return Quaternion::Euler(0, 0, q.eulerAngles().z);
    }

    btTransform PartTransform(const PhysObject& o, const Part& p) const {
        Quaternion rot =
            p.desc.kind == ShapeDesc::Kind::Box2D || p.desc.kind == ShapeDesc::Kind::Circle2D
                ? PlanarRotation(o.rot)
                : o.rot;
        // The offset already includes the scale, so only the rotation is applied. An offset of (1,
        // 0, 0) on an object at (5, 0, 0) turned 90 degrees about z lands at (5, 1, 0).
        Vector3 at = o.pos + rot * p.offset;
        if (p.collider->is2D()) at.z = 0;
        return btTransform(ToBt(rot), ToBt(at));
    }

    // Bullet takes a body's origin as its centre of mass, so the body sits at the object's
    // position plus the turned com. With com (0, 1, 0) an unrotated object at (0, 5, 0) has its
    // body at (0, 6, 0). WriteBack undoes this.
    btTransform BodyTransform(const PhysObject& o) const {
        Quaternion rot = o.planar ? PlanarRotation(o.rot) : o.rot;
        Vector3 at = o.pos + rot * o.com;
        if (o.planar) at.z = 0;
        return btTransform(ToBt(rot), ToBt(at));
    }

    void ReadPose(PhysObject& o) {
        Transform* t = o.go->transform();
        o.pos = t->position();
        o.rot = t->rotation();
        o.scale = t->lossyScale();
        o.layer = o.go->layer;
    }

    // Makes the Bullet objects of a record from scratch. At most one collider becomes the shape of
    // the body; the rest become separate collision objects that follow the game object. Without a
    // Rigidbody they are static and the method ends early.
    void Build(PhysObject& o) {
        Teardown(o);
        ReadPose(o);
        o.dirty = false;
        o.built = true;
        // Read after Teardown, which sets the flag if a body was still there. Clearing the flag
        // now means a saved velocity is used once.
        const bool keep = o.keepVelocity;
        o.keepVelocity = false;
        // Colliders in component order.
        std::vector<Collider*> cols;
        // The colliders list is in the order of enabling, which can vary. Walking the components
        // gives a fixed order, so the same collider is picked for the body after a rebuild.
        for (auto& c : o.go->components())
            if (auto* col = dynamic_cast<Collider*>(c.get()))
                if (std::find(o.colliders.begin(), o.colliders.end(), col) != o.colliders.end())
                    cols.push_back(col);
        Rigidbody* rb = o.rb;
        if (rb) {
            // The first solid collider shapes the body. Triggers are passed over because a body
            // built on one would push things; an object with triggers alone gets a body with an
            // empty shape.
            for (Collider* c : cols)
                if (!c->isTrigger) {
                    o.bodyCollider = c;
                    break;
                }
        }
        for (Collider* c : cols) {
            Part part;
            part.collider = c;
            part.desc = c->shape();
            if (part.desc.kind == ShapeDesc::Kind::Mesh &&
                !MeshValid(static_cast<MeshCollider*>(c))) {
                Log::Error("MeshCollider on '" + o.go->name +
                           "' has a triangle index outside its vertices; ignored");
                continue;
            }
            const bool onBody = c == o.bodyCollider;
            const bool needConvex = onBody && !rb->isKinematic;
            if (needConvex && part.desc.kind == ShapeDesc::Kind::Mesh && !part.desc.convex)
                Log::Warning("MeshCollider on '" + o.go->name +
                             "' moves with a body: its convex hull is used");
            part.shape = MakeShape(
                part.desc, o.scale,
                part.desc.kind == ShapeDesc::Kind::Mesh ? static_cast<MeshCollider*>(c) : nullptr,
                part.mesh, needConvex);
            // With no shape to give, the body must not name this collider as its own, since
            // contacts and queries find their collider through that pointer.
            if (!part.shape) {
                if (onBody) o.bodyCollider = nullptr;
                continue;
            }
            part.offset = Vector3::Scale(part.desc.center, o.scale);
            int flags = (part.desc.isTrigger ? kFlagTrigger : 0) | (c->is2D() ? kFlag2D : 0);
            // A collider outside the body gets its own collision object. The user pointer leads
            // back to the collider, user index 1 holds the filter flags and index 2 the layer;
            // QueryFilter relies on all three.
            if (!onBody) {
                part.object = std::make_unique<btCollisionObject>();
                part.object->setCollisionShape(part.shape.get());
                part.object->setUserPointer(c);
                part.object->setUserIndex(flags);
                part.object->setUserIndex2(o.layer);
                int cf = rb ? btCollisionObject::CF_KINEMATIC_OBJECT
                            : btCollisionObject::CF_STATIC_OBJECT;
                // Contacts with a trigger are still found, so they can be reported, but the solver
                // does not act on them.
                if (part.desc.isTrigger) cf |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
                part.object->setCollisionFlags(cf);
                part.object->setWorldTransform(PartTransform(o, part));
                const int group = (rb ? kKinematic : kStatic) | (c->is2D() ? k2D : 0);
                world.addCollisionObject(part.object.get(), group, -1);
                // Bullet skips contact finding when both sides of a pair are inactive. Static
                // colliders sleep, so a kinematic one has to stay awake to be noticed by a static
                // trigger.
                part.object->setActivationState(rb ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
            }
            o.parts.push_back(std::move(part));
        }
        if (!rb) return;
        o.snapshot = Snapshot(rb);
        Part* shapePart = nullptr;
        for (auto& p : o.parts)
            if (p.collider == o.bodyCollider) shapePart = &p;
        o.planar = o.snapshot.planar || (shapePart && shapePart->collider->is2D());
        // A custom centre of mass wins, then the middle of the body's own collider, then the
        // object's origin. It is scaled like the collider offsets so that the two can be
        // subtracted below.
        o.com = rb->hasCustomCenterOfMass() ? Vector3::Scale(rb->centerOfMass(), o.scale)
                : shapePart                 ? shapePart->offset
                                            : Vector3::zero();
        // The compound lets the shape sit away from the centre of mass. With the shape at (0, 1,
        // 0) and com (0, 0.25, 0) the child is placed at (0, 0.75, 0). RayObject counts on there
        // being at most one child.
        o.compound = std::make_unique<btCompoundShape>(false, 1);
        btVector3 inertia(0, 0, 0);
        const bool kinematic = rb->isKinematic;
        // Bullet treats mass 0 as immovable. That is wanted for a kinematic body, while a dynamic
        // one with mass 0 or less is lifted to a tiny positive mass so that it still moves.
        const float mass = kinematic ? 0.0f : std::max(rb->mass, 1e-7f);
        if (shapePart) {
            btTransform child(btQuaternion::getIdentity(), ToBt(shapePart->offset - o.com));
            o.compound->addChildShape(child, shapePart->shape.get());
            if (!kinematic) shapePart->shape->calculateLocalInertia(mass, inertia);
        } else if (!kinematic) {
            // With no shape to derive inertia from, a small value in proportion to the mass is
            // used, because zero inertia would keep the body from turning under torque.
            inertia = btVector3(mass, mass, mass) * 0.1f;
        }
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, o.compound.get(), inertia);
        info.m_startWorldTransform = BodyTransform(o);
        info.m_friction = 0.6f;
        info.m_restitution = 0.0f;
        // Bullet multiplies velocity by (1 - damping) to the power of dt, so this form gives a
        // decay of exp(-drag * dt). Drag 1 becomes a damping of about 0.632, which leaves about 37
        // percent of the speed after one second. Negative drag counts as none.
        info.m_linearDamping = std::clamp(1.0f - std::exp(-std::max(rb->drag, 0.0f)), 0.0f, 1.0f);
        info.m_angularDamping =
            std::clamp(1.0f - std::exp(-std::max(rb->angularDrag, 0.0f)), 0.0f, 1.0f);
        o.body = std::make_unique<btRigidBody>(info);
        btRigidBody& b = *o.body;
        b.setUserPointer(o.bodyCollider);
        int flags = 0;
        // The trigger flag is not needed here, as the collider of a body was chosen for not being
        // a trigger.
        if (o.bodyCollider) flags |= o.bodyCollider->is2D() ? kFlag2D : 0;
        b.setUserIndex(flags);
        b.setUserIndex2(o.layer);
        int group = kDynamic;
        if (kinematic) {
            b.setCollisionFlags(b.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            // A kinematic body has to stay awake, for the reason given for the extra colliders
            // above.
            b.setActivationState(DISABLE_DEACTIVATION);
            group = kKinematic;
        }
        if (o.planar || (o.bodyCollider && o.bodyCollider->is2D())) group |= k2D;
        // Must happen before addRigidBody, which gives the world's gravity to dynamic bodies that
        // lack this flag.
        if (!rb->useGravity) {
            b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            b.setGravity(btVector3(0, 0, 0));
        }
        const RigidbodyConstraints c = rb->constraints;
        using RC = RigidbodyConstraints;
        btVector3 lin(HasFlag(c, RC::FreezePositionX) ? 0 : 1,
                      HasFlag(c, RC::FreezePositionY) ? 0 : 1,
                      HasFlag(c, RC::FreezePositionZ) ? 0 : 1);
        btVector3 ang(HasFlag(c, RC::FreezeRotationX) ? 0 : 1,
                      HasFlag(c, RC::FreezeRotationY) ? 0 : 1,
                      HasFlag(c, RC::FreezeRotationZ) ? 0 : 1);
        // Planar bodies may slide in x and y and turn about z, on top of whatever the constraints
        // already freeze.
        if (o.planar) {
            lin.setZ(0);
            ang.setX(0);
            ang.setY(0);
        }
        b.setLinearFactor(lin);
        b.setAngularFactor(ang);
        world.addRigidBody(&b, group, -1);
        // Kinematic bodies are left out because Bullet works out their velocity from how far they
        // were moved.
        if (keep && !kinematic) {
            b.setLinearVelocity(ToBt(o.keptVelocity));
            b.setAngularVelocity(ToBt(o.keptAngular));
        }
    }

    // Asks each built collider for its current description and compares it with the one its shape
    // came from, so edits to a collider are found without its telling the world.
    bool ShapesChanged(const PhysObject& o) const {
        for (const Part& p : o.parts)
            if (!(p.collider->shape() == p.desc)) return true;
        return false;
    }

    // Brings one record up to date with the least work: a rebuild if scale, a shape or a body
    // setting changed, a new index if just the layer changed, a move if just the pose changed.
    // Scale needs a rebuild because it is worked into the shapes.
    void SyncObject(PhysObject& o) {
        if (o.dirty || !o.built) {
            Build(o);
            return;
        }
        Transform* t = o.go->transform();
        const Vector3 pos = t->position();
        const Quaternion rot = t->rotation();
        const Vector3 scale = t->lossyScale();
        if (!(scale == o.scale) || ShapesChanged(o) || (o.rb && !(Snapshot(o.rb) == o.snapshot))) {
            Build(o);
            return;
        }
        if (o.go->layer != o.layer) {
            o.layer = o.go->layer;
            if (o.body) o.body->setUserIndex2(o.layer);
            for (auto& p : o.parts)
                if (p.object) p.object->setUserIndex2(o.layer);
        }
        // Leaving here matters for more than speed: Place wakes dynamic bodies, so placing an
        // unmoved body at each sync would keep it from falling asleep.
        if (pos == o.pos && rot == o.rot) return;
        o.pos = pos;
        o.rot = rot;
        Place(o);
    }

    // Moves every Bullet object of o to o's cached pose.
    void Place(PhysObject& o) {
        if (o.body) {
            o.body->setWorldTransform(BodyTransform(o));
            // A dynamic body is teleported: both transforms jump together, and it is woken in case
            // it now hangs in the air. A kinematic body keeps its old interpolation transform,
            // from which Bullet derives a velocity in the next step; moved by 0.1 in a step of
            // 0.02 it has speed 5 and can push others.
            if (!o.rb->isKinematic) {
                o.body->setInterpolationWorldTransform(o.body->getWorldTransform());
                o.body->activate(true);
            }
            // Without this the broadphase would keep the old box, and a query made before the next
            // step could miss the object at its new place.
            world.updateSingleAabb(o.body.get());
        }
        for (auto& p : o.parts) {
            if (!p.object) continue;
            p.object->setWorldTransform(PartTransform(o, p));
            world.updateSingleAabb(p.object.get());
        }
    }

    void SyncAll() {
        for (size_t i = 0; i < objects.size(); ++i) SyncObject(*objects[i]);
        needSync = false;
    }

    void SyncIfNeeded() {
        if (needSync) SyncAll();
    }

    // Copies the simulated poses to the transforms. Kinematic bodies are skipped because their
    // transforms lead, and sleeping ones because they did not move.
    void WriteBack() {
        for (auto& op : objects) {
            PhysObject& o = *op;
            if (!o.body || o.rb->isKinematic || !o.body->isActive()) continue;
            const btTransform& wt = o.body->getWorldTransform();
            const Quaternion rot = FromBt(wt.getRotation());
            // Reverses BodyTransform: a body at (0, 6, 0) with com (0, 1, 0) and no rotation puts
            // the object back at (0, 5, 0).
            Vector3 pos = FromBt(wt.getOrigin()) - rot * o.com;
            Transform* t = o.go->transform();
            if (o.planar) {
                pos.z = t->position().z;
                // Keep any tilt of the object about x and y; turn it about z only.
                const Vector3 e = t->eulerAngles();
                t->SetPosition(pos);
                t->SetRotation(Quaternion::Euler(e.x, e.y, rot.eulerAngles().z));
            } else {
                t->SetPosition(pos);
                t->SetRotation(rot);
            }
            // Reads the pose back instead of keeping the values just set, since the transform may
            // return them slightly rounded. Otherwise SyncObject would see a movement, call Place
            // and wake the body again.
            o.pos = t->position();
            o.rot = t->rotation();
            // The extra colliders of a moving object do not belong to the body, so they are
            // carried along here.
            for (auto& p : o.parts) {
                if (!p.object) continue;
                p.object->setWorldTransform(PartTransform(o, p));
                world.updateSingleAabb(p.object.get());
            }
        }
    }

    PhysObject* ObjectOf(const Collider* c) const {
        auto it = byObject.find(c->gameObject());
        return it == byObject.end() ? nullptr : it->second;
    }

    // True while the collider has a built part. Disabling one clears the parts and the rebuild
    // leaves it out, which is how NotifyContacts tells a silent end from a real exit.
    bool InWorld(const Collider* c) const {
        const PhysObject* o = ObjectOf(c);
        if (!o) return false;
        for (const Part& p : o->parts)
            if (p.collider == c) return true;
        return false;
    }

    Rigidbody* BodyOfCollider(const Collider* c) const {
        const PhysObject* o = ObjectOf(c);
        return o ? o->rb : nullptr;
    }

    // The linear velocity of the body's centre of mass, without the share that spinning adds at a
    // contact point. Extra colliders use the body of their object; objects without a body count as
    // still.
    Vector3 VelocityOf(const Collider* c) const {
        const PhysObject* o = ObjectOf(c);
        if (!o || !o->body) return {};
        return FromBt(o->body->getLinearVelocity());
    }

    // A pair found touching in the current step. a is the older collider, while Bullet picks body
    // 0 and body 1 in its own way, so aIsBody0 records how the two match up.
    struct Touching {
        Collider* a;
        Collider* b;
        const btPersistentManifold* manifold;
        bool aIsBody0;
        bool trigger;
    };

    // A notification waiting to be sent. It holds handles because an earlier listener may lead to
    // one of the colliders going away before its turn.
    struct Event {
        enum Kind { Enter, Stay, Exit } kind;
        bool trigger;
        Handle<Collider> a, b;
        const btPersistentManifold* manifold;  // null for exits
        bool aIsBody0;
    };
    std::vector<std::pair<PairKey, Touching>> now;
    std::vector<Event> events;
    Collision scratch;  // reused: its contact list keeps its capacity

    static bool HasListener(const Collider* c) {
        for (auto& comp : c->gameObject()->components())
            if (dynamic_cast<CollisionListener*>(comp.get())) return true;
        return false;
    }

    // Collects the touching pairs, compares them with those of the last step, and sends the
    // outcome. The events are gathered in full before the first listener runs, so what a listener
    // does cannot change which pairs are compared in this step.
    void NotifyContacts() {
        now.clear();
        const int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            auto* c0 = static_cast<Collider*>(m->getBody0()->getUserPointer());
            auto* c1 = static_cast<Collider*>(m->getBody1()->getUserPointer());
            // A null pointer belongs to a body without a collider of its own, which has nobody to
            // report.
            if (!c0 || !c1 || c0 == c1) continue;
            bool touching = false;
            for (int k = 0; k < m->getNumContacts() && !touching; ++k)
                touching = m->getContactPoint(k).getDistance() < kTouchDistance;
            if (!touching) continue;
            const bool trigger = c0->isTrigger || c1->isTrigger;
            Rigidbody* r0 = BodyOfCollider(c0);
            Rigidbody* r1 = BodyOfCollider(c1);
            if (trigger) {
                // One body of either sort is enough for a trigger. Below, a kinematic body against
                // a static collider is dropped, as neither side is dynamic.
                if (!r0 && !r1) continue;
            } else {
                const bool dyn0 = r0 && !r0->isKinematic, dyn1 = r1 && !r1->isKinematic;
                if (!dyn0 && !dyn1) continue;
            }
            // A lower serial means an older collider. The key is therefore the same whichever way
            // round Bullet holds the pair, and it can be matched from step to step.
            const bool order = c0->serial() < c1->serial();
            Touching t{order ? c0 : c1, order ? c1 : c0, m, order, trigger};
            now.emplace_back(PairKey{t.a->serial(), t.b->serial()}, t);
        }
        auto byKey = [](const auto& x, const auto& y) { return x.first < y.first; };
        std::sort(now.begin(), now.end(), byKey);
        // Bullet may hold several manifolds for one pair; sorting brought them together and one is
        // kept, so a pair gives one event per step.
        now.erase(std::unique(now.begin(), now.end(),
                              [](const auto& x, const auto& y) { return x.first == y.first; }),
                  now.end());
        events.clear();
        nextPairs.clear();
        // Walk both sorted lists together: in now only = enter, in both = stay, in the
        // last step's only = exit.
        size_t i = 0, j = 0;
        // Last step (1,2) and (1,5), now (1,2) and (3,4): (1,2) is in both and stays, (1,5) is
        // smaller than (3,4) and exits, then (3,4) enters. After the partition the order is stay
        // (1,2), enter (3,4), exit (1,5).
        while (i < now.size() || j < pairs.size()) {
            if (j == pairs.size() || (i < now.size() && now[i].first < pairs[j].first)) {
                const Touching& t = now[i].second;
                AddEvent(Event::Enter, t);
                // The pair is remembered even if AddEvent found no listener. A listener added
                // while the two already touch therefore hears Stay next, not Enter.
                nextPairs.emplace_back(now[i].first, PairState{t.a, t.b, t.trigger});
                ++i;
            } else if (i == now.size() || pairs[j].first < now[i].first) {
                // An exit goes out as the kind the pair had when it last touched, even if a
                // trigger flag has changed since.
                const PairState& st = pairs[j].second;
                Collider* a = st.a.get();
                Collider* b = st.b.get();
                // A pair ended by disabling or destroying a collider ends silently.
                if (a && b && InWorld(a) && InWorld(b) && (HasListener(a) || HasListener(b)))
                    events.push_back({Event::Exit, st.trigger, st.a, st.b, nullptr, true});
                ++j;
            } else {
                const Touching& t = now[i].second;
                AddEvent(Event::Stay, t);
                nextPairs.emplace_back(now[i].first, PairState{t.a, t.b, t.trigger});
                ++i, ++j;
            }
        }
        pairs.swap(nextPairs);
        // Enters and stays before exits, each in pair order.
        std::stable_partition(events.begin(), events.end(),
                              [](const Event& e) { return e.kind != Event::Exit; });
        for (size_t k = 0; k < events.size(); ++k) {
            const Event e = events[k];
            // The older collider's object hears first. The second call swaps the two sides and
            // with them the body 0 flag, so the normals come out right for the receiver.
            Deliver(e, e.a, e.b, e.aIsBody0);
            Deliver(e, e.b, e.a, !e.aIsBody0);
        }
    }

    void AddEvent(Event::Kind kind, const Touching& t) {
        if (!HasListener(t.a) && !HasListener(t.b)) return;  // nobody to tell
        events.push_back({kind, t.trigger, t.a, t.b, t.manifold, t.aIsBody0});
    }

    // Fills the reused collision record for `self`.
    Collision& MakeCollision(Collider* self, Collider* other, const btPersistentManifold* m,
                             bool selfIsBody0) {
        Collision& c = scratch;
        c.collider = other;
        c.rigidbody = BodyOfCollider(other);
        c.gameObject = other->gameObject();
        // Read after the step, so these are the velocities the solver left behind, not the ones at
        // impact.
        c.relativeVelocity = VelocityOf(other) - VelocityOf(self);
        c.contacts.clear();
        // Exits carry no manifold, as the contact is over, so their contact list is empty.
        if (!m) return c;
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            if (p.getDistance() >= kTouchDistance) continue;
            ContactPoint cp;
            // Bullet's normal points from body1 towards body0.
            cp.point = FromBt(selfIsBody0 ? p.getPositionWorldOnB() : p.getPositionWorldOnA());
            cp.normal = FromBt(selfIsBody0 ? p.m_normalWorldOnB : -p.m_normalWorldOnB);
            cp.separation = p.getDistance();
            c.contacts.push_back(cp);
        }
        return c;
    }

    // Calls the listeners on the object of selfH in component order. Both handles are looked up
    // again before each listener, and delivery stops as soon as either collider is gone.
    void Deliver(const Event& e, const Handle<Collider>& selfH, const Handle<Collider>& otherH,
                 bool selfIsBody0) {
        Collider* self = selfH.get();
        if (!self || !otherH.get()) return;
        GameObject* go = self->gameObject();
        // By index: a listener may add components while it runs (destruction is deferred).
        for (size_t i = 0; i < go->components().size(); ++i) {
            auto* l = dynamic_cast<CollisionListener*>(go->components()[i].get());
            if (!l) continue;
            Collider* other = otherH.get();
            if (!other || !selfH.get()) return;
            if (e.trigger) {
                if (e.kind == Event::Enter)
                    l->OnTriggerEnter(other);
                else if (e.kind == Event::Stay)
                    l->OnTriggerStay(other);
                else
                    l->OnTriggerExit(other);
                continue;
            }
            // Filled again for each listener, so the velocity reflects what earlier listeners did
            // to the bodies.
            const Collision& c = MakeCollision(self, other, e.manifold, selfIsBody0);
            if (e.kind == Event::Enter)
                l->OnCollisionEnter(c);
            else if (e.kind == Event::Stay)
                l->OnCollisionStay(c);
            else
                l->OnCollisionExit(c);
        }
    }
};

// Filters shared by the query callbacks.
namespace {
// Decides from the user data set in Build whether a query may see an object. Bodies without a
// collider have a null pointer and are left out, as there would be nothing to return.
struct QueryFilter {
    int mask = -1;
    bool triggers = true;
    bool twoD = false;
    bool Accept(const btCollisionObject* o) const {
        if (!o->getUserPointer()) return false;
        const int flags = o->getUserIndex();
        // A query sees one dimension: 3D casts pass over 2D colliders and the other way round.
        if (((flags & kFlag2D) != 0) != twoD) return false;
        if (!triggers && (flags & kFlagTrigger)) return false;
        const int layer = o->getUserIndex2();
        // With the default mask ~(1 << 2), layer 2 finds its bit clear and is rejected, while
        // layer 3 passes. The range check comes first because shifting by a negative or too large
        // count is undefined.
        return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0;
    }
};

struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
    QueryFilter filter;
    ClosestRay(const btVector3& a, const btVector3& b, QueryFilter f)
        : ClosestRayResultCallback(a, b), filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Accept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
};

struct Hit {
    const btCollisionObject* object;
    float fraction;
    btVector3 point, normal;
};

// Gathers the hits of a swept sphere. It returns the closest fraction unchanged, so Bullet does
// not shorten the sweep and goes on to report farther objects.
struct AllSweeps : btCollisionWorld::ConvexResultCallback {
    QueryFilter filter;
    btVector3 from, to;
    std::vector<Hit> hits;
    AllSweeps(const btVector3& a, const btVector3& b, QueryFilter f) : filter(f), from(a), to(b) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Accept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        if (r.m_hitFraction <= 0) return m_closestHitFraction;  // overlapping at the start
        // Bullet passes the normal in the object's own axes for some shapes; those are turned into
        // world axes here.
        btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                    : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                          r.m_hitNormalLocal;
        hits.push_back(
            {r.m_hitCollisionObject, static_cast<float>(r.m_hitFraction), r.m_hitPointLocal, n});
        return m_closestHitFraction;
    }
};

// Gathers the colliders that a probe shape overlaps, each one once however many contact points it
// has.
struct Overlaps : btCollisionWorld::ContactResultCallback {
    QueryFilter filter;
    std::vector<Collider*> found;
    explicit Overlaps(QueryFilter f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Accept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // A positive distance is a gap: Bullet also reports points that are merely near.
        if (cp.getDistance() > 0) return 0;
        auto* c = static_cast<Collider*>(b->getCollisionObject()->getUserPointer());
        // The probe has no user pointer, so whichever side has one is the collider, in whatever
        // order Bullet passes them.
        if (!c) c = static_cast<Collider*>(a->getCollisionObject()->getUserPointer());
        if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
};

// Ray tests against the common shapes in closed form (the general convex cast is several
// times slower); other shapes go through Bullet's own single-object test.
bool RayBox(const btVector3& o, const btVector3& d, const btVector3& h, float& t, btVector3& n) {
    // Intersects the ray with the three pairs of faces and keeps the stretch from tmin to tmax
    // where it is inside all of them. From (-5, 0, 0) along +x with half extents of 1, x gives 4
    // to 6, and the other axes are parallel and within bounds, so t is 4 and the normal (-1, 0,
    // 0).
    float tmin = -BT_LARGE_FLOAT, tmax = BT_LARGE_FLOAT;
    int axis = -1;
    float sign = 1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces either lies between them throughout or misses; dividing by
        // a component this small is avoided.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -h[i] || o[i] > h[i]) return false;
            continue;
        }
        float t1 = (-h[i] - o[i]) / d[i], t2 = (h[i] - o[i]) / d[i];
        float s = -1;
        // When the ray runs towards the negative side it meets the positive face first, so the
        // ends swap and the normal turns positive.
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
            sign = s;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (axis < 0 || tmin < 0) return false;  // starts inside: not a hit
    t = tmin;
    n = btVector3(0, 0, 0);
    n[axis] = sign;
    return true;
}

// Solves t * t + 2 * b * t + cc = 0, which holds only for a direction of length 1. From (0, 0, -5)
// along +z to a unit sphere at the origin, b is -5, cc is 24 and disc is 1, so t is 4 and the
// normal (0, 0, -1).
bool RaySphere(const btVector3& o, const btVector3& d, const btVector3& c, float r, float& t,
               btVector3& n) {
    const btVector3 m = o - c;
    const float b = m.dot(d), cc = m.dot(m) - r * r;
    if (cc <= 0) return false;  // starts inside
    const float disc = b * b - cc;
    // The start is outside, so a positive b means the whole sphere lies behind it.
    if (b > 0 || disc < 0) return false;
    t = -b - std::sqrt(disc);
    n = (m + d * t) / r;
    return true;
}

// Tests the side and both round ends and keeps the nearest hit. hh is half the length of the
// middle part, without the ends.
bool RayCapsule(const btVector3& o, const btVector3& d, int up, float r, float hh, float& t,
                btVector3& n) {
    // Inside: within r of the nearest point on the axis segment.
    btVector3 q(0, 0, 0);
    q[up] = std::clamp(o[up], -hh, hh);
    if ((o - q).length2() <= r * r) return false;
    bool hit = false;
    float best = BT_LARGE_FLOAT;
    // The side: a cylinder about the up axis.
    const int a = (up + 1) % 3, b = (up + 2) % 3;
    const float A = d[a] * d[a] + d[b] * d[b];
    // A ray along the axis cannot cross the side; only the ends can be hit.
    if (A > 1e-12f) {
        const float B = o[a] * d[a] + o[b] * d[b];
        const float C = o[a] * o[a] + o[b] * o[b] - r * r;
        const float disc = B * B - A * C;
        if (disc >= 0) {
            // With radius 0.5 and a ray from 3 away straight at the axis, A is 1, B is -3 and C is
            // 8.75, so disc is 0.25 and tc is 2.5. The hit counts if its height lies on the middle
            // part.
            const float tc = (-B - std::sqrt(disc)) / A;
            const float y = o[up] + d[up] * tc;
            if (tc >= 0 && y >= -hh && y <= hh) {
                best = tc;
                n = o + d * tc;
                n[up] = 0;
                n /= r;
                hit = true;
            }
        }
    }
    for (int top = 0; top < 2; ++top) {
        btVector3 c(0, 0, 0);
        c[up] = top ? hh : -hh;
        float ts;
        btVector3 ns;
        if (RaySphere(o, d, c, r, ts, ns) && ts < best) {
            const float y = o[up] + d[up] * ts;
            // Only the outer half of each end sphere is surface; the inner half is buried in the
            // middle part.
            if (top ? y >= hh : y <= -hh) {
                best = ts;
                n = ns;
                hit = true;
            }
        }
    }
    t = best;
    return hit;
}

// Nearest hit of a ray (unit direction, length) on one object; false when none.
bool RayObject(const btCollisionObject* obj, const btVector3& from, const btVector3& dir,
               float length, float& t, btVector3& normal) {
    btTransform xf = obj->getWorldTransform();
    const btCollisionShape* shape = obj->getCollisionShape();
    if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
        auto* compound = static_cast<const btCompoundShape*>(shape);
        if (compound->getNumChildShapes() != 1) return false;
        // The child is placed relative to the centre of mass, so its transform is needed to get
        // from world to shape. An empty compound was turned away above, as it has no surface.
        xf = xf * compound->getChildTransform(0);
        shape = compound->getChildShape(0);
    }
    const btVector3 o = xf.invXform(from);
    // For a pure rotation the transpose is the inverse. Nothing is scaled, so a distance found in
    // shape axes also holds in the world.
    const btVector3 d = xf.getBasis().transpose() * dir;
    btVector3 n;
    bool hit = false;
    switch (shape->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            hit = RayBox(o, d, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), t,
                         n);
            break;
        case SPHERE_SHAPE_PROXYTYPE:
            hit = RaySphere(o, d, btVector3(0, 0, 0),
                            static_cast<const btSphereShape*>(shape)->getRadius(), t, n);
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            auto* c = static_cast<const btCapsuleShape*>(shape);
            hit = RayCapsule(o, d, c->getUpAxis(), c->getRadius(), c->getHalfHeight(), t, n);
            break;
        }
        // Hulls, triangle meshes and the cylinders of 2D circles end up here. Bullet returns a
        // share of the given length: a fraction of 0.25 over a length of 40 is a distance of 10.
        default: {
            btCollisionWorld::ClosestRayResultCallback cb(from, from + dir * length);
            btCollisionWorld::rayTestSingle(
                btTransform(btQuaternion::getIdentity(), from),
                btTransform(btQuaternion::getIdentity(), from + dir * length),
                const_cast<btCollisionObject*>(obj), obj->getCollisionShape(),
                obj->getWorldTransform(), cb);
            if (!cb.hasHit()) return false;
            t = static_cast<float>(cb.m_closestHitFraction) * length;
            normal = cb.m_hitNormalWorld.normalized();
            return true;
        }
    }
    // The closed forms treat the ray as endless, so the length is applied here.
    if (!hit || t > length) return false;
    normal = xf.getBasis() * n;
    return true;
}

// Collects ray hits from the broadphase candidates; in closest mode it shortens the ray as
// it finds nearer hits, so the tree walk prunes the rest.
struct RayWalk : btBroadphaseRayCallback {
    QueryFilter filter;
    btVector3 from, dir;
    float length;
    bool closestOnly;
    std::vector<Hit> hits;
    RayWalk(const btVector3& f, const btVector3& d, float len, QueryFilter q, bool closest)
        : filter(q), from(f), dir(d), length(len), closestOnly(closest) {
        for (int i = 0; i < 3; ++i) {
            // The inverse direction and signs feed Bullet's box tests in the tree walk. A zero
            // component gets a huge inverse in place of a division by zero.
            m_rayDirectionInverse[i] = dir[i] == 0 ? BT_LARGE_FLOAT : 1 / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = len;
    }
    bool process(const btBroadphaseProxy* proxy) override {
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!filter.Accept(obj)) return true;
        float t;
        btVector3 n;
        // In closest mode the length is the distance of the best hit so far, so farther objects
        // fail at once.
        if (!RayObject(obj, from, dir, closestOnly ? m_lambda_max : length, t, n)) return true;
        // The fraction is taken of the full length even when the test used a shorter one, because
        // Finish multiplies by the full length. With length 100, a hit at 20 is stored as 0.2, and
        // a later one at 15 as 0.15.
        Hit h{obj, t / length, from + dir * t, n};
        if (closestOnly) {
            // At equal distance the older collider wins, so the answer does not hang on the order
            // of the tree walk.
            if (!hits.empty() &&
                (t > hits[0].fraction * length ||
                 (t == hits[0].fraction * length &&
                  static_cast<Collider*>(obj->getUserPointer())->serial() >
                      static_cast<Collider*>(hits[0].object->getUserPointer())->serial())))
                return true;
            hits.assign(1, h);
            m_lambda_max = t;
        } else {
            hits.push_back(h);
        }
        return true;
    }
};

// One hit per collider (its nearest), nearest first, at most limit.
std::vector<RaycastHit> Finish(std::vector<Hit>& hits, float length, size_t limit,
                               const PhysicsWorld::Impl& impl) {
    // Equal fractions are ordered by serial, which gives the same list whatever order the
    // broadphase reported them in.
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.fraction != b.fraction) return a.fraction < b.fraction;
        return static_cast<Collider*>(a.object->getUserPointer())->serial() <
               static_cast<Collider*>(b.object->getUserPointer())->serial();
    });
    std::vector<RaycastHit> out;
    std::vector<const btCollisionObject*> seen;
    for (const Hit& h : hits) {
        if (out.size() >= limit) break;
        // Each built collider has one Bullet object, so comparing objects is enough. Hits are
        // sorted, so the first one seen is the nearest; a mesh can report several triangles in one
        // sweep.
        if (std::find(seen.begin(), seen.end(), h.object) != seen.end()) continue;
        seen.push_back(h.object);
        RaycastHit r;
        r.collider = static_cast<Collider*>(h.object->getUserPointer());
        r.rigidbody = impl.BodyOfCollider(r.collider);
        r.point = FromBt(h.point);
        r.normal = FromBt(h.normal.length2() > 0 ? h.normal.normalized() : h.normal);
        r.distance = h.fraction * length;
        out.push_back(r);
    }
    return out;
}

// Collide and Ignore override the global setting; UseGlobal follows it.
QueryFilter MakeFilter(int mask, QueryTriggerInteraction q, bool global, bool twoD) {
    QueryFilter f;
    f.mask = mask;
    f.triggers = q == QueryTriggerInteraction::Collide ||
                 (q == QueryTriggerInteraction::UseGlobal && global);
    f.twoD = twoD;
    return f;
}

float QueryLength(float maxDistance) {
    // Written as a negation so that NaN gives 0 as well, which callers treat as no hit. Infinity
    // comes out as kMaxQueryDistance.
    if (!(maxDistance > 0)) return 0;
    return std::min(maxDistance, Physics::kMaxQueryDistance);
}
}  // namespace

// ---------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {
    // The hooks hold plain pointers to this object and its Impl, so they must not run after it is
    // destroyed.
    Impl* impl = impl_.get();
    // Queries after any phase may see moved transforms: catch up on first use.
    engine.AddFrameHook(FramePhase::Input, hook_order::kPhysicsSyncInput,
                        [impl] { impl->needSync = true; });
    engine.AddFrameHook(FramePhase::FixedStep, hook_order::kPhysicsStep,
                        [this] { Step(Time::fixedDeltaTime()); });
    engine.AddFrameHook(FramePhase::Tweens, hook_order::kPhysicsSyncTweens,
                        [impl] { impl->needSync = true; });
    engine.AddFrameHook(FramePhase::Late, hook_order::kPhysicsSyncLate,
                        [impl] { impl->needSync = true; });
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() {
    return Engine::Current().Service<PhysicsWorld>();
}

// Checks that an engine exists and returns null if there is none, whereas Get goes straight to the
// current engine.
PhysicsWorld* PhysicsWorld::Find() {
    return Engine::Exists() ? Engine::Current().FindService<PhysicsWorld>() : nullptr;
}

Vector3 PhysicsWorld::gravity() const {
    return impl_->gravity;
}

void PhysicsWorld::SetGravity(Vector3 g) {
    impl_->gravity = g;
    impl_->world.setGravity(ToBt(g));
    for (auto& o : impl_->objects)
        if (o->body && !o->rb->isKinematic) o->body->activate(true);
}

// Registers a collider; calling it again does not list it twice. The whole record is torn down
// because a new collider may change which one shapes the body, and the next sync rebuilds it once
// however many colliders were enabled.
void PhysicsWorld::ColliderEnabled(Collider* c) {
    PhysObject& o = impl_->Obtain(c->gameObject());
    if (std::find(o.colliders.begin(), o.colliders.end(), c) == o.colliders.end())
        o.colliders.push_back(c);
    impl_->Teardown(o);
}

// Tears down at once instead of waiting for a sync, as Bullet and the parts hold raw pointers to
// the collider. An unknown collider is ignored.
void PhysicsWorld::ColliderDisabled(Collider* c) {
    auto it = impl_->byObject.find(c->gameObject());
    if (it == impl_->byObject.end()) return;
    PhysObject& o = *it->second;
    std::erase(o.colliders, c);
    impl_->Teardown(o);
    impl_->Forget(o);
}

// Adding a body turns the object's static colliders into moving ones, which takes a rebuild. If
// another body is already registered, it stays in charge.
void PhysicsWorld::BodyEnabled(Rigidbody* rb) {
    PhysObject& o = impl_->Obtain(rb->gameObject());
    if (o.rb && o.rb != rb)
        Log::Warning("'" + o.go->name + "' has more than one Rigidbody; the first one moves it");
    if (!o.rb) o.rb = rb;
    impl_->Teardown(o);
    // Has to follow Teardown, which may have saved a velocity and set this flag.
    o.keepVelocity = false;
}

void PhysicsWorld::BodyDisabled(Rigidbody* rb) {
    auto it = impl_->byObject.find(rb->gameObject());
    if (it == impl_->byObject.end()) return;
    PhysObject& o = *it->second;
    if (o.rb != rb) return;
    // The body must be gone before rb is cleared, since other code reads rb whenever a body
    // exists. The colliders that remain come back as static ones at the next sync.
    impl_->Teardown(o);
    o.keepVelocity = false;
    o.rb = nullptr;
    impl_->Forget(o);
}

void PhysicsWorld::SyncTransforms() {
    impl_->SyncAll();
}

// The order is fixed: changes made by game code go in first, the new poses must be on the
// transforms before listeners run, and listeners may move things, so needSync is set last.
void PhysicsWorld::Step(float dt) {
    impl_->SyncAll();
    // Zero substeps makes Bullet advance once by exactly dt, without gathering time or
    // interpolating; the caller already provides the fixed rate.
    impl_->world.stepSimulation(dt, 0, dt);
    impl_->WriteBack();
    impl_->NotifyContacts();
    impl_->needSync = true;
}

// Returns false for a length of zero or less and for a ray without direction, before any syncing
// is done. The record behind hit is left alone on a miss.
bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit* hit, float maxDistance, int mask,
                           QueryTriggerInteraction q, bool twoD) {
    const float length = QueryLength(maxDistance);
    if (length <= 0 || ray.direction.sqrMagnitude() == 0) return false;
    impl_->SyncIfNeeded();
    const btVector3 from = ToBt(ray.origin), to = ToBt(ray.GetPoint(length));
    RayWalk cb(from, ToBt(ray.direction), length, MakeFilter(mask, q, queriesHitTriggers, twoD),
               true);
    impl_->broadphase.rayTest(from, to, cb);
    if (cb.hits.empty()) return false;
    if (hit) *hit = Finish(cb.hits, length, 1, *impl_).front();
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int mask,
                                                 QueryTriggerInteraction q, size_t limit) {
    const float length = QueryLength(maxDistance);
    if (length <= 0 || limit == 0 || ray.direction.sqrMagnitude() == 0) return {};
    impl_->SyncIfNeeded();
    const btVector3 from = ToBt(ray.origin), to = ToBt(ray.GetPoint(length));
    RayWalk cb(from, ToBt(ray.direction), length, MakeFilter(mask, q, queriesHitTriggers, false),
               false);
    impl_->broadphase.rayTest(from, to, cb);
    return Finish(cb.hits, length, limit, *impl_);
}

// Sweeps over the full length and sorts afterwards, so even a limit of 1 gathers each hit first.
// The distance in a result is how far the centre of the sphere travelled, not how far away the
// surface point is.
std::vector<RaycastHit> PhysicsWorld::SphereCast(const Ray& ray, float radius, float maxDistance,
                                                 int mask, QueryTriggerInteraction q,
                                                 size_t limit) {
    const float length = QueryLength(maxDistance);
    if (length <= 0 || limit == 0 || !(radius > 0) || ray.direction.sqrMagnitude() == 0) return {};
    impl_->SyncIfNeeded();
    btSphereShape sphere(radius);
    const btVector3 from = ToBt(ray.origin), to = ToBt(ray.GetPoint(length));
    AllSweeps cb(from, to, MakeFilter(mask, q, queriesHitTriggers, false));
    impl_->world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                 btTransform(btQuaternion::getIdentity(), to), cb, 0);
    return Finish(cb.hits, length, limit, *impl_);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, int mask,
                                                   QueryTriggerInteraction q) {
    if (!(radius > 0)) return {};
    impl_->SyncIfNeeded();
    btSphereShape sphere(radius);
    // The probe is not added to the world; contactTest checks it against what is there. It needs
    // no user pointer, which is how Overlaps tells it from a collider.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    Overlaps cb(MakeFilter(mask, q, queriesHitTriggers, false));
    impl_->world.contactTest(&probe, cb);
    // Contacts arrive in broadphase order, so sorting by serial gives the creation order.
    std::sort(cb.found.begin(), cb.found.end(),
              [](Collider* a, Collider* b) { return a->serial() < b->serial(); });
    return cb.found;
}

Collider* PhysicsWorld::OverlapPoint2D(Vector2 point, int mask) {
    impl_->SyncIfNeeded();
    // Shoots a short ray through the plane, from z = -1 to 1. The slabs reach from -0.5 to 0.5, so
    // the ray starts outside them and enters through a face.
    const btVector3 from(point.x, point.y, -2 * kHalfDepth2D),
        to(point.x, point.y, 2 * kHalfDepth2D);
    ClosestRay cb(from, to,
                  MakeFilter(mask, QueryTriggerInteraction::UseGlobal, queriesHitTriggers, true));
    impl_->world.rayTest(from, to, cb);
    return cb.hasHit() ? static_cast<Collider*>(cb.m_collisionObject->getUserPointer()) : nullptr;
}

// Returns the btRigidBody, building it now if a rebuild is due, so it can be used right after
// enabling. The pointer is good until the next rebuild, so fetch it anew instead of storing it. A
// body that is not in charge of its object gets null.
void* PhysicsWorld::NativeBody(Rigidbody* rb) {
    auto it = impl_->byObject.find(rb->gameObject());
    if (it == impl_->byObject.end() || it->second->rb != rb) return nullptr;
    PhysObject& o = *it->second;
    if (o.dirty || !o.built) impl_->Build(o);
    return o.body.get();
}

// Moves the object and its Bullet side together, without waiting for the next sync. The pose is
// read back from the transform so that SyncObject sees no further change.
void PhysicsWorld::BodyMoved(Rigidbody* rb, Vector3 position, Quaternion rotation) {
    auto it = impl_->byObject.find(rb->gameObject());
    if (it == impl_->byObject.end() || it->second->rb != rb) return;
    PhysObject& o = *it->second;
    Transform* t = o.go->transform();
    t->SetPosition(position);
    t->SetRotation(rotation);
    if (o.dirty || !o.built) return;  // placed when built
    o.pos = t->position();
    o.rot = t->rotation();
    impl_->Place(o);
}

size_t PhysicsWorld::objectCount() const {
    return impl_->objects.size();
}

}  // namespace pw
