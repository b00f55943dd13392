#pragma once
// DeviceRotation: the phone's orientation from its gyroscope, turned into the engine's
// frame. The gyroscope is switched on by the components that read it (Input::UseGyroscope).
#include "platform/math/math.h"

namespace pw {

struct DeviceRotation {
    static bool HasGyroscope();
    // q1 * attitude * q2 with a gyroscope, else the identity.
    static Quaternion Get();
    static constexpr float kUpdateInterval = 0.0167f;
};

}  // namespace pw
