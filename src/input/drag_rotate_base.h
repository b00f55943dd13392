#pragma once
// DragRotateBase: the dial driver. While a finger drags, the object turns with the finger's
// angle around the object's point on the screen, about the world Euler axes chosen by
// axisToRotate (a component of exactly 1).
#include "platform/input/finger_filter.h"
#include "platform/scene/registry.h"

namespace pw {

class DragRotateBase : public Component {
public:
    // Reacts to fingers only while true.
    bool rotationEnabled = false;
    // Local Euler angles at the start of the current drag.
    Vector3 oldRotation;
    Vector3Int axisToRotate{0, 0, 0};
    SceneEvent<> onRotationStartEvent;
    // Every frame of a drag, before newRotationValue is applied (listeners may change it).
    SceneEvent<> beforeRotationApplyEvent;
    SceneEvent<> onRotationEndEvent;
    // The world Euler angles about to be applied.
    Vector3 newRotationValue;
    // The finger angle of the latest frame.
    float angle = 0;
    // The world rotation when the driver started.
    Quaternion startRotation = Quaternion::identity();
    // The world rotation at the start of the current drag.
    Quaternion dragStartRotation = Quaternion::identity();
    FingerFilter Use;
    bool swipeActive = false;
    // Per axis: the finger angle plus the world Euler angle, at the start of the drag.
    Vector3 startAngle;

    bool RotationEnabled() const { return rotationEnabled; }
    void SetRotationEnabled(bool value) { rotationEnabled = value; }
    Vector3 NewRotationValue() const { return newRotationValue; }
    void SetNewRotationValue(Vector3 v) { newRotationValue = v; }

    void AddFinger(const Finger* finger) { Use.AddFinger(finger); }
    void RemoveFinger(const Finger* finger) { Use.RemoveFinger(finger); }
    void RemoveAllFingers() { Use.RemoveAllFingers(); }
    // The last currently selected selectable of the scene becomes the required one.
    void UpdateRequiredSelectable();

    void Awake() override;
    void Update() override;

    static void Declare(TypeBuilder<DragRotateBase>& t);

protected:
    // The creation step.
    virtual void Init();

private:
    // The finger angle this frame (the previous one without a camera).
    float FingerAngle() const;
    void ApplyRotation();
};

}  // namespace pw
