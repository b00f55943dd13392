#pragma once
// SolveWithGyroscope: solved by tilting the phone into a target orientation; the object
// leans further the closer the phone comes, until solved.
#include "platform/events/notification.h"
#include "platform/scene/registry.h"

namespace pw {

class SolveWithGyroscope : public Component {
public:
    Vector3 targetPhoneRotation;  // Euler degrees
    Vector3 phoneRotationAxes{1, 1, 1};
    Vector3 rotationAxes;  // kept for scene data; not used
    Vector3 maxRotationShake{10, 10, 10};
    float maxAcceptedMagnitude = 25;  // squared degrees
    SceneEvent<> OnSolvedEvent;
    Vector3 startRotation, startDeviceRotation;
    float maxMagnitude = 0;
    bool solved = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void Declare(TypeBuilder<SolveWithGyroscope>& t);

private:
    Subscription gyroscope_;
};

}  // namespace pw
