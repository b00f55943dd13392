/*
 * Applies forces, constraints and position holds to objects on request. MoveWithRigidbody turns
 * the first finger's movement into a force through SwipePush. PhysicsMechanics applies preset
 * values, and adds its own gravity in each physics step when that is switched on. Both look up
 * their Rigidbody once in Awake and do nothing later without one. ConstrainAxis works on the
 * transform alone, putting held axes back to the position recorded in Start.
 */
#include "input/physics_pushers.h"

#include "input/input_mechanics_rules.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/physics/physics.h"
#include "platform/scene/game_object.h"

namespace pw {

namespace {

// The check reports a missing body as an error in the scene data, whereas FindBody only warns at
// run time and returns null.
template <class C>
void RequireBody(const C& c, CheckReport& r) {
    if (!c.gameObject()->template GetComponent<Rigidbody>())
        r.Error("needs a Rigidbody on the same object");
}

Rigidbody* FindBody(Component* c) {
    auto* body = c->gameObject()->GetComponent<Rigidbody>();
    if (!body)
        Log::Warning(std::string(c->typeName()) + " on '" + c->gameObject()->name +
                     "' has no Rigidbody to move");
    return body;
}

}  // namespace

void MoveWithRigidbody::Declare(TypeBuilder<MoveWithRigidbody>& t) {
    using C = MoveWithRigidbody;
    t.field("moveableAxes", &C::moveableAxes)
        .field("cameraTransform", &C::cameraTransform)
        .field("moveForceCameraRotationDependent", &C::moveForceCameraRotationDependent)
        .field("swipeMultiplier", &C::swipeMultiplier)
        .field("ignoreIfStartedOverGui", &C::ignoreIfStartedOverGui)
        .field("ignoreIfOverGui", &C::ignoreIfOverGui)
        .field("requiredFingerCount", &C::requiredFingerCount)
        .op("CalculateDirection", &C::CalculateDirection)
        .check([](const C& c, CheckReport& r) {
            RequireBody(c, r);
            if (c.moveForceCameraRotationDependent && !c.cameraTransform.get())
                r.Error("cameraTransform is needed when the push follows the camera");
        });
}

void MoveWithRigidbody::Awake() {
    rb = FindBody(this);
    if (Rigidbody* b = rb.get()) {
        // Pins the centre of mass to the object's own origin and lines the inertia axes up with
        // the object, so neither follows from the shape of its colliders.
        b->SetCenterOfMass({0, 0, 0});
        b->SetInertiaTensorRotation(Quaternion::identity());
    }
}

// Nothing in this class calls it per frame; each call pushes once, by the movement of the current
// frame.
void MoveWithRigidbody::CalculateDirection() {
    const auto fingers =
        Input::Get().GetFingers(ignoreIfStartedOverGui, ignoreIfOverGui, requiredFingerCount);
    if (fingers.empty()) return;
    MoveObjectOnMouseSwipe(fingers.front()->ScreenDelta() * swipeMultiplier);
}

void MoveWithRigidbody::MoveObjectOnMouseSwipe(Vector2 screenDelta) {
    Rigidbody* b = rb.get();
    if (!b) return;
    // Stays unset when the push ignores the camera, as SwipePush reads it only when
    // cameraDependent is true.
    Vector3 cameraEuler;
    if (moveForceCameraRotationDependent) {
        const Transform* cam = cameraTransform.get();
        if (!cam) {
            Log::Warning("MoveWithRigidbody on '" + gameObject()->name + "' has no camera");
            // A push that should follow a camera is dropped without one, since its sign would be
            // unknown.
            return;
        }
        cameraEuler = cam->eulerAngles();
    }
    b->AddForce(
        SwipePush(screenDelta, moveableAxes, moveForceCameraRotationDependent, cameraEuler));
}

void PhysicsMechanics::Declare(TypeBuilder<PhysicsMechanics>& t) {
    using C = PhysicsMechanics;
    t.field("forceDir", &C::forceDir)
        .field("forceMode", &C::forceMode)
        .field("useCustomGravity", &C::useCustomGravity)
        .field("constraints", &C::constraints)
        .op("AddForceToObject", &C::AddForceToObject)
        .op("ApplyConstraints", &C::ApplyConstraints)
        .op("ResetVelocity", &C::ResetVelocity)
        .op("SetUseCustomGravity", &C::SetUseCustomGravity)
        .check([](const C& c, CheckReport& r) { RequireBody(c, r); });
}

void PhysicsMechanics::Awake() {
    rb = FindBody(this);
    // The engine's own gravity goes off here, or it would add to the pull from FixedUpdate.
    if (Rigidbody* b = rb.get(); b && useCustomGravity) b->useGravity = false;
}

void PhysicsMechanics::FixedUpdate() {
    Rigidbody* b = rb.get();
    // The flag is read in every step, so clearing it stops the custom pull from the next step on.
    if (!b || !useCustomGravity) return;
    // Heavier bodies fall faster here: the pull is gravity times mass, per unit of mass.
    b->AddForce(Physics::gravity() * b->mass * b->mass);
}

void PhysicsMechanics::AddForceToObject() {
    if (Rigidbody* b = rb.get()) b->AddForce(forceDir, forceMode);
}

void PhysicsMechanics::ApplyConstraints() {
    // Replaces the body's whole set of constraints; earlier ones are not merged in.
    if (Rigidbody* b = rb.get()) b->constraints = constraints;
}

void PhysicsMechanics::ResetVelocity() {
    if (Rigidbody* b = rb.get()) {
        // Both are cleared, since a body with only its linear velocity at zero would keep
        // spinning.
        b->SetVelocity({0, 0, 0});
        b->SetAngularVelocity({0, 0, 0});
    }
}

void ConstrainAxis::Declare(TypeBuilder<ConstrainAxis>& t) {
    t.field("positionAxisConstraints", &ConstrainAxis::positionAxisConstraints)
        .op("OnPositionChange", &ConstrainAxis::OnPositionChange);
}

// Must run after Start, which records startPosition. With constraints (1, 0, 1) and a start of (0,
// 2, 0), a move to (3, 5, 1) ends at (3, 2, 1). Positions are local, so a moving parent still
// carries the object along.
void ConstrainAxis::OnPositionChange() {
    Vector3 p = transform()->localPosition();
    for (int i = 0; i < 3; ++i)
        if (positionAxisConstraints[i] == 0) p[i] = startPosition[i];
    transform()->SetLocalPosition(p);
}

PW_REGISTER_COMPONENT(MoveWithRigidbody)
PW_REGISTER_COMPONENT(PhysicsMechanics)
PW_REGISTER_COMPONENT(ConstrainAxis)

}  // namespace pw
