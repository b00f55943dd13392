#include "input/device_rotation.h"

#include "platform/input/input.h"

namespace pw {

bool DeviceRotation::HasGyroscope() {
    return Input::Get().gyro().supported;
}

Quaternion DeviceRotation::Get() {
    const Gyroscope& g = Input::Get().gyro();
    if (!g.supported) return Quaternion::identity();
    // The sensor's frame is right-handed with z out of the screen; these turn it into ours.
    const Quaternion q1{0.5f, 0.5f, -0.5f, 0.5f};
    const Quaternion q2{0, 0, 1, 0};
    return q1 * g.attitude * q2;
}

}  // namespace pw
