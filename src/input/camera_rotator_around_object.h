#pragma once
// CameraRotatorAroundObject: on the camera. A swipe orbits the camera around a target; the
// scene's buttons fly it to preset close-up views and back.
#include <vector>

#include "input/object_rotator.h"

namespace pw {

struct CameraZoomData {
    Vector3 zoomCameraPosition;  // world
    Vector3 zoomCameraRotation;  // world Euler degrees
    float zoomDelay = 0;
    float positionChangeTime = 1;
    SceneEvent<> OnAreaZoomOutEvent;
    SceneEvent<> OnAreaZoomInEvent;
    SceneEvent<> OnAreaZoomInCompletedEvent;

    CameraZoomData() = default;
    // Scene events cannot move; lists are sized before they are read, so a move only ever
    // meets a record whose events are still empty.
    CameraZoomData(CameraZoomData&& o) noexcept
        : zoomCameraPosition(o.zoomCameraPosition),
          zoomCameraRotation(o.zoomCameraRotation),
          zoomDelay(o.zoomDelay),
          positionChangeTime(o.positionChangeTime) {}

    static void Declare(RecordBuilder<CameraZoomData>& r) {
        r.field("zoomCameraPosition", &CameraZoomData::zoomCameraPosition)
            .field("zoomCameraRotation", &CameraZoomData::zoomCameraRotation)
            .field("zoomDelay", &CameraZoomData::zoomDelay)
            .field("positionChangeTime", &CameraZoomData::positionChangeTime)
            .field("OnAreaZoomOutEvent", &CameraZoomData::OnAreaZoomOutEvent)
            .field("OnAreaZoomInEvent", &CameraZoomData::OnAreaZoomInEvent)
            .field("OnAreaZoomInCompletedEvent", &CameraZoomData::OnAreaZoomInCompletedEvent);
    }
};

class CameraRotatorAroundObject : public ObjectRotator {
public:
    Handle<Transform> objectToRotateAround;
    float positionChangeTime = 0;
    std::vector<CameraZoomData> cameraZoomData;
    // Index of the close-up view shown, -1 for the start view.
    int cameraZoom = -1;
    bool rotationEnabled = false;
    bool cameraCurrentlyAnimating = false;
    Vector3 startPosition;
    Vector3 startRotation;
    SceneEvent<> OnCreatedEvent;

    bool RotationEnabled() const { return rotationEnabled; }
    void SetRotationEnabled(bool value) { rotationEnabled = value; }
    // Orbits the camera about the target: its own up by h, then its negated right by v.
    void Rotate(float h, float v) override;
    void ZoomToPosition(int id);
    void ZoomToPositionIgnoreCurrentAnim(int id);
    void ResetToStartPositionAndRotation();
    void ResetToStartPositionAndRotationExplicit();
    void ResetToStartPositionAndRotationInstant();
    void OnDestroy() override;

    static void Declare(TypeBuilder<CameraRotatorAroundObject>& t);

protected:
    void Init() override;
    void Step() override;
    void Turn(float h, float v) override;

private:
    void Zoom(int id);
    void BackToStart(float time);
    void ChangePositionAndRotation(Vector3 position, Vector3 rotation, float time);
    void ChangePositionAndRotationZoom(Vector3 position, Vector3 rotation, float delay, float time,
                                       int zoomId);
    // Stops the running flight, so its end cannot clear the animating flag of the next one.
    void StopFlight();
};

}  // namespace pw
