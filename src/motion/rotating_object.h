#pragma once
// RotatingObject: turns its object by a fixed rotation on each call, animated or at once,
// unless blocked.
#include "platform/scene/registry.h"
#include "platform/tween/ease.h"

namespace pw {

class RotatingObject : public Component {
public:
    bool blockNext = false;
    Vector3 rotation;  // Euler degrees, added to the current local rotation
    float rotationDelay = 0;
    float rotationTime = 0.5f;
    Ease rotateEaseType = kDefaultEase;
    SceneEvent<> OnRotationCalled, OnRotationStarted, OnRotationCompleted;

    bool BlockNext() const { return blockNext; }
    void SetBlockNext(bool v) { blockNext = v; }
    void RotateDegrees();
    void RotateDegreesFast();
    void OnDestroy() override;

    static void Declare(TypeBuilder<RotatingObject>& t);
};

}  // namespace pw
