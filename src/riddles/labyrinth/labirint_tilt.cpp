/*
 * Adds a finger-drag offset to the device's attitude, clamps the sum and eases the board towards
 * it. Finger events change only drag_; tilt_ and the transform move in FixedUpdate. Start has to
 * run first, since it takes the rest rotation and the camera axes that each step builds on.
 */
#include "riddles/labyrinth/labirint_tilt.h"

#include "platform/input/finger.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"

namespace pw {

void LabirintTilt::Declare(TypeBuilder<LabirintTilt>& t) {
    t.field("maxTilt", &LabirintTilt::maxTilt)
        .field("dragDegreesPerPixel", &LabirintTilt::dragDegreesPerPixel)
        .field("gyroscopeFactor", &LabirintTilt::gyroscopeFactor)
        .field("tiltSpeed", &LabirintTilt::tiltSpeed)
        .check([](const LabirintTilt& c, CheckReport& r) {
            if (!(c.maxTilt > 0 && c.maxTilt < 90)) r.Error("maxTilt must lie between 0 and 90");
            if (!(c.tiltSpeed > 0))
                r.Error("tiltSpeed must be above 0: the board would never turn");
        });
}

void LabirintTilt::Start() {
    startRotation_ = transform()->rotation();
    if (const Camera* camera = Camera::main()) {
        right_ = camera->transform()->right();
        up_ = camera->transform()->up();
    }
    update_ = Input::Get().fingerUpdate.Subscribe([this](Finger* f) { OnFingerUpdate(f); });
    gyroscope_ = Input::Get().UseGyroscope(kGyroscopeInterval);
}

void LabirintTilt::OnFingerUpdate(Finger* finger) {
    if (!finger || finger->startedOverGui || finger->down) return;
    const Vector2 d = finger->ScreenDelta() * dragDegreesPerPixel;
    // Dragging right rolls the ball right: the board's right side goes down.
    drag_.x = Mathf::Clamp(drag_.x + d.y, -maxTilt, maxTilt);
    // The running sum is clamped, not just the result, so a long drag stores no excess: at 0.1
    // degrees per pixel, 300 pixels stop at 20, and 50 pixels back give 15 at once.
    drag_.y = Mathf::Clamp(drag_.y - d.x, -maxTilt, maxTilt);
}

namespace {
float Signed(float degrees) {
    // 350 becomes -10; unsigned, a slight tilt backwards would clamp to the far limit on the wrong
    // side.
    return degrees > 180 ? degrees - 360 : degrees;
}
}  // namespace

void LabirintTilt::FixedUpdate() {
    const Gyroscope& gyro = Input::Get().gyro();
    Vector2 device;
    if (gyro.enabled) {
        const Vector3 e = gyro.attitude.eulerAngles();
        // Tipping the top edge away rolls the ball up; tipping the left edge down, left.
        device = {-Signed(e.x), Signed(e.z)};
    }
    const Vector2 wanted{Mathf::Clamp(device.x * gyroscopeFactor + drag_.x, -maxTilt, maxTilt),
                         Mathf::Clamp(device.y * gyroscopeFactor + drag_.y, -maxTilt, maxTilt)};
    const float step = tiltSpeed * Time::fixedDeltaTime();
    tilt_ = {Mathf::MoveTowards(tilt_.x, wanted.x, step),
             Mathf::MoveTowards(tilt_.y, wanted.y, step)};
    // Built from startRotation_ each step rather than from the current rotation, so the tilt does
    // not pile up.
    transform()->SetRotation(Quaternion::AngleAxis(tilt_.x, right_) *
                             Quaternion::AngleAxis(tilt_.y, up_) * startRotation_);
}

void LabirintTilt::OnDestroy() {
    update_ = {};
    gyroscope_ = {};
}

PW_REGISTER_COMPONENT(LabirintTilt)

}  // namespace pw
