/*
 * Three components that change their object's transform in Update while their switch is on.
 * RotateAroundInLoop turns in place at a speed scaled by frame time, RotateMainObjectAround
 * circles another object by fixed steps per frame, and FollowAnotherObjectRotation copies another
 * object's local angles. The last two go through a handle and skip the frame when it is empty.
 */
#include "motion/continuous_rotations.h"

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/time/time.h"

namespace pw {

void RotateAroundInLoop::Declare(TypeBuilder<RotateAroundInLoop>& t) {
    t.field("rotateVector", &RotateAroundInLoop::rotateVector)
        .field("rotateSpeed", &RotateAroundInLoop::rotateSpeed)
        .field("isEnabled", &RotateAroundInLoop::isEnabled)
        .op("SetIsEnabled", &RotateAroundInLoop::SetIsEnabled);
}

void RotateAroundInLoop::Update() {
    // A zero vector gives no axis to turn about, so it counts as switched off.
    if (!isEnabled || rotateVector.sqrMagnitude() == 0) return;
    // The pivot is the object's own position, so it spins without moving. At 90 degrees per
    // second, a frame of 0.02 seconds turns it by 1.8 degrees.
    transform()->RotateAround(transform()->position(), rotateVector,
                              rotateSpeed * Time::deltaTime());
}

void RotateMainObjectAround::Declare(TypeBuilder<RotateMainObjectAround>& t) {
    using C = RotateMainObjectAround;
    t.field("rotationEnabled", &C::rotationEnabled)
        .field("xRotation", &C::xRotation)
        .field("yRotation", &C::yRotation)
        .field("objectToRotateAround", &C::objectToRotateAround)
        .op("SetRotationEnabled", &C::SetRotationEnabled)
        .op("SetXRotation", &C::SetXRotation)
        .op("SetYRotation", &C::SetYRotation)
        .check([](const C& c, CheckReport& r) {
            if (!c.objectToRotateAround.get()) r.Error("objectToRotateAround is not set");
        });
}

void RotateMainObjectAround::Update() {
    if (!rotationEnabled) return;
    const Transform* centre = objectToRotateAround.get();
    if (!centre) {
        // The flag is never cleared, so the warning comes once per component, even if a centre is
        // set later and lost again.
        if (!warned_)
            Log::Warning("RotateMainObjectAround on '" + gameObject()->name +
                         "' has no object to rotate around");
        warned_ = true;
        return;
    }
    Transform* t = transform();
    const Vector3 c = centre->position();
    // The step is not scaled by frame time: an xRotation of 1 makes 60 degrees per second at 60
    // frames per second.
    t->RotateAround(c, t->up(), xRotation);
    // The right direction is read after the first turn has been applied, so swapping these two
    // calls changes the path when both angles are non-zero.
    t->RotateAround(c, -t->right(), yRotation);
}

void FollowAnotherObjectRotation::Declare(TypeBuilder<FollowAnotherObjectRotation>& t) {
    t.field("objectToFollow", &FollowAnotherObjectRotation::objectToFollow)
        .field("followEnabled", &FollowAnotherObjectRotation::followEnabled)
        .op("SetFollowEnabled", &FollowAnotherObjectRotation::SetFollowEnabled)
        .check([](const FollowAnotherObjectRotation& f, CheckReport& r) {
            if (!f.objectToFollow.get()) r.Error("objectToFollow is not set");
        });
}

void FollowAnotherObjectRotation::Update() {
    if (!followEnabled) return;
    const Transform* other = objectToFollow.get();
    // A followed object that is gone leaves this one where it is, once said.
    if (!other) {
        if (!warned_)
            Log::Warning("FollowAnotherObjectRotation on '" + gameObject()->name +
                         "' has no object to follow");
        warned_ = true;
        return;
    }
    // The angles are local on both sides, so under differently turned parents the two objects do
    // not face the same way in the world.
    transform()->SetLocalEulerAngles(other->localEulerAngles());
}

PW_REGISTER_COMPONENT(RotateAroundInLoop)
PW_REGISTER_COMPONENT(RotateMainObjectAround)
PW_REGISTER_COMPONENT(FollowAnotherObjectRotation)

}  // namespace pw
