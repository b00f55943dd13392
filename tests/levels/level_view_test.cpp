// What a level's camera shows: the shipped levels' camera on the 540 x 960 portrait screen
// sees this much of the plane z = 0 (docs/levels.md gives these numbers to level authors).
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

class LevelView : public ShippedGameTest {};

TEST_F(LevelView, ShippedCameraSeesThePlaneZeroAsDocumented) {
    PlayScene("Lvl3", 2);
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
    // The camera stands at z = -10, so the plane z = 0 lies 10 units in front of it.
    const Vector3 low = cam->ViewportToWorldPoint({0, 0, 10});
    const Vector3 high = cam->ViewportToWorldPoint({1, 1, 10});
    EXPECT_NEAR(low.x, -3.25f, 0.01f);
    EXPECT_NEAR(high.x, 3.25f, 0.01f);
    EXPECT_NEAR(low.y, -5.77f, 0.01f);
    EXPECT_NEAR(high.y, 5.77f, 0.01f);
    EXPECT_NEAR(low.z, 0, 1e-4f);
    // One world unit at z = 0 is about 83 pixels; the screen centre is the origin.
    const Vector3 unit = cam->WorldToScreenPoint({1, 1, 0});
    EXPECT_NEAR(unit.x - 270, 83.1f, 0.1f);
    EXPECT_NEAR(unit.y - 480, 83.1f, 0.1f);
}

}  // namespace
}  // namespace pw
