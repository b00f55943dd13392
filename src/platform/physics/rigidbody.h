#pragma once
// Rigid bodies: an object with a Rigidbody is moved by the physics world.
//
// Scene data: "mass" (1), "drag" (0), "angularDrag" (0.05), "useGravity" (true),
// "isKinematic" (false), "constraints" (a name such as "FreezePositionZ", a list of names,
// or the flag number), "centerOfMass" (local; the body's shape collider centre unless set).
// A body takes its shape from the first enabled non-trigger collider on its own object;
// further colliders on that object follow it and report contacts as part of the body.
// A kinematic body follows its transform and pushes dynamic bodies; a dynamic body writes
// its pose to the transform after every fixed step, and moving the transform from code
// teleports it (keeping its velocity). Angular velocities are in degrees per second.
// Rigidbody2D is a Rigidbody held in the x-y plane (no z movement, turns about z only).
#include <cmath>
#include <utility>

#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace pw {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
template <>
struct EnumNames<ForceMode> {
    static constexpr std::pair<std::string_view, ForceMode> values[] = {
        {"Force", ForceMode::Force},
        {"Acceleration", ForceMode::Acceleration},
        {"Impulse", ForceMode::Impulse},
        {"VelocityChange", ForceMode::VelocityChange}};
};

// Bit flags.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}
// A name, a list of names, or a number.
void ReadField(const DataNode& n, RigidbodyConstraints& out, LoadContext& ctx);
template <>
struct FieldDoc<RigidbodyConstraints> {
    static std::string Type(ValueTypeDocs&) { return "constraint names or flags"; }
    // The flag names, the combined names (FreezePosition) where they cover three flags.
    static std::string Value(const RigidbodyConstraints& v);
};

class Rigidbody : public Component {
public:
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    static void Declare(TypeBuilder<Rigidbody>& t) {
        t.field("mass", &Rigidbody::mass)
            .field("drag", &Rigidbody::drag)
            .field("angularDrag", &Rigidbody::angularDrag)
            .field("useGravity", &Rigidbody::useGravity)
            .field("isKinematic", &Rigidbody::isKinematic)
            .field("constraints", &Rigidbody::constraints)
            .field("centerOfMass", &Rigidbody::centerOfMass_)
            .op("WakeUp", &Rigidbody::WakeUp)
            .op("Sleep", &Rigidbody::Sleep);
    }

    Vector3 velocity() const;
    void SetVelocity(Vector3 v);
    // Degrees per second about world axes.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 degreesPerSecond);
    // Forces act in the next fixed step; impulses and velocity changes at once.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
    // Teleports the body (and its transform) at once.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    // Local; setting it stops the automatic choice.
    Vector3 centerOfMass() const { return centerOfMass_; }
    void SetCenterOfMass(Vector3 local);
    bool hasCustomCenterOfMass() const { return !std::isnan(centerOfMass_.x); }
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;
    // The body's principal axes are its object's axes: only the identity is kept.
    Quaternion inertiaTensorRotation() const { return Quaternion::identity(); }
    void SetInertiaTensorRotation(Quaternion q);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Unset (automatic) while NaN.
    Vector3 centerOfMass_{std::nanf(""), 0, 0};
};

class Rigidbody2D : public Rigidbody {
public:
    static void Declare(TypeBuilder<Rigidbody2D>& t) { t.base<Rigidbody>(); }
};

}  // namespace pw
