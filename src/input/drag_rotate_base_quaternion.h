#pragma once
// DragRotateBaseQuaternion: a dial driver that turns its object step by step, in its own
// space, by the change of the finger's angle around the object on the screen.
#include "platform/input/finger_filter.h"
#include "platform/scene/registry.h"

namespace pw {

class DragRotateBaseQuaternion : public Component {
public:
    bool rotationEnabled = false;
    // Per local axis: 1 turns with the finger angle, -1 against it, other values not at all.
    Vector3Int axisToRotate{0, 0, 0};
    SceneEvent<> onRotationStartEvent;
    SceneEvent<> onRotationUpdateEvent;
    SceneEvent<> beforeRotationApplyEvent;
    SceneEvent<> onRotationEndEvent;
    // The latest finger angle, repeated on all three axes.
    Vector3 angle;
    // The finger angle of the drag's previous frame.
    Vector3 lastAngle;
    FingerFilter Use;
    bool swipeActive = false;
    Vector3 startAngle;

    bool RotationEnabled() const { return rotationEnabled; }
    void SetRotationEnabled(bool value) { rotationEnabled = value; }
    void AddFinger(const Finger* finger) { Use.AddFinger(finger); }
    void RemoveFinger(const Finger* finger) { Use.RemoveFinger(finger); }
    void RemoveAllFingers() { Use.RemoveAllFingers(); }
    // The last currently selected selectable of the scene becomes the required one.
    void UpdateRequiredSelectable();

    void Awake() override;
    void Update() override;

    static void Declare(TypeBuilder<DragRotateBaseQuaternion>& t);

private:
    float FingerAngle() const;
    void Apply();
};

}  // namespace pw
