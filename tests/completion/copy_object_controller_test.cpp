/*
 * Exercises one CopyObjectController on a running engine: its copy is parented to copyParent yet
 * keeps the cube's world position, and it carries the controller with both settings. Switching the
 * controller off destroys its object only while DestroyWhenDisabled is set, which the copy and
 * then the original show in turn.
 */
#include <gtest/gtest.h>

#include "completion/copy_object_controller.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

using CopyController = EngineTest;

TEST_F(CopyController, ACopyGoesUnderTheCopyParentInPlaceAndIsDestroyedWhenSwitchedOff) {
    GameObject* shelf = GameObject::Create("Shelf");
    shelf->transform()->SetPosition({-2, 1, 0});
    // Offset and turned so that keeping local coordinates would show: local (1, 2, 3) under this
    // shelf is world (-4, 2, 3).
    shelf->transform()->SetEulerAngles({0, 0, 90});
    GameObject* cube = GameObject::Create("Cube");
    cube->transform()->SetPosition({1, 2, 3});
    auto* maker = cube->AddComponent<CopyObjectController>();
    maker->copyParent = shelf->transform();
    maker->DestroyWhenDisabled = true;

    GameObject* copy = maker->Copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), shelf->transform());
    EXPECT_NEAR(Vector3::Distance(copy->transform()->position(), {1, 2, 3}), 0, 1e-4);
    auto* copied = copy->GetComponent<CopyObjectController>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->DestroyWhenDisabled);
    EXPECT_EQ(copied->copyParent.get(), shelf->transform());

    // Taken while the copy is alive, since the raw pointer can't be used to ask about it
    // afterwards.
    Handle<GameObject> h(copy);
    copied->SetEnabled(false);
    Frames(1);
    EXPECT_FALSE(h.get());
    EXPECT_TRUE(cube->activeInHierarchy());

    maker->DestroyWhenDisabled = false;
    maker->SetEnabled(false);
    Frames(1);
    EXPECT_FALSE(cube->destroyRequested());
}

}  // namespace
}  // namespace pw
