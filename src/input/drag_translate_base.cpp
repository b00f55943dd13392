/*
 * Moves an object with the finger. DragTranslateDriver::Update turns finger movement into start,
 * update and end events and calls DragStep for the move. DragTranslateBase::Translate finds a new
 * local position by way of screen space, while DragTranslate3D::Translate adds a world or screen
 * delta to the current position. DragTranslatePositionRangeFeature hooks into the former:
 * specialPositionFeaturesEvent is raised after newTranslatePosition is computed and before it
 * reaches the transform, so a listener can still change it.
 */
#include "input/drag_translate_base.h"

#include "core/angle_helpers.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/physics/physics.h"
#include "platform/scene/game_object.h"

namespace pw {

void DragTranslateDriver::Awake() {
    Init();
}

void DragTranslateDriver::Init() {
    Use.UpdateRequiredSelectable(gameObject());
}

// The flag changes before the event, so listeners read the new state. A repeated value is not
// filtered: two calls with true raise the start event twice, which is why Update tests `dragging`
// first.
void DragTranslateDriver::SetDragging(bool v) {
    dragging = v;
    if (v)
        OnDragStartEvent.Invoke();
    else
        OnDragEndEvent.Invoke();
}

void DragTranslateDriver::Update() {
    const std::vector<Finger*> fingers = Use.UpdateAndGetFingers();
    if (!fingers.empty() && canDrag) {
        const Vector2 d = fingers[0]->ScreenDelta();
        // A finger held still does nothing here, and because the outer branch was taken it does
        // not end the drag either.
        if (d.x != 0 || d.y != 0) {
            if (!dragging) SetDragging(true);
            // ignoreMove holds back the move and the update event, while start and end are still
            // raised. destroyRequested is read after SetDragging because a start listener may have
            // asked for destruction.
            if (!ignoreMove && !destroyRequested()) {
                DragStep(*fingers[0]);
                OnDragUpdateEvent.Invoke();
            }
        }
    } else if (dragging) {
        // Also reached when canDrag is switched off during a drag, so the end event can come while
        // the finger is still down.
        SetDragging(false);
    }
}

void DragTranslateDriver::Declare(TypeBuilder<DragTranslateDriver>& t) {
    t.field("Camera", &DragTranslateDriver::camera)
        .field("Use", &DragTranslateDriver::Use)
        .field("requiredFingerCount", &DragTranslateDriver::requiredFingerCount)
        .field("canDrag", &DragTranslateDriver::canDrag)
        .field("ignoreMove", &DragTranslateDriver::ignoreMove)
        .event("OnDragStartEvent", &DragTranslateDriver::OnDragStartEvent)
        .event("OnDragUpdateEvent", &DragTranslateDriver::OnDragUpdateEvent)
        .event("OnDragEndEvent", &DragTranslateDriver::OnDragEndEvent)
        .op("SetCanDrag", &DragTranslateDriver::SetCanDrag)
        .op("SetIgnoreMove", &DragTranslateDriver::SetIgnoreMove)
        .op("SetDragging", &DragTranslateDriver::SetDragging)
        .op("RemoveAllFingers", &DragTranslateDriver::RemoveAllFingers);
}

void DragTranslateBase::Declare(TypeBuilder<DragTranslateBase>& t) {
    t.base<DragTranslateDriver>()
        .field("axisToTranslate", &DragTranslateBase::axisToTranslate)
        .field("negativeInputX", &DragTranslateBase::negativeInputX)
        .field("negativeInputY", &DragTranslateBase::negativeInputY)
        .field("deltaMultiplier", &DragTranslateBase::deltaMultiplier)
        .field("moveRange", &DragTranslateBase::moveRange);
}

void DragTranslateBase::Translate(Vector2 screenDelta) {
    Camera* cam = Camera::Resolve(camera.get(), gameObject());
    if (!cam) {
        Log::Error(kNoDragCameraLog);
        return;
    }
    Vector2 d{negativeInputX ? -screenDelta.x : screenDelta.x,
              negativeInputY ? -screenDelta.y : screenDelta.y};
    d = d * deltaMultiplier;
    Transform* t = transform();
    const Vector3 local = t->localPosition();
    // The delta changes screen x and y and leaves z, the depth from the camera, so the point moves
    // parallel to the screen. The way out and the way back use the same transform, so a zero delta
    // leads back to `local`; change the two conversions together.
    Vector3 s = cam->WorldToScreenPoint(t->TransformPoint(local));
    s = s + Vector3{d.x, d.y, 0};
    const Vector3 u = t->InverseTransformPoint(cam->ScreenToWorldPoint(s));
    // Axes without a flag keep their current value: with axisToTranslate (1, 0, 0) x follows the
    // finger while y and z stay.
    Vector3 next = local;
    for (int c = 0; c < 3; ++c)
        if (axisToTranslate[c] != 0) next[c] = u[c];
    newTranslatePosition = moveRange.GetLockedVector3(next);
    // Has to stay between the two lines around it: listeners rewrite newTranslatePosition in
    // place, and their bounds act on a value that moveRange has already locked.
    specialPositionFeaturesEvent.Invoke();
    t->SetLocalPosition(newTranslatePosition);
}

void DragTranslate3D::Declare(TypeBuilder<DragTranslate3D>& t) {
    t.base<DragTranslateDriver>()
        .field("moveableAxes", &DragTranslate3D::moveableAxes)
        .field("moveRange", &DragTranslate3D::moveRange)
        .field("moveInLocalSpace", &DragTranslate3D::moveInLocalSpace)
        .field("moveByScreenDelta", &DragTranslate3D::moveByScreenDelta)
        .field("translateSpeed", &DragTranslate3D::translateSpeed);
}

void DragTranslate3D::Translate(const Finger& finger) {
    Camera* cam = Camera::Resolve(camera.get(), gameObject());
    if (!cam) {
        Log::Error(kNoDragCameraLog);
        return;
    }
    RaycastHit hit;
    // When the ray misses, the distance of the last hit stays in use, so a finger that slides off
    // the collider goes on moving the object at the same depth.
    float depth = lastDistance;
    // The layer table is fixed, so the mask is looked up once, not on every move.
    static const int swipeable = LayerMask::Of(LayerMask::NameToLayer("Swipeable"));
    if (Physics::Raycast(cam->ScreenPointToRay(finger.screenPosition), &hit, Physics::kInfinity,
                         swipeable) &&
        hit.distance != 0) {
        depth = lastDistance = hit.distance;
    }
    const Vector3 w = finger.GetWorldDelta(depth, cam);
    const Vector2 sd = finger.ScreenDelta();
    Vector3 m = moveByScreenDelta ? Vector3{sd.x, sd.y, 0} : w;
    Transform* t = transform();
    if (moveInLocalSpace) {
        // Normalizing drops the length of the swipe: with translateSpeed 5, deltas of (3, 4) and
        // (30, 40) both give (-0.03, -0.04, 0).
        if (moveByScreenDelta) m = (m * -1.0f).normalized() / 100.0f * translateSpeed;
        // Filtered after the conversion, so moveableAxes selects the object's own axes in this
        // mode.
        Vector3 v = VectorHelpers::FilterVector(t->InverseTransformVector(m), moveableAxes);
        // moveRange bounds the local position here and the world position in the other branch, so
        // its values depend on moveInLocalSpace.
        t->SetLocalPosition(moveRange.GetLockedVector3(t->localPosition() + v));
    } else {
        // The axes select world directions here, whatever way the object is turned.
        const Vector3 v = VectorHelpers::FilterVector(m, moveableAxes);
        t->SetPosition(moveRange.GetLockedVector3(t->position() + v));
    }
}

void DragTranslatePositionRangeFeature::Declare(TypeBuilder<DragTranslatePositionRangeFeature>& t) {
    t.field("minValues", &DragTranslatePositionRangeFeature::minValues)
        .field("maxValues", &DragTranslatePositionRangeFeature::maxValues);
}

void DragTranslatePositionRangeFeature::Awake() {
    dragTranslateBase = GetComponent<DragTranslateBase>();
}

void DragTranslatePositionRangeFeature::Start() {
    DragTranslateBase* driver = dragTranslateBase.get();
    if (!driver) {
        Log::Error("DragTranslatePositionRangeFeature on '" + gameObject()->name +
                   "' needs a DragTranslateBase on the same object");
        return;
    }
    // The bounds are read at each event, so changed minValues or maxValues apply from the next
    // move. The driver is fetched from its handle again because it may be gone by then.
    listening_ = driver->specialPositionFeaturesEvent.Listen([this] {
        DragTranslateBase* d = dragTranslateBase.get();
        if (!d) return;
        d->newTranslatePosition =
            DragTranslateLockAxis{minValues, maxValues}.GetLockedVector3(d->newTranslatePosition);
    });
}

PW_REGISTER_COMPONENT(DragTranslateDriver)
PW_REGISTER_COMPONENT(DragTranslateBase)
PW_REGISTER_COMPONENT(DragTranslate3D)
PW_REGISTER_COMPONENT(DragTranslatePositionRangeFeature)

}  // namespace pw
