/*
 * Turns an object by a one-finger swipe, with checks that decide whether a swipe may turn it. Step
 * runs each frame: it gathers fingers, applies the checks, raises the start event once, then
 * passes the turn from OrbitTurn to Turn, which calls Rotate unless overridden. The flags
 * rotating, blockRotatingThisSwipe and lastFrameSelected carry the swipe's state between frames. A
 * swipe ends when no qualifying finger is left.
 */
#include "input/object_rotator.h"

#include "platform/input/input.h"
#include "platform/input/selectable.h"
#include "platform/log/log.h"
#include "platform/physics/physics.h"
#include "platform/scene/game_object.h"
#include "platform/time/time.h"

namespace pw {

Vector2 OrbitTurn(Vector2 scaledDelta, Vector2 axesToRotate, float rotationSpeed, float dt) {
    // Pi / 180. A delta of 10 at speed 100 and dt 0.02 gives 20 * 0.01745, about 0.35 degrees.
    constexpr float kDegToRad = 0.017453292f;
    return {axesToRotate.x * (scaledDelta.x * rotationSpeed * dt * kDegToRad),
            axesToRotate.y * (scaledDelta.y * rotationSpeed * dt * kDegToRad)};
}

bool IsInteractableLayer(int layer) {
    return layer == 8 || layer == 9;
}

bool AnySelectableSelected() {
    for (const Selectable* s : Selectable::Instances())
        if (s->isSelected()) return true;
    return false;
}

void ObjectRotator::Declare(TypeBuilder<ObjectRotator>& t) {
    t.field("axesToRotate", &ObjectRotator::axesToRotate)
        .field("ignoreIfStartedOverGui", &ObjectRotator::ignoreIfStartedOverGui)
        .field("ignoreIfOverGui", &ObjectRotator::ignoreIfOverGui)
        .field("ignoreIfAnythingSelected", &ObjectRotator::ignoreIfAnythingSelected)
        .field("swipeOnInteractable", &ObjectRotator::swipeOnInteractable)
        .field("requiredFingerCount", &ObjectRotator::requiredFingerCount)
        .field("rotationSpeed", &ObjectRotator::rotationSpeed)
        .event("OnRotationStartEvent", &ObjectRotator::OnRotationStartEvent)
        .event("OnRotationEndEvent", &ObjectRotator::OnRotationEndEvent);
}

void ObjectRotator::Init() {
    _camera = Camera::main();
}

void ObjectRotator::Step() {
    const std::vector<Finger*> fingers =
        Input::Get().GetFingers(ignoreIfStartedOverGui, ignoreIfOverGui, requiredFingerCount);
    if (fingers.empty()) {
        // Raised only for a swipe that really began turning, so each end event follows a start
        // event.
        if (rotating) OnRotationEndEvent.Invoke();
        rotating = false;
        blockRotatingThisSwipe = false;
        return;
    }
    // A second finger pauses the swipe without ending it.
    if (fingers.size() > 1 || blockRotatingThisSwipe) return;
    if (ignoreIfAnythingSelected && AnySelectableSelected()) {
        lastFrameSelected = true;
        return;
    }
    // Skips one more frame after the selection ends, so the delta of the frame that released the
    // object does not turn this one.
    if (lastFrameSelected) {
        lastFrameSelected = false;
        return;
    }
    // The layer test runs only before turning starts. A swipe already turning may cross an
    // interactive object, while one that began there stays blocked until the fingers are gone.
    if (!rotating) {
        if (!swipeOnInteractable && IsOnInteractable(fingers.front()->screenPosition)) {
            blockRotatingThisSwipe = true;
            return;
        }
        OnRotationStartEvent.Invoke();
        // A start handler may have destroyed this object, and the turn below needs its transform.
        if (!gameObject() || destroyRequested()) return;
        rotating = true;
    }
    const Vector2 turn =
        OrbitTurn(fingers.front()->ScaledDelta(), axesToRotate, rotationSpeed, Time::deltaTime());
    Turn(turn.x, turn.y);
}

void ObjectRotator::Rotate(float h, float v) {
    Transform* t = transform();
    // The pivot is the object's own position, so it turns in place. The vertical turn comes
    // second, about the world's right axis and not the object's turned one.
    t->RotateAround(t->position(), Vector3::down(), h);
    t->RotateAround(t->position(), Vector3::right(), v);
}

bool ObjectRotator::IsOnInteractable(Vector2 screenPosition) {
    Camera* cam = _camera.get();
    if (!cam) {
        Log::Error(
            "Failed to find camera. Either tag your cameras MainCamera, or set one in this "
            "component.");
        // Without a camera the swipe counts as off any interactive object, so turning goes on.
        return false;
    }
    const std::vector<RaycastHit> hits = Physics::RaycastAll(
        cam->ScreenPointToRay(screenPosition), Physics::kInfinity, LayerMask::kDefaultRaycastLayers,
        QueryTriggerInteraction::UseGlobal, 32);
    const RaycastHit* nearest = nullptr;
    // Picks the smallest distance itself and does not rely on the order of the hits. An
    // interactive object behind a nearer collider does not block the swipe.
    for (const RaycastHit& h : hits)
        if (!nearest || h.distance < nearest->distance) nearest = &h;
    return nearest && IsInteractableLayer(nearest->gameObject()->layer);
}

PW_REGISTER_COMPONENT(ObjectRotator)

}  // namespace pw
