#pragma once
// Components that move physics bodies: a swipe push, preset forces with an optional own
// gravity, and a position held on chosen axes.
#include "platform/physics/rigidbody.h"
#include "platform/scene/registry.h"

namespace pw {

class MoveWithRigidbody : public Component {
public:
    Vector3Int moveableAxes{1, 1, 0};
    Handle<Transform> cameraTransform;
    bool moveForceCameraRotationDependent = false;
    float swipeMultiplier = 1;
    bool ignoreIfStartedOverGui = true;
    bool ignoreIfOverGui = true;
    int requiredFingerCount = 0;
    Handle<Rigidbody> rb;

    void Awake() override;
    // Pushes the body by the first finger's movement of this frame.
    void CalculateDirection();
    void MoveObjectOnMouseSwipe(Vector2 screenDelta);
    static void Declare(TypeBuilder<MoveWithRigidbody>& t);
};

class PhysicsMechanics : public Component {
public:
    Vector3 forceDir;
    ForceMode forceMode = ForceMode::Force;
    bool useCustomGravity = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    Handle<Rigidbody> rb;

    bool UseCustomGravity() const { return useCustomGravity; }
    void SetUseCustomGravity(bool v) { useCustomGravity = v; }
    void Awake() override;
    void FixedUpdate() override;
    void AddForceToObject();
    void ApplyConstraints();
    void ResetVelocity();
    static void Declare(TypeBuilder<PhysicsMechanics>& t);
};

class ConstrainAxis : public Component {
public:
    Vector3 positionAxisConstraints;  // a non-zero component leaves that axis free
    Vector3 startPosition;

    void Start() override { startPosition = transform()->localPosition(); }
    void OnPositionChange();
    static void Declare(TypeBuilder<ConstrainAxis>& t);
};

}  // namespace pw
