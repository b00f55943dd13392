#pragma once
// DragRotateNew2 and DragRotateNew: swipe drivers that turn their object in its local space
// from the finger's movement, with per-direction axes, a reversal while the camera looks
// along negative z, and optional Euler limits. DragRotateNew turns by a fixed speed about
// its local x axis, chosen from where the camera stands (SimpleRotate).
#include "platform/input/finger_filter.h"
#include "platform/render/camera.h"
#include "platform/scene/registry.h"

namespace pw {

// DragRotateNew shares its fields and frame step; only the turn differs.
class DragRotateNew2 : public Component {
public:
    // At creation replaced by this one if set, else a camera on the object, else the main one.
    Handle<pw::Camera> Camera;
    float rotationSpeed = 1;
    bool keepRotationDirectionOnCameraMinusForward = false;
    bool rotationEnabled = false;
    bool rotating = false;
    Vector3Int horizontalMoveAxisRotation{0, 0, 0};
    Vector3Int VerticalMoveAxisRotation{0, 0, 0};
    bool limitedRotation = false;
    Vector3 minRotation{-Mathf::Infinity, -Mathf::Infinity, -Mathf::Infinity};
    Vector3 maxRotation{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    bool onLimit = false;
    SceneEvent<> OnRotationStartEvent;
    SceneEvent<> OnRotatedEvent;
    SceneEvent<> OnRotationEndEvent;
    FingerFilter Use;

    bool RotationEnabled() const { return rotationEnabled; }
    void SetRotationEnabled(bool value) { rotationEnabled = value; }
    void AddFinger(const Finger* finger) { Use.AddFinger(finger); }
    void RemoveFinger(const Finger* finger) { Use.RemoveFinger(finger); }
    void RemoveAllFingers() { Use.RemoveAllFingers(); }
    // The limited local turn by one frame's input.
    void Rotate(Vector2 input);

    void Awake() override;
    void Update() override;

    static void Declare(TypeBuilder<DragRotateNew2>& t);

protected:
    // The camera for this frame, or nullptr (logged once).
    pw::Camera* FrameCamera();
    // The turn of a frame with movement.
    virtual void Step(Vector2 input) { Rotate(input); }

private:
    bool warned_ = false;
};

class DragRotateNew final : public DragRotateNew2 {
public:
    void SimpleRotate(Vector2 input);
    static void Declare(TypeBuilder<DragRotateNew>& t) { t.base<DragRotateNew2>(); }

protected:
    void Step(Vector2 input) override;
};

}  // namespace pw
