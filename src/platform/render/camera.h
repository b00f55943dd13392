#pragma once
// Cameras: how the scene is seen, and the conversions between world, screen and viewport.
//
// Screen points are pixels from the bottom-left corner of the screen (Screen::width/height);
// viewport points run 0..1 across the same area. The z of a screen or viewport point is the
// distance in front of the camera along its forward axis, in world units. Every camera
// covers the whole screen, so the aspect ratio is the screen's.
#include <vector>

#include "platform/math/math.h"
#include "platform/physics/ray.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace pw {

class Camera : public Component {
public:
    // Vertical field of view in degrees (perspective).
    float fieldOfView = 60.0f;
    bool orthographic = false;
    // Half the visible height in world units (orthographic).
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    // Lower draws first.
    float depth = 0.0f;

    static void Declare(TypeBuilder<Camera>& t) {
        t.field("fieldOfView", &Camera::fieldOfView)
            .field("orthographic", &Camera::orthographic)
            .field("orthographicSize", &Camera::orthographicSize)
            .field("nearClipPlane", &Camera::nearClipPlane)
            .field("farClipPlane", &Camera::farClipPlane)
            .field("backgroundColor", &Camera::backgroundColor)
            .field("depth", &Camera::depth);
    }

    // The first enabled camera on an active object tagged "MainCamera", or nullptr.
    static Camera* main();
    // Every enabled camera on an active object, in the order they were enabled.
    static std::vector<Camera*> allCameras();
    // The camera a component should use: the given one, else one on its object, else the
    // main camera (nullptr when there is none).
    static Camera* Resolve(Camera* given, const GameObject* owner);

    // Screen width over height.
    float aspect() const;
    // World to camera space (camera at the origin looking along +z; scale ignored).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    // Camera space to the renderer's clip space.
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the point, away from the camera.
    Ray ScreenPointToRay(Vector2 screen) const;
    Ray ScreenPointToRay(Vector3 screen) const {
        return ScreenPointToRay(Vector2{screen.x, screen.y});
    }
    Ray ViewportPointToRay(Vector2 viewport) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // Camera-space point for a viewport point at a depth.
    Vector3 ViewportToCamera(Vector3 viewport) const;
};

}  // namespace pw
