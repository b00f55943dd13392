#pragma once
// Components that put an object back: ResetPosition jumps to a recorded or a set pose,
// SavePositionToReturn tweens back to a remembered world position.
#include "platform/scene/registry.h"
#include "platform/tween/ease.h"

namespace pw {

class ResetPosition : public Component {
public:
    Vector3 position;  // local
    Vector3 rotation;  // local Euler degrees
    Vector3 startPosition;
    Quaternion startRotation = Quaternion::identity();

    void Awake() override;
    void ResetToStartPositionAndRotation();
    void ResetToSetPosition();
    void ResetToSetRotation();
    static void Declare(TypeBuilder<ResetPosition>& t);
};

class SavePositionToReturn : public Component {
public:
    float returnTime = 0.5f;
    float returnDelay = 0;
    Ease easeType = Ease::Unset;
    SceneEvent<> OnReturnStartEvent, OnReturnEndEvent;
    Handle<Transform> defaultReturnPosition;
    Vector3 savedPosition;  // world

    void Start() override;
    void SavePosition();
    void ReturnToSavedPosition();
    void ReturnToDefaultPosition();
    void OnDestroy() override;
    static void Declare(TypeBuilder<SavePositionToReturn>& t);

private:
    void ReturnTo(Vector3 p);
};

}  // namespace pw
