#pragma once
// DragRotate360Base: the swipe driver. Horizontal finger movement turns the object about the
// world down axis, vertical movement about the world right axis, freely.
#include "platform/input/finger_filter.h"
#include "platform/scene/registry.h"

namespace pw {

class DragRotate360Base : public Component {
public:
    // A frame's turn must exceed this (degrees) on an axis to be applied.
    float minRotationValue = 0;
    bool rotationEnabled = false;
    bool rotating = false;
    bool anyRotationApplied = false;
    float rotationSpeed = 0;
    // x scales the turn from horizontal movement, y from vertical (1, -1 or 0).
    Vector3Int axesToRotate{0, 0, 0};
    SceneEvent<> OnRotationStartEvent;
    SceneEvent<> OnNotZeroRotationStartEvent;
    SceneEvent<> OnRotatedEvent;
    SceneEvent<> OnRotationEndEvent;
    FingerFilter Use;

    bool RotationEnabled() const { return rotationEnabled; }
    void SetRotationEnabled(bool value) { rotationEnabled = value; }
    void AddFinger(const Finger* finger) { Use.AddFinger(finger); }
    void RemoveFinger(const Finger* finger) { Use.RemoveFinger(finger); }
    void RemoveAllFingers() { Use.RemoveAllFingers(); }
    // Enables rotation after `delay` seconds of game time.
    void UnlockRotationWithDelay(float delay);
    // The routine that waits `delay` and then sets rotationEnabled to isEnabled.
    Routine UnlockRotationWithDelay(float delay, bool isEnabled);

    void Awake() override;
    void Update() override;

    static void Declare(TypeBuilder<DragRotate360Base>& t);

protected:
    virtual void Init();

private:
    void Turn(float h, float v);
};

}  // namespace pw
