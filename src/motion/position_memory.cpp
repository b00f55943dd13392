/*
 * Puts objects back where they were or where the scene says. ResetPosition records its local pose
 * in Awake and jumps to that pose or to the set values at once. SavePositionToReturn works in
 * world space: Start and SavePosition record a position, and both return operations go through
 * ReturnTo, which starts a delayed, eased move and raises an event at each end.
 */
#include "motion/position_memory.h"

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"

namespace pw {

void ResetPosition::Declare(TypeBuilder<ResetPosition>& t) {
    t.field("position", &ResetPosition::position)
        .field("rotation", &ResetPosition::rotation)
        .op("ResetToStartPositionAndRotation", &ResetPosition::ResetToStartPositionAndRotation)
        .op("ResetToSetPosition", &ResetPosition::ResetToSetPosition)
        .op("ResetToSetRotation", &ResetPosition::ResetToSetRotation);
}

void ResetPosition::Awake() {
    // Local values, so a reset puts the object back relative to its parent, wherever the parent
    // has moved since.
    startPosition = transform()->localPosition();
    startRotation = transform()->localRotation();
}

void ResetPosition::ResetToStartPositionAndRotation() {
    transform()->SetLocalPosition(startPosition);
    transform()->SetLocalRotation(startRotation);
}

void ResetPosition::ResetToSetPosition() {
    transform()->SetLocalPosition(position);
}

void ResetPosition::ResetToSetRotation() {
    // The set rotation is kept as Euler degrees and turned into a quaternion only here, while the
    // recorded one is a quaternion already.
    transform()->SetLocalRotation(Quaternion::Euler(rotation));
}

void SavePositionToReturn::Declare(TypeBuilder<SavePositionToReturn>& t) {
    using C = SavePositionToReturn;
    t.field("returnTime", &C::returnTime)
        .field("returnDelay", &C::returnDelay)
        .field("easeType", &C::easeType)
        .event("OnReturnStartEvent", &C::OnReturnStartEvent)
        .event("OnReturnEndEvent", &C::OnReturnEndEvent)
        .field("defaultReturnPosition", &C::defaultReturnPosition)
        .op("SavePosition", &C::SavePosition)
        .op("ReturnToSavedPosition", &C::ReturnToSavedPosition)
        .op("ReturnToDefaultPosition", &C::ReturnToDefaultPosition);
}

void SavePositionToReturn::Start() {
    // Gives ReturnToSavedPosition a real target even if SavePosition is never called by the scene.
    SavePosition();
}

void SavePositionToReturn::SavePosition() {
    savedPosition = transform()->position();
}

void SavePositionToReturn::ReturnTo(Vector3 p) {
    // Raised at the call itself, before returnDelay has passed, so listeners hear it ahead of any
    // movement.
    OnReturnStartEvent.Invoke();
    // The component's own address serves as the tween's id, which is how OnDestroy finds it again.
    Tweens::Move(transform(), p, returnTime)
        .SetDelay(returnDelay)
        .SetEase(easeType)
        .SetId(this)
        .OnComplete([this] { OnReturnEndEvent.Invoke(); });
}

void SavePositionToReturn::ReturnToSavedPosition() {
    ReturnTo(savedPosition);
}

void SavePositionToReturn::ReturnToDefaultPosition() {
    const Transform* d = defaultReturnPosition.get();
    if (!d) {
        Log::Warning("SavePositionToReturn on '" + gameObject()->name +
                     "' has no default position to return to");
        return;
    }
    // This replaces the remembered position, so a later ReturnToSavedPosition also goes to the
    // default place until SavePosition is called again.
    savedPosition = d->position();
    ReturnTo(savedPosition);
}

void SavePositionToReturn::OnDestroy() {
    // The completion callback holds a bare pointer to this component, so the tween must not
    // outlive it.
    Tweens::Kill(TweenId(this));
}

PW_REGISTER_COMPONENT(ResetPosition)
PW_REGISTER_COMPONENT(SavePositionToReturn)

}  // namespace pw
