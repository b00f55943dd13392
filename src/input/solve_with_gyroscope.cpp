/*
 * Turns the tilt of the phone into a lean of the object and, once, into a solved event. Start
 * masks the target to the counted axes and records the starting pose and distance. Update compares
 * each frame's masked device angles with that target and leans the object until they are close
 * enough. The gyroscope subscription is held from Start to OnDestroy.
 */
#include "input/solve_with_gyroscope.h"

#include "input/device_rotation.h"
#include "input/input_mechanics_rules.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"

namespace pw {

void SolveWithGyroscope::Declare(TypeBuilder<SolveWithGyroscope>& t) {
    using C = SolveWithGyroscope;
    t.field("targetPhoneRotation", &C::targetPhoneRotation)
        .field("phoneRotationAxes", &C::phoneRotationAxes)
        .field("rotationAxes", &C::rotationAxes)
        .field("maxRotationShake", &C::maxRotationShake)
        .field("maxAcceptedMagnitude", &C::maxAcceptedMagnitude)
        .event("OnSolvedEvent", &C::OnSolvedEvent)
        .check([](const C& c, CheckReport& r) {
            // Written as a negation so that NaN is reported too.
            if (!(c.maxAcceptedMagnitude > 0))
                r.Error("maxAcceptedMagnitude must be above 0, or no tilt ever solves it");
        });
}

void SolveWithGyroscope::Start() {
    startRotation = transform()->eulerAngles();
    gyroscope_ = Input::Get().UseGyroscope(DeviceRotation::kUpdateInterval);
    // Has to come before maxMagnitude, which is measured from the masked target, as the offsets in
    // Update are.
    targetPhoneRotation = Vector3::Scale(targetPhoneRotation, phoneRotationAxes);
    startDeviceRotation = DeviceRotation::Get().eulerAngles();
    // Measured on the counted axes only, as every later frame is: an axis left out can hold
    // any angle (a level phone swings them round) and would make the lean jump.
    maxMagnitude =
        (Vector3::Scale(startDeviceRotation, phoneRotationAxes) - targetPhoneRotation).magnitude();
}

void SolveWithGyroscope::Update() {
    const Vector3 e = Vector3::Scale(DeviceRotation::Get().eulerAngles(), phoneRotationAxes);
    const Vector3 offset = e - targetPhoneRotation;
    // Compared squared: the default 25 means less than 5 degrees from the target.
    if (offset.sqrMagnitude() < maxAcceptedMagnitude && !solved) {
        solved = true;
        OnSolvedEvent.Invoke();
    }
    // The solving frame returns here as well, so it adds no further lean.
    if (solved) return;
    transform()->SetLocalEulerAngles(
        GyroscopeLean(startRotation, maxRotationShake, maxMagnitude, targetPhoneRotation, e));
}

void SolveWithGyroscope::OnDestroy() {
    gyroscope_.reset();
}

PW_REGISTER_COMPONENT(SolveWithGyroscope)

}  // namespace pw
