/*
 * Orbits a camera around an object and flies it between its start pose and the close-ups in
 * cameraZoomData. Two pieces of state steer it: cameraZoom is the index of the current or targeted
 * close-up, -1 after a return to the start, and cameraCurrentlyAnimating is true while a flight
 * runs, which blocks orbiting and the calls that respect it. Each flight is a move and a rotate
 * tween sharing this component as id, so one Kill stops both. Init must run before any return,
 * since it records the start pose.
 */
#include "input/camera_rotator_around_object.h"

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"

namespace pw {

void CameraRotatorAroundObject::Declare(TypeBuilder<CameraRotatorAroundObject>& t) {
    t.base<ObjectRotator>()
        .field("objectToRotateAround", &CameraRotatorAroundObject::objectToRotateAround)
        .field("positionChangeTime", &CameraRotatorAroundObject::positionChangeTime)
        .field("cameraZoomData", &CameraRotatorAroundObject::cameraZoomData)
        .field("rotationEnabled", &CameraRotatorAroundObject::rotationEnabled)
        .event("OnCreatedEvent", &CameraRotatorAroundObject::OnCreatedEvent)
        .op("SetRotationEnabled", &CameraRotatorAroundObject::SetRotationEnabled)
        .op("ZoomToPosition", &CameraRotatorAroundObject::ZoomToPosition)
        .op("ZoomToPositionIgnoreCurrentAnim",
            &CameraRotatorAroundObject::ZoomToPositionIgnoreCurrentAnim)
        .op("ResetToStartPositionAndRotation",
            &CameraRotatorAroundObject::ResetToStartPositionAndRotation)
        .op("ResetToStartPositionAndRotationExplicit",
            &CameraRotatorAroundObject::ResetToStartPositionAndRotationExplicit)
        .op("ResetToStartPositionAndRotationInstant",
            &CameraRotatorAroundObject::ResetToStartPositionAndRotationInstant)
        .check([](const CameraRotatorAroundObject& c, CheckReport& r) {
            // Without a centre Rotate silently does nothing, so the missing reference is reported
            // here.
            if (!c.objectToRotateAround) r.Error("needs an objectToRotateAround to orbit");
        });
}

void CameraRotatorAroundObject::Init() {
    ObjectRotator::Init();
    startPosition = transform()->position();
    startRotation = transform()->eulerAngles();
    // Raised after the start pose is stored, so a handler that moves the camera cannot change
    // where it returns to.
    OnCreatedEvent.Invoke();
}

void CameraRotatorAroundObject::OnDestroy() {
    // The completion callbacks capture this, so no flight may outlive the component.
    Tweens::Kill(this);
}

void CameraRotatorAroundObject::Step() {
    if (!rotationEnabled || cameraCurrentlyAnimating) return;
    ObjectRotator::Step();
}

void CameraRotatorAroundObject::Turn(float h, float v) {
    // A swipe in a close-up flies back instead of orbiting.
    if (cameraZoom >= 0)
        ResetToStartPositionAndRotation();
    else
        Rotate(h, v);
}

void CameraRotatorAroundObject::Rotate(float h, float v) {
    Transform* centre = objectToRotateAround.get();
    if (!centre) return;
    Transform* t = transform();
    t->RotateAround(centre->position(), t->up(), h);
    // Uses the right axis as it stands after the horizontal turn, so swapping the two calls would
    // give a different orbit.
    t->RotateAround(centre->position(), t->right() * -1.0f, v);
}

void CameraRotatorAroundObject::ZoomToPosition(int id) {
    if (cameraCurrentlyAnimating) return;
    Zoom(id);
}

// Skips the animation check, so it can redirect a running flight to another close-up.
void CameraRotatorAroundObject::ZoomToPositionIgnoreCurrentAnim(int id) {
    Zoom(id);
}

void CameraRotatorAroundObject::Zoom(int id) {
    if (id < 0 || id >= static_cast<int>(cameraZoomData.size())) {
        Log::Error("Zoom ID not found!");
        return;
    }
    // A repeated request for the same close-up neither restarts the flight nor raises its events
    // again.
    if (cameraZoom == id) return;
    cameraZoom = id;
    const CameraZoomData& z = cameraZoomData[static_cast<size_t>(id)];
    ChangePositionAndRotationZoom(z.zoomCameraPosition, z.zoomCameraRotation, z.zoomDelay,
                                  z.positionChangeTime, id);
    // Raised as soon as the flight is set up, even while its delay is still running; arrival has
    // its own event, raised by the move tween.
    z.OnAreaZoomInEvent.Invoke();
}

// Holds back while something is selected, and also ignores the first call after the selection is
// gone. With a selection at call one and none at calls two and three, only the third flies back.
void CameraRotatorAroundObject::ResetToStartPositionAndRotation() {
    if (ignoreIfAnythingSelected && AnySelectableSelected()) {
        lastFrameSelected = true;
        return;
    }
    if (lastFrameSelected) {
        lastFrameSelected = false;
        return;
    }
    if (!cameraCurrentlyAnimating) BackToStart(positionChangeTime);
}

void CameraRotatorAroundObject::ResetToStartPositionAndRotationExplicit() {
    if (!cameraCurrentlyAnimating) BackToStart(positionChangeTime);
}

void CameraRotatorAroundObject::ResetToStartPositionAndRotationInstant() {
    // Zero time still goes through the tweens, so the flag and the events work as in a timed
    // return.
    if (!cameraCurrentlyAnimating) BackToStart(0);
}

void CameraRotatorAroundObject::BackToStart(float time) {
    if (cameraZoom >= 0 && cameraZoom < static_cast<int>(cameraZoomData.size()))
        cameraZoomData[static_cast<size_t>(cameraZoom)].OnAreaZoomOutEvent.Invoke();
    // The zoom-out handlers have just run and may have asked for this object's destruction, in
    // which case no new flight may start.
    if (!gameObject() || destroyRequested()) return;
    ChangePositionAndRotation(startPosition, startRotation, time);
    cameraZoom = -1;
}

void CameraRotatorAroundObject::StopFlight() {
    Tweens::Kill(this);
}

void CameraRotatorAroundObject::ChangePositionAndRotation(Vector3 position, Vector3 rotation,
                                                          float time) {
    StopFlight();
    cameraCurrentlyAnimating = true;
    Tweens::Move(transform(), position, time).SetEase(Ease::InQuart).SetId(this).OnComplete([this] {
        // Only the move tween clears the flag; the rotation has the same time and ease.
        cameraCurrentlyAnimating = false;
    });
    Tweens::Rotate(transform(), rotation, time).SetEase(Ease::InQuart).SetId(this);
}

void CameraRotatorAroundObject::ChangePositionAndRotationZoom(Vector3 position, Vector3 rotation,
                                                              float delay, float time, int zoomId) {
    StopFlight();
    // Set before the delay begins, so the camera cannot be orbited while it waits to leave.
    cameraCurrentlyAnimating = true;
    Tweens::Move(transform(), position, time)
        .SetDelay(delay)
        .SetEase(Ease::InQuart)
        .SetId(this)
        .OnComplete([this, zoomId] {
            cameraCurrentlyAnimating = false;
            // The id was captured by value, and the list may have become shorter during the
            // flight, so it is checked again.
            if (zoomId < static_cast<int>(cameraZoomData.size()))
                cameraZoomData[static_cast<size_t>(zoomId)].OnAreaZoomInCompletedEvent.Invoke();
        });
    Tweens::Rotate(transform(), rotation, time).SetDelay(delay).SetEase(Ease::InQuart).SetId(this);
}

PW_REGISTER_COMPONENT(CameraRotatorAroundObject)

}  // namespace pw
