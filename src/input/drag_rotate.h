#pragma once
// DragRotate: the oldest swipe driver. Turns its object about the axis perpendicular to both
// the finger's movement and the camera's view direction.
#include "platform/input/finger_filter.h"
#include "platform/render/camera.h"
#include "platform/scene/registry.h"

namespace pw {

class DragRotate : public Component {
public:
    // Resolved every frame: this one if set, else one on the object, else the main camera.
    Handle<pw::Camera> Camera;
    float rotationSpeed = 1;
    FingerFilter Use;

    void AddFinger(const Finger* finger) { Use.AddFinger(finger); }
    void RemoveFinger(const Finger* finger) { Use.RemoveFinger(finger); }
    void RemoveAllFingers() { Use.RemoveAllFingers(); }

    void Update() override;

    static void Declare(TypeBuilder<DragRotate>& t);

private:
    bool warned_ = false;
};

}  // namespace pw
