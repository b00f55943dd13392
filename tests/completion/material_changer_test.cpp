/*
 * Follows one renderer through MaterialChanger and TargetMaterialMechanic: the changer assigns
 * materials by index, and the check then compares the renderer with its target and raises the
 * solved event on a match. Awake runs after the changer's list is filled and before the first
 * change.
 */
#include <gtest/gtest.h>

#include "completion/material_changer.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

class Materials : public EngineTest {};

TEST_F(Materials, ChangesAssignByIndexIgnoreBadIndicesAndTheTargetCheckComparesThem) {
    GameObject* o = GameObject::Create("Lamp");
    auto* r = o->AddComponent<MeshRenderer>();
    auto off = std::make_shared<Material>(), on = std::make_shared<Material>();
    r->materials = {off, off, off};
    auto* c = o->AddComponent<MaterialChanger>();
    // The null entry makes index 1 as unusable as -1 and 3, which lie just outside the list.
    c->materials = {off, nullptr, on};
    c->Awake();
    auto* target = GameObject::Create("Riddle")->AddComponent<TargetMaterialMechanic>();
    target->targetMaterialsData.emplace_back();
    target->targetMaterialsData[0].objectRenderer = r;
    target->targetMaterialsData[0].targetMaterial = on;
    int solved = 0;
    target->OnRiddleSolvedEvent.AddListener([&] { ++solved; });

    for (int bad : {-1, 1, 3}) c->ChangeMaterial(bad);  // logged, nothing changes
    EXPECT_EQ(r->materials, (std::vector<MaterialPtr>{off, off, off}));
    target->CheckIfAllTexturesAreTarget();
    EXPECT_EQ(solved, 0);
    // Only slot 0 changes, and that is enough for the check below to pass while slots 1 and 2
    // still hold the old material.
    c->ChangeMaterial(2);
    EXPECT_EQ(r->materials, (std::vector<MaterialPtr>{on, off, off}));
    target->CheckIfAllTexturesAreTarget();
    EXPECT_EQ(solved, 1);
    c->ChangeMaterials(2);
    EXPECT_EQ(r->materials, (std::vector<MaterialPtr>{on, on, on}));
}

}  // namespace
}  // namespace pw
