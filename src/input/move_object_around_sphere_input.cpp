/*
 * Moves the object to the point above a sphere that the first accepted finger points at. Each
 * frame a ray from the main camera finds the hit, SphereFlightTarget scales it to flightHeight,
 * and tweens carry the object, its child and the direction marker there. The sphere's centre is
 * taken to be the world origin. While the finger misses the collider, the last good hit stays in
 * use, until no finger is left.
 */
#include "input/move_object_around_sphere_input.h"

#include "input/input_mechanics_rules.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"

namespace pw {

void MoveObjectAroundSphereInput::Declare(TypeBuilder<MoveObjectAroundSphereInput>& t) {
    using C = MoveObjectAroundSphereInput;
    t.field("lookAtTarget", &C::lookAtTarget)
        .field("childTransform", &C::childTransform)
        .field("moveDirectionTransform", &C::moveDirectionTransform)
        .field("moveSnapDuration", &C::moveSnapDuration)
        .field("rotationSnapSpeed", &C::rotationSnapSpeed)
        .field("flightHeight", &C::flightHeight)
        .field("Use", &C::Use)
        .field("requiredFingerCount", &C::requiredFingerCount)
        .op("AddFinger", &C::AddFinger)
        .op("RemoveFinger", &C::RemoveFinger)
        .op("RemoveAllFingers", &C::RemoveAllFingers)
        .check([](const C& c, CheckReport& r) {
            if (!c.childTransform.get()) r.Error("childTransform is not set");
            if (!c.moveDirectionTransform.get()) r.Error("moveDirectionTransform is not set");
            if (!(c.flightHeight > 0)) r.Error("flightHeight must be above 0");
        });
}

void MoveObjectAroundSphereInput::Awake() {
    Use.UpdateRequiredSelectable(gameObject());
}

void MoveObjectAroundSphereInput::Restart(Tween& slot, Tween next) {
    // One tween per property at a time: a new frame's tween replaces the last one.
    if (slot.IsActive()) slot.Kill(false);
    // The shared id lets OnDestroy end the tweens of every slot with one call.
    slot = next.SetId(this);
}

void MoveObjectAroundSphereInput::Update() {
    const auto fingers = Use.UpdateAndGetFingers();
    if (fingers.empty()) {
        // Forgetting the hits on release keeps a new touch that misses from flying to the old
        // touch's point.
        hit = {};
        lastHit = {};
        return;
    }
    const Finger* f = fingers.front();
    const Camera* cam = Camera::main();
    if (!cam) return;
    RaycastHit now;
    // Only layer 0 is tested, and trigger colliders count as hits.
    const bool got = Physics::Raycast(cam->ScreenPointToRay(f->screenPosition), &now,
                                      Physics::kInfinity, 1 << 0, QueryTriggerInteraction::Collide);
    if (got)
        hit = now;
    else if (lastHit.distance > 0)
        hit = lastHit;
    else
        return;
    // A hit point at the origin has no direction: stay at the last one.
    const std::optional<Vector3> p = SphereFlightTarget(hit.point, flightHeight);
    if (!p) return;
    Restart(move_, Tweens::Move(transform(), *p, moveSnapDuration));
    // The target doubles as a direction: seen from the origin it points straight out of the
    // sphere, so the child faces outwards.
    if (Transform* child = childTransform.get())
        Restart(face_,
                Tweens::RotateQuaternion(child, Quaternion::LookRotation(*p), rotationSnapSpeed));
    // A resting finger has no direction of movement, so the marker keeps its last heading. Only
    // the marker's local z turns; x and y are read back and kept.
    if (f->screenPosition != f->lastScreenPosition) {
        if (Transform* dir = moveDirectionTransform.get()) {
            const Vector3 e = dir->localEulerAngles();
            Restart(heading_, Tweens::LocalRotate(dir, {e.x, e.y, f->ScreenDeltaAngle() + 90.0f},
                                                  rotationSnapSpeed));
        }
        oldMousePosition = Input::Get().pointerPosition();
    }
    // Reached only with a usable target, so a hit at the origin is never remembered as the
    // fallback.
    lastHit = hit;
}

void MoveObjectAroundSphereInput::OnDestroy() {
    Tweens::Kill(TweenId(this));
}

PW_REGISTER_COMPONENT(MoveObjectAroundSphereInput)

}  // namespace pw
