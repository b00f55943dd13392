#pragma once
// CameraTwistRotate: a twist of two or more fingers turns the camera around an object about
// a fixed world axis.
#include "platform/input/finger_filter.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"

namespace pw {

class CameraTwistRotate : public Component {
public:
    Handle<Transform> objectToRotateAround;
    bool isDisabled = false;
    bool rotating = false;
    SceneEvent<> OnRotationEndEvent;
    FingerFilter Use;
    Vector3 Axis{0, -1, 0};
    pw::Space Space = pw::Space::Self;
    bool ignoreIfAnythingSelected = false;

    bool IsDisabled() const { return isDisabled; }
    void SetIsDisabled(bool value) { isDisabled = value; }
    void AddFinger(const Finger* finger) { Use.AddFinger(finger); }
    void RemoveFinger(const Finger* finger) { Use.RemoveFinger(finger); }
    void RemoveAllFingers() { Use.RemoveAllFingers(); }
    void StopRotating();

    void Awake() override;
    void Update() override;

    static void Declare(TypeBuilder<CameraTwistRotate>& t);
};

}  // namespace pw
