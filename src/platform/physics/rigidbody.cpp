/*
 * Rigidbody operations act on a Bullet body that the physics world owns, which is fetched anew on
 * each call instead of being kept in the component. Enabling registers the component with the
 * world and disabling removes it. In between, velocity, force and sleep calls go straight to the
 * native body, while moves go through the world so that transform and body stay together. With no
 * native body, getters return a fallback and pushes do nothing. The file also reads constraint
 * flags from data and prints them for documentation.
 */
#include "platform/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <string>

#include "platform/physics/physics_world.h"
#include "platform/scene/transform.h"

namespace pw {

PW_REGISTER_COMPONENT(Rigidbody)
PW_REGISTER_COMPONENT(Rigidbody2D)

namespace {
// Order matters: FieldDoc walks this table backwards, so combined flags must stay after the single
// ones they contain.
constexpr std::pair<std::string_view, RigidbodyConstraints> kConstraintNames[] = {
    {"None", RigidbodyConstraints::None},
    {"FreezePositionX", RigidbodyConstraints::FreezePositionX},
    {"FreezePositionY", RigidbodyConstraints::FreezePositionY},
    {"FreezePositionZ", RigidbodyConstraints::FreezePositionZ},
    {"FreezeRotationX", RigidbodyConstraints::FreezeRotationX},
    {"FreezeRotationY", RigidbodyConstraints::FreezeRotationY},
    {"FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ},
    {"FreezePosition", RigidbodyConstraints::FreezePosition},
    {"FreezeRotation", RigidbodyConstraints::FreezeRotation},
    {"FreezeAll", RigidbodyConstraints::FreezeAll},
};

// ORs the named flag into out, so names in a list accumulate and a repeated name changes nothing.
bool ConstraintByName(const DataNode& n, int& out, LoadContext& ctx) {
    const std::string s = n.asString();
    for (auto& [name, v] : kConstraintNames)
        if (name == s) {
            out |= static_cast<int>(v);
            return true;
        }
    ctx.Error(n, "unknown constraint '" + s + "'");
    return false;
}

// Uses Find, so asking about a body never creates a world. The const_cast lets const getters share
// this path, though NativeBody may build the body.
btRigidBody* Native(const Rigidbody* rb) {
    auto* world = PhysicsWorld::Find();
    return world ? static_cast<btRigidBody*>(world->NativeBody(const_cast<Rigidbody*>(rb)))
                 : nullptr;
}
btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
}  // namespace

// Accepts one name, an array of names or an integer. Flags gather in a local and reach out only at
// the end, so any error leaves the old value intact; an empty array yields 0.
void ReadField(const DataNode& n, RigidbodyConstraints& out, LoadContext& ctx) {
    int flags = 0;
    if (n.isString()) {
        if (!ConstraintByName(n, flags, ctx)) return;
    } else if (n.isArray()) {
        for (size_t i = 0; i < n.size(); ++i) {
            DataNode e = n.at(i);
            if (!e.isString()) {
                ctx.Error(e, "expected a constraint name, found " + std::string(e.kindName()));
                return;
            }
            if (!ConstraintByName(e, flags, ctx)) return;
        }
    } else if (n.kind() == DataNode::Kind::Integer) {
        const int64_t v = n.asInt();
        // Checked in 64 bits before narrowing: 4294967296 is rejected here, whereas a cast to int
        // would turn it into 0.
        if (v < 0 || (v & ~static_cast<int64_t>(RigidbodyConstraints::FreezeAll)) != 0) {
            ctx.Error(n, "constraint flags " + std::to_string(v) + " out of range");
            return;
        }
        flags = static_cast<int>(v);
    } else {
        ctx.Error(n, "expected constraint names or flags, found " + std::string(n.kindName()));
        return;
    }
    out = static_cast<RigidbodyConstraints>(flags);
}

std::string FieldDoc<RigidbodyConstraints>::Value(const RigidbodyConstraints& v) {
    for (auto& [name, flags] : kConstraintNames)
        if (flags == v) return doc::Text(name);
    std::vector<std::string> names;
    int left = static_cast<int>(v);
    // Widest names first: the combined ones come last in the table.
    for (auto it = std::rbegin(kConstraintNames); it != std::rend(kConstraintNames); ++it) {
        const int flags = static_cast<int>(it->second);
        // Skips None, whose zero bits would match anything. FreezePositionX with FreezeRotation
        // lists FreezeRotation first, then clears its bits so the single rotation axes aren't
        // repeated.
        if (flags && (left & flags) == flags) {
            names.push_back(doc::Text(it->first));
            left &= ~flags;
        }
    }
    return doc::List(names);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().BodyEnabled(this);
}

void Rigidbody::OnDisable() {
    // Find instead of Get, so disabling during teardown doesn't create a new world.
    if (auto* world = PhysicsWorld::Find()) world->BodyDisabled(this);
}

Vector3 Rigidbody::velocity() const {
    auto* b = Native(this);
    return b ? FromBt(b->getLinearVelocity()) : Vector3::zero();
}

void Rigidbody::SetVelocity(Vector3 v) {
    if (auto* b = Native(this); b && !isKinematic) {
        b->setLinearVelocity(ToBt(v));
        // Setting a velocity doesn't wake a sleeping Bullet body, so without this it would stay
        // put.
        b->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    auto* b = Native(this);
    // Bullet works in radians per second, this interface in degrees: 180 here is about 3.14 there.
    return b ? FromBt(b->getAngularVelocity()) * Mathf::Rad2Deg : Vector3::zero();
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
    if (auto* b = Native(this); b && !isKinematic) {
        b->setAngularVelocity(ToBt(w * Mathf::Deg2Rad));
        b->activate(true);
    }
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    auto* b = Native(this);
    if (!b || isKinematic) return;
    // The floor keeps the mass-scaled modes from multiplying by zero.
    const float m = std::max(mass, 1e-7f);
    switch (mode) {
        case ForceMode::Force:
            b->applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            // Bullet divides by mass, so multiplying first cancels it: with mass 2, an
            // acceleration of 3 becomes a force of 6. Forces act over the next step, adding 0.06
            // to the speed in 1/50 s; as a VelocityChange the same 3 is added at once.
            b->applyCentralForce(ToBt(force * m));
            break;
        case ForceMode::Impulse:
            b->applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            b->applyCentralImpulse(ToBt(force * m));
            break;
    }
    b->activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    auto* b = Native(this);
    if (!b || isKinematic) return;
    btVector3 t = ToBt(torque);
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
        // Despite its name this holds the inverse tensor in world space. Inverting it again gives
        // the inertia that turns an angular acceleration into a torque; a singular matrix can't be
        // inverted, so the torque then passes unscaled.
        btMatrix3x3 inertia = b->getInvInertiaTensorWorld();
        if (inertia.determinant() != 0) t = inertia.inverse() * t;
    }
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
        b->applyTorque(t);
    else
        b->applyTorqueImpulse(t);
    b->activate(true);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
    auto* b = Native(this);
    if (!b || isKinematic) return;
    // Bullet expects the offset from the centre of mass, not a world point. A force (2,0,0) at
    // offset (0,1,0) also gives a torque of (0,0,-2).
    const btVector3 rel = ToBt(worldPoint) - b->getCenterOfMassPosition();
    const float m = std::max(mass, 1e-7f);
    btVector3 f = ToBt(force);
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) f *= m;
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
        b->applyForce(f, rel);
    else
        b->applyImpulse(f, rel);
    b->activate(true);
}

// A teleport that keeps the current rotation; without a world only the transform changes.
void Rigidbody::MovePosition(Vector3 position) {
    if (auto* world = PhysicsWorld::Find())
        world->BodyMoved(this, position, transform()->rotation());
    else
        transform()->SetPosition(position);
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (auto* world = PhysicsWorld::Find())
        world->BodyMoved(this, transform()->position(), rotation);
    else
        transform()->SetRotation(rotation);
}

void Rigidbody::SetCenterOfMass(Vector3 local) {
    centerOfMass_ = local;
}

void Rigidbody::ResetCenterOfMass() {
    // NaN in x marks the centre as unset, since (0,0,0) is a valid choice. NaN never equals
    // itself, so test it with isnan, not ==.
    centerOfMass_ = {std::nanf(""), 0, 0};
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (auto* b = Native(this)) return FromBt(b->getCenterOfMassPosition());
    return transform()->position();
}

void Rigidbody::SetInertiaTensorRotation(Quaternion) {}

bool Rigidbody::IsSleeping() const {
    auto* b = Native(this);
    // False for kinematic bodies and when there is no native body.
    return b && !isKinematic && !b->isActive();
}

void Rigidbody::Sleep() {
    if (auto* b = Native(this); b && !isKinematic) {
        // Velocities are cleared first, otherwise the body would resume its old motion on waking.
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    if (auto* b = Native(this)) b->activate(true);
}

}  // namespace pw
