// The shipped flashlight: switched on by a touch, its spot follows where its ray meets the
// wall (not its own body), and the shared material goes dark again when the level goes.
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "riddles/uv_flashlight/uv_flashlight.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

class FlashlightLevel : public ShippedGameTest {
protected:
    void SetUp() override {
        PlayScene("Lvl61", 10);
        light = ObjectAt("Flashlight/Lamp")->GetComponent<UVFlashlight>();
        ASSERT_NE(light, nullptr);
        ASSERT_NE(light->material, nullptr);
    }
    UVFlashlight* light = nullptr;
};

TEST_F(FlashlightLevel, ATouchSwitchesItOnAndTheSpotIsWhereTheRayMeetsTheWall) {
    EXPECT_FALSE(light->IsEnabled());
    EXPECT_EQ(light->material->GetFloat("IsEnabled"), 0);
    EXPECT_FALSE(ObjectAt("Flashlight/Lamp/Rays")->activeSelf());
    const Vector3 p =
        Camera::main()->WorldToScreenPoint(ObjectAt("Flashlight")->transform()->position());
    // A part of the flashlight in front of the lamp, on its layer, as a lens with a collider.
    GameObject* lens = ObjectAt("Flashlight/Lamp/Lens");
    lens->layer = light->gameObject()->layer;
    lens->AddComponent<BoxCollider>();
    Input::Get().feed().FingerDown(0, {p.x, p.y});
    Frames(2);
    EXPECT_TRUE(light->IsEnabled());
    EXPECT_EQ(light->material->GetFloat("IsEnabled"), 1);
    EXPECT_TRUE(ObjectAt("Flashlight/Lamp/Rays")->activeSelf());
    // The ray passes the flashlight's own parts and meets the wall's front.
    const MaterialVector c = light->material->GetVector("SphereCenter");
    const Transform* lamp = light->transform();
    const float wallFront = 0.3f;
    EXPECT_NEAR(c.z, wallFront, 1e-3f);
    const Vector3 ahead = lamp->forward();
    const float t = (wallFront - lamp->position().z) / ahead.z;
    EXPECT_NEAR(c.x, lamp->position().x + ahead.x * t, 1e-3f);
    EXPECT_NEAR(c.y, lamp->position().y + ahead.y * t, 1e-3f);
    EXPECT_EQ(c.w, 0);
}

TEST_F(FlashlightLevel, LeavingTheLevelLeavesTheSharedMaterialDark) {
    light->SetIsEnabled(true);
    MaterialPtr shared = light->material;
    ASSERT_EQ(shared, Material::Load("materials/Riddle_UVInk"));
    engine.sceneManager().LoadScene("Lvl62");
    Frames(5);
    EXPECT_EQ(shared->GetFloat("IsEnabled"), 0);
}

}  // namespace
}  // namespace pw
