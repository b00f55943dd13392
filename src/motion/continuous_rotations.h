#pragma once
// Motions that run every frame while switched on: a spin about a world axis, an orbit
// about another object by fixed steps, and a copy of another object's rotation.
#include "platform/scene/registry.h"

namespace pw {

class RotateAroundInLoop : public Component {
public:
    Vector3 rotateVector{0, 1, 0};  // world axis
    float rotateSpeed = 90;         // degrees per second
    bool isEnabled = true;

    bool IsEnabled() const { return isEnabled; }
    void SetIsEnabled(bool v) { isEnabled = v; }
    void Update() override;
    static void Declare(TypeBuilder<RotateAroundInLoop>& t);
};

class RotateMainObjectAround : public Component {
public:
    bool rotationEnabled = false;
    float xRotation = 0;  // degrees per frame about the object's own up direction
    float yRotation = 0;  // then degrees per frame about its own left direction
    Handle<Transform> objectToRotateAround;

    bool RotationEnabled() const { return rotationEnabled; }
    void SetRotationEnabled(bool v) { rotationEnabled = v; }
    float XRotation() const { return xRotation; }
    void SetXRotation(float v) { xRotation = v; }
    float YRotation() const { return yRotation; }
    void SetYRotation(float v) { yRotation = v; }
    void Update() override;
    static void Declare(TypeBuilder<RotateMainObjectAround>& t);

private:
    bool warned_ = false;
};

class FollowAnotherObjectRotation : public Component {
public:
    Handle<Transform> objectToFollow;
    bool followEnabled = true;

    bool FollowEnabled() const { return followEnabled; }
    void SetFollowEnabled(bool v) { followEnabled = v; }
    void Update() override;
    static void Declare(TypeBuilder<FollowAnotherObjectRotation>& t);

private:
    bool warned_ = false;
};

}  // namespace pw
