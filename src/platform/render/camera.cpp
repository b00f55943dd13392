/*
 * Keeps one list of enabled cameras, shared by the whole process, and converts points between
 * world, viewport and screen. World points pass through the inverse of the camera's position and
 * rotation, then are divided by the half extents of the view at their depth; the way back
 * multiplies by the same extents. Screen points differ from viewport points by the screen size
 * alone, so the screen functions wrap the viewport ones. Matrices and extents are worked out from
 * the current transform, fields and screen size on each call.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace pw {
namespace {
// Enabled cameras in enabling order; cameras leave in OnDisable, which also runs when they
// are destroyed, so the list never holds a dead one.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// Pushes a depth near zero out to 1e-6 with its sign kept, because WorldToViewportPoint divides by
// it: 0 becomes 1e-6, -1e-9 becomes -1e-6.
float SafeDepth(float z) {
    constexpr float kTiny = 1e-6f;
    if (std::fabs(z) >= kTiny) return z;
    return z < 0 ? -kTiny : kTiny;
}
}  // namespace

PW_REGISTER_COMPONENT(Camera)

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

Camera* Camera::main() {
    for (Camera* c : Enabled())
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

// Returns a copy, so enabling or disabling cameras while walking the result does not disturb the
// loop.
std::vector<Camera*> Camera::allCameras() {
    return Enabled();
}

Camera* Camera::Resolve(Camera* given, const GameObject* owner) {
    if (given) return given;
    if (owner)
        if (auto* own = owner->GetComponent<Camera>()) return own;
    return main();
}

float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return cameraToWorldMatrix().inverseAffine();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 v = worldToCameraMatrix().MultiplyPoint3x4(world);
    float halfH = orthographicSize;
    float halfW = orthographicSize * aspect();
    if (!orthographic) {
        // At 60 degrees and depth 10 the half height is tan(30°) * 10 = 5.77, so y = 5.77 lands on
        // viewport 1. Behind the camera the extents turn negative and x and y come out mirrored,
        // so callers must check the sign of z.
        const float t = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * SafeDepth(v.z);
        halfH = t;
        halfW = t * aspect();
    }
    return {0.5f + 0.5f * v.x / halfW, 0.5f + 0.5f * v.y / halfH, v.z};
}

Vector3 Camera::ViewportToCamera(Vector3 viewport) const {
    float halfH = orthographicSize;
    // Depth is multiplied here, not divided by, so zero needs no guard: the point falls on the
    // camera itself.
    if (!orthographic) halfH = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * viewport.z;
    const float halfW = halfH * aspect();
    return {(viewport.x * 2.0f - 1.0f) * halfW, (viewport.y * 2.0f - 1.0f) * halfH, viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return cameraToWorldMatrix().MultiplyPoint3x4(ViewportToCamera(viewport));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    return {s.x / static_cast<float>(Screen::width()), s.y / static_cast<float>(Screen::height()),
            s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()),
            v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    const Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return Ray(nearPoint, transform()->forward());
    // Perspective rays fan out from the camera position, which needs a near plane above zero to
    // give a direction.
    return Ray(nearPoint, nearPoint - transform()->position());
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector3 v = ScreenToViewportPoint({screen.x, screen.y, 0});
    return ViewportPointToRay({v.x, v.y});
}

}  // namespace pw
