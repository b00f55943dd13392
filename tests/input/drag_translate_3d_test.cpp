// The depth-aware drag driver: which way a turned object goes when the finger moves.
#include <gtest/gtest.h>

#include "input/drag_translate_base.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/layers.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

class DragTranslate3DTest : public EngineTest {
protected:
    DragTranslate3DTest() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>();
    }
};

// A finger moving 100 pixels to the right over a wide box at the origin, turned and
// filtered as each row says: where the cube goes, in units of the finger's world movement.
TEST_F(DragTranslate3DTest, RotatedObjectFollowsTheFilteredDrag) {
    struct Case {
        const char* name;
        Vector3 euler;
        Vector3Int axes;
        bool local;
        Vector3 expected;
    };
    const Case cases[] = {
        {"unturned, x only", {0, 0, 0}, {1, 0, 0}, false, {1, 0, 0}},
        {"turned 90 about z, world x", {0, 0, 90}, {1, 0, 0}, false, {1, 0, 0}},
        {"turned 90 about z, world x reversed", {0, 0, 90}, {-1, 0, 0}, false, {-1, 0, 0}},
        {"turned 90 about z, world y", {0, 0, 90}, {0, 1, 0}, false, {0, 0, 0}},
        // In local space the drag is taken in the object's own axes: its x points up the
        // world, its y to the world's left.
        {"turned 90 about z, local x", {0, 0, 90}, {1, 0, 0}, true, {0, 0, 0}},
        {"turned 90 about z, local y", {0, 0, 90}, {0, 1, 0}, true, {0, -1, 0}},
    };
    Camera* cam = Camera::main();
    const Vector3 c = cam->WorldToScreenPoint({0, 0, 0});
    InputFeed& feed = Input::Get().feed();
    int finger = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        GameObject* cube = GameObject::Create("Cube");
        cube->layer = Layers::NameToLayer("Swipeable");
        cube->AddComponent<BoxCollider>()->size = {4, 4, 1};
        cube->transform()->SetEulerAngles(k.euler);
        auto* drag = cube->AddComponent<DragTranslate3D>();
        drag->canDrag = true;
        drag->moveableAxes = k.axes;
        drag->moveInLocalSpace = k.local;
        Frames(1);
        feed.FingerDown(finger, {c.x, c.y});
        Frames(1);
        feed.FingerMove(finger, {c.x + 100, c.y});
        Frames(1);
        feed.FingerUp(finger++);
        Frames(1);
        // The finger's world movement at the depth where the ray met the cube.
        ASSERT_GT(drag->lastDistance, 0);
        const float unit = (cam->ScreenToWorldPoint({c.x + 100, c.y, drag->lastDistance}) -
                            cam->ScreenToWorldPoint({c.x, c.y, drag->lastDistance}))
                               .x;
        const Vector3 moved = cube->transform()->position() / unit;
        EXPECT_NEAR(moved.x, k.expected.x, 1e-3f);
        EXPECT_NEAR(moved.y, k.expected.y, 1e-3f);
        EXPECT_NEAR(moved.z, k.expected.z, 1e-3f);
        GameObject::Destroy(cube);
        Frames(1);
    }
}

}  // namespace
}  // namespace pw
