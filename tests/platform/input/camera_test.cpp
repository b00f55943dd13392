/*
 * Checks the camera's conversions between world, screen and viewport, first against values worked
 * out by hand and then by going there and back. The expected numbers rest on a 540 by 960 screen
 * with y growing upwards. The tests also pin which camera counts as the main one and that an
 * unusable screen size is refused.
 */
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

using CameraTest = EngineTest;

Camera* MakeCamera(Vector3 at, Vector3 euler, bool ortho, const char* tag = "MainCamera") {
    GameObject* go = GameObject::Create("Cam");
    go->tag = tag;
    go->transform()->SetPosition(at);
    go->transform()->SetEulerAngles(euler);
    auto* c = go->AddComponent<Camera>();
    c->orthographic = ortho;
    return c;
}

TEST_F(CameraTest, KnownProjections) {
    Camera* persp = MakeCamera({0, 0, -10}, {0, 0, 0}, false);
    // The point straight ahead is the screen centre, at its distance.
    EXPECT_TRUE(Approximately(persp->WorldToScreenPoint({0, 0, 0}), (Vector3{270, 480, 10})));
    // At the top edge of a 60 degree view: y = d * tan(30).
    const float top = 10 * std::tan(30 * Mathf::Deg2Rad);
    // Half the view is 10 * tan(30) = 5.77 units high at distance 10, and its half width is that
    // times 540/960, about 3.25.
    EXPECT_TRUE(Approximately(persp->WorldToViewportPoint({0, top, 0}), (Vector3{0.5f, 1, 10})));
    EXPECT_TRUE(Approximately(persp->WorldToViewportPoint({-top * 540 / 960.f, 0, 0}),
                              (Vector3{0, 0.5f, 10})));
    Camera* ortho = MakeCamera({0, 0, -10}, {0, 0, 0}, true, "Untagged");
    // Without perspective the height alone decides: 5 units up is the top edge at any depth, and z
    // is 3 + 10 = 13.
    EXPECT_TRUE(Approximately(ortho->WorldToScreenPoint({0, 5, 3}), (Vector3{270, 960, 13})));
    EXPECT_EQ(Camera::main(), persp);
    // A camera on the given object wins; with no object the main camera is used.
    EXPECT_EQ(Camera::Resolve(nullptr, ortho->gameObject()), ortho);
    EXPECT_EQ(Camera::Resolve(nullptr, nullptr), persp);
    persp->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, RoundTripsAndRays) {
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        Camera* cam = MakeCamera({1, 2, -8}, {20, 30, 10}, ortho);
        for (Vector3 w : {(Vector3{0, 0, 0}), (Vector3{1.5f, -2, 3}), (Vector3{-4, 1, 6})}) {
            const Vector3 s = cam->WorldToScreenPoint(w);
            EXPECT_TRUE(Approximately(cam->ScreenToWorldPoint(s), w, 1e-3f));
            const Vector3 v = cam->WorldToViewportPoint(w);
            EXPECT_TRUE(Approximately(cam->ViewportToWorldPoint(v), w, 1e-3f));
            // The ray through a point's screen position passes through the point.
            const Ray ray = cam->ScreenPointToRay(s);
            // Projecting onto the ray gives the distance along it, which holds only while
            // direction has length 1.
            const Vector3 onRay = ray.GetPoint(Vector3::Dot(w - ray.origin, ray.direction));
            EXPECT_TRUE(Approximately(onRay, w, 1e-3f));
            EXPECT_GT(Vector3::Dot(ray.direction, cam->transform()->forward()), 0);
        }
        engine.DestroyImmediate(cam->gameObject());
    }
    // A refused size leaves the old one in place.
    Screen::SetResolution(0, 10);
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Screen size 0x10 refused"));
}

}  // namespace
}  // namespace pw
