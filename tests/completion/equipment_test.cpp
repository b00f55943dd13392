/*
 * Checks that EquipmentMechanic's calls raise their events and that collecting runs the assigned
 * move to its target. One shared log records the event order, so it also shows that a locked item
 * raises nothing.
 */
#include <gtest/gtest.h>

#include "completion/equipment_mechanic.h"
#include "motion/tweening_single_events.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

class Equipment : public EngineTest {};

TEST_F(Equipment, CollectingRunsItsMovesAndALockedItemIgnoresEveryCall) {
    GameObject* item = GameObject::Create("Key");
    auto* move = item->AddComponent<TweeningMoveToPositionEventNew>();
    move->tweenMove.targetPosition = {0, 3, 0};
    move->tweenMove.moveTime = 0.1f;
    auto* e = item->AddComponent<EquipmentMechanic>();
    e->collectEquipmentPositionAnimation = move;
    move->Awake();
    std::string log;
    e->OnCollectItemToEqEvent.AddListener([&] { log += "collect "; });
    e->OnMoveBackToEqItemEvent.AddListener([&] { log += "back "; });
    e->OnRemoveFromEqItemEvent.AddListener([&] { log += "remove "; });
    e->MoveBackToEquipment();  // no move-back moves set: only the event
    e->CollectItem();
    // 20 frames of 1/60 s are about 0.33 s, well past the 0.1 s move.
    Frames(20);
    EXPECT_EQ(item->transform()->localPosition(), (Vector3{0, 3, 0}));
    // Locked only after one collect, so the log must still hold just the two earlier entries.
    e->isLocked = true;
    e->CollectItem();
    e->MoveBackToEquipment();
    e->RemoveFromEquipment();
    EXPECT_EQ(log, "back collect ");
}

}  // namespace
}  // namespace pw
