// Local lights as the renderer takes them, and a bulb's glow near its lamp.
#include <gtest/gtest.h>

#include "platform/render/lighting.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

// Makes a light on its own object. The tests give each light a different x, by which they
// recognise it in the result.
Light* MakeLight(const std::string& name, LightType type, float intensity, Vector3 at) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetPosition(at);
    Light* l = o->AddComponent<Light>();
    l->type = type;
    l->intensity = intensity;
    return l;
}

class LightingTest : public EngineTest {};

TEST_F(LightingTest, PointAndSpotLightsThatShineBrightestFirst) {
    MakeLight("Sun", LightType::Directional, 1, {});
    MakeLight("Dim", LightType::Point, 0.2f, {1, 0, 0});
    MakeLight("Off", LightType::Point, 0, {2, 0, 0});
    MakeLight("Spot", LightType::Spot, 0.9f, {3, 0, 0});
    MakeLight("Hidden", LightType::Point, 5, {4, 0, 0})->gameObject()->SetActive(false);
    // Sun is dropped for its type, Off for its zero intensity and Hidden for its inactive object,
    // although it is the strongest. Two remain, below the limit of 4.
    const std::vector<PointLightData> lights = ActivePointLights(engine, 4);
    ASSERT_EQ(lights.size(), 2u);
    EXPECT_FLOAT_EQ(lights[0].position.x, 3);
    // The colour handed over already contains the intensity, 0.9 here.
    EXPECT_FLOAT_EQ(lights[0].color.r, 0.9f);
    EXPECT_FLOAT_EQ(lights[1].position.x, 1);
    EXPECT_EQ(ActivePointLights(engine, 1).size(), 1u);
}

TEST_F(LightingTest, ABulbGlowsOnlyNearItsLitLamp) {
    Light* lamp = MakeLight("Lamp", LightType::Point, 0, {0, 2, 0});
    lamp->color = {1, 0.8f, 0.5f, 1};
    GameObject* bulb = GameObject::Create("Bulb");
    bulb->transform()->SetPosition({0, 2.2f, 0});  // screwed into the lamp
    bulb->AddComponent<MeshFilter>();
    auto* r = bulb->AddComponent<MeshRenderer>();
    r->materials = {std::make_shared<Material>("Glass")};
    auto* glow = bulb->AddComponent<LightGlow>();
    glow->light = lamp;
    glow->gain = 2;
    // The glow follows its lamp when a frame runs, so each change needs a frame before the
    // emission is read.
    Frames(1);
    EXPECT_EQ(EmissionOf(r->materials[0].get()), (Color{0, 0, 0, 1})) << "lamp off";
    lamp->intensity = 0.5f;
    Frames(1);
    // Lamp colour times intensity 0.5 times gain 2 gives the lamp's colour unchanged.
    EXPECT_EQ(EmissionOf(r->materials[0].get()), (Color{1, 0.8f, 0.5f, 1}));
    // Now 4 units from the lamp instead of 0.2, so the glow goes out although the lamp is still
    // lit.
    bulb->transform()->SetPosition({0, -2, 0});  // lying on the table
    Frames(1);
    EXPECT_EQ(EmissionOf(r->materials[0].get()), (Color{0, 0, 0, 1}));
    EXPECT_EQ(EmissionOf(nullptr), (Color{0, 0, 0, 1}));
}

}  // namespace
}  // namespace pw
