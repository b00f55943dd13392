#pragma once
// LabirintTilt: tilts the rolling-ball board the way the ball should roll, as the main
// camera sees it: by the device's gyroscope (the arrow keys in the desktop window) and by
// dragging a finger over the screen. The tilt of both together stays within maxTilt about
// each screen axis. The board turns at fixed steps, as the physics sees it. The gyroscope
// is switched on while the board lives.
#include "platform/events/notification.h"
#include "platform/scene/registry.h"

namespace pw {

struct Finger;

class LabirintTilt : public Component {
public:
    float maxTilt = 20;  // degrees about each screen axis
    float dragDegreesPerPixel = 0.1f;
    float gyroscopeFactor = 1;
    // The board turns towards the wanted tilt at most this fast (degrees per second), so
    // that a jump of the device does not knock the ball through the floor.
    float tiltSpeed = 40;

    // Degrees about the screen's horizontal and vertical axes now.
    Vector2 tilt() const { return tilt_; }

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    static void Declare(TypeBuilder<LabirintTilt>& t);

private:
    void OnFingerUpdate(Finger* finger);
    Quaternion startRotation_ = Quaternion::identity();
    Vector3 right_ = Vector3::right(), up_ = Vector3::up();
    Vector2 drag_, tilt_;
    static constexpr float kGyroscopeInterval = 0.0167f;
    Subscription update_, gyroscope_;
};

}  // namespace pw
