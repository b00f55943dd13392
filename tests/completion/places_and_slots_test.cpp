/*
 * Drives places, slots and their groups directly and checks the events they raise, their counts
 * and their colliders. The two main fixtures build a small scene in code and attach listeners that
 * push a short name into a shared trace. Tests then place, release, add or remove items and
 * compare the trace with the exact expected sequence, so both a missing and a surplus event show
 * up. Slots are judged open or closed by whether their BoxCollider is enabled. The last test
 * stands apart and covers switching the colliders of a list of objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "completion/slot.h"
#include "completion/target_place.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

class PlacesTest : public EngineTest {
protected:
    // A set of three places, each with its own item, tracing every event.
    PlacesTest() {
        GameObject* set = GameObject::Create("Set");
        for (int i = 0; i < 3; ++i) {
            items[i] = GameObject::Create("Item" + std::to_string(i))->transform();
            places[i] =
                GameObject::Create("Place" + std::to_string(i))->AddComponent<TargetPlace>();
            places[i]->targetTransform = items[i];
            // Made into a string here and captured by value, because the listeners run long after
            // this pass of the loop has ended.
            const std::string n = std::to_string(i);
            subs.push_back(
                places[i]->OnAnyItemPlaced.Listen([this, n] { trace.push_back("any" + n); }));
            subs.push_back(places[i]->OnCorrectItemPlaced.Listen(
                [this, n] { trace.push_back("correct" + n); }));
            subs.push_back(places[i]->OnAnyItemReleased.Listen(
                [this, n] { trace.push_back("anyReleased" + n); }));
            subs.push_back(places[i]->OnCorrectItemReleased.Listen(
                [this, n] { trace.push_back("correctReleased" + n); }));
        }
        // The set is inactive while its list is filled, so the component first becomes active with
        // all three places already in it.
        set->SetActive(false);
        targets = set->AddComponent<TargetPlaces>();
        for (auto* p : places) targets->targetPlaces.push_back(p);
        set->SetActive(true);
        subs.push_back(targets->onAllCorrectPlaced.Listen([this] { trace.push_back("solved"); }));
    }
    Transform* items[3];
    TargetPlace* places[3];
    TargetPlaces* targets;
    std::vector<std::string> trace;
    // Declared after trace and so destroyed before it, since members go in reverse order. The
    // listeners write into trace.
    std::vector<Subscription> subs;
};

TEST_F(PlacesTest, WrongItemsPlaceAndReleaseWithoutCounting) {
    // Item 1 belongs to place 1. On place 0 it makes the place busy but not correct.
    places[0]->PlaceOnTarget(items[1]);
    EXPECT_TRUE(places[0]->IsBusy());
    EXPECT_FALSE(places[0]->IsCorrectItemPlaced());
    places[0]->ReleaseFromTarget(items[2]);  // not the one on it
    places[1]->ReleaseFromTarget(items[1]);  // an empty place
    EXPECT_TRUE(places[0]->IsBusy());
    // The set is given only the item and finds the place that holds it, here place 0 and not the
    // item's own place 1.
    targets->ReleaseFromTarget(items[1]);
    EXPECT_FALSE(places[0]->IsBusy());
    // The two releases that did not match left no entry. A wrong item also leaves the count at 0:
    // it neither adds on placing nor subtracts on release.
    EXPECT_EQ(trace, (std::vector<std::string>{"any0", "anyReleased0"}));
    EXPECT_EQ(targets->correctPlaced, 0);
}

TEST_F(PlacesTest, SolvedOnTheThirdAndAgainAfterLiftingOne) {
    places[0]->PlaceOnTarget(items[0]);
    places[1]->PlaceOnTarget(items[1]);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "solved"), 0);
    places[2]->PlaceOnTarget(items[2]);
    EXPECT_EQ(trace.back(), "solved");
    // Lifting a correct item takes the count from 3 to 2, so putting it back reaches 3 again and
    // raises the solved event a second time.
    targets->ReleaseFromTarget(items[1]);
    EXPECT_EQ(targets->correctPlaced, 2);
    places[1]->PlaceOnTarget(items[1]);
    // A correct item raises only the correct events. No "any" entry appears, so those events stand
    // for wrong items and a listener for every placement needs both.
    EXPECT_EQ(trace, (std::vector<std::string>{"correct0", "correct1", "correct2", "solved",
                                               "correctReleased1", "correct1", "solved"}));
}

// Enabling again must not leave two listeners on a place: one correct item would then count as 2.
TEST_F(PlacesTest, DisabledAndEnabledAgainCountsOnce) {
    targets->SetEnabled(false);
    targets->SetEnabled(true);
    places[0]->PlaceOnTarget(items[0]);
    EXPECT_EQ(targets->correctPlaced, 1);
    targets->SetEnabled(false);
    places[1]->PlaceOnTarget(items[1]);
    EXPECT_EQ(targets->correctPlaced, 1) << "a disabled set does not count";
}

TEST(TargetPlacesEmpty, EmptyListIsLoggedAtStart) {
    // Created before the engine so that it is already capturing when the component reports its
    // empty list.
    LogCapture log;
    Engine engine;
    engine.CreateScene("Test");
    GameObject::Create("Set")->AddComponent<TargetPlaces>();
    // One frame is run before the log is read, which gives the component its start.
    engine.Step(1 / 60.f);
    EXPECT_TRUE(log.contains(LogLevel::Error, "TargetPlaces on 'Set' has no target places"));
}

class SlotsTest : public EngineTest {
protected:
    SlotsTest() {
        // The group's slot list is left empty here. Tests that need slots fill it themselves, and
        // the empty-group test relies on it.
        group = GameObject::Create("Group")->AddComponent<SlotMenager>();
        for (int i = 0; i < 2; ++i) {
            GameObject* o = GameObject::Create("Slot" + std::to_string(i));
            o->AddComponent<BoxCollider>();
            slots[i] = o->AddComponent<Slot>();
            GameObject* it = GameObject::Create("Item" + std::to_string(i));
            items[i] = it->AddComponent<SlotTarget>();
            items[i]->slotMenager = group;
            // Item i is the target of slot i, so a test gets a wrong pairing by crossing the
            // indices.
            slots[i]->targetItem = items[i];
            Trace(slots[i]->OnItemAdd, "slotAdd" + std::to_string(i));
            Trace(slots[i]->OnTargetItemAdd, "target" + std::to_string(i));
            Trace(slots[i]->OnNotTargetItemAdd, "notTarget" + std::to_string(i));
            Trace(items[i]->OnAdd, "itemAdd" + std::to_string(i));
            Trace(items[i]->OnRemoved, "removed" + std::to_string(i));
            Trace(items[i]->OnRemoveCondition, "condition" + std::to_string(i));
            Trace(items[i]->OnRemovedFromTargetSlot, "fromTarget" + std::to_string(i));
        }
        Trace(group->OnTryRemoveItem, "try");
    }
    // The name is captured by value, since the parameter is gone by the time the event fires.
    void Trace(SceneEvent<>& e, std::string name) {
        subs.push_back(e.Listen([this, name] { trace.push_back(name); }));
    }
    bool Open(int i) { return slots[i]->GetComponent<BoxCollider>()->enabled(); }
    SlotMenager* group;
    Slot* slots[2];
    SlotTarget* items[2];
    std::vector<std::string> trace;
    std::vector<Subscription> subs;
};

TEST_F(SlotsTest, AddingAndRemovingRaiseTheirEventsInOrder) {
    group->slots = {slots[0], slots[1]};
    items[0]->SlotAddItem(slots[0]);
    EXPECT_TRUE(items[0]->inSlot);
    EXPECT_FALSE(Open(0)) << "a single-item slot closes";
    items[1]->SlotAddItem(slots[1]);
    // The first call finds the item in slot 0 and raises the whole removal sequence. The second
    // finds nothing to remove, so it adds only the closing "try" to the trace.
    items[0]->SlotMenagerRemove();
    items[0]->SlotMenagerRemove();
    EXPECT_TRUE(Open(0));
    EXPECT_FALSE(items[0]->inSlot);
    EXPECT_EQ(trace, (std::vector<std::string>{"slotAdd0", "itemAdd0", "target0", "slotAdd1",
                                               "itemAdd1", "target1", "try", "removed0",
                                               "condition0", "fromTarget0", "try"}));
    trace.clear();
    items[0]->SlotAddItem(
        slots[1]);  // the scene offers only open slots; this one is not the target
    EXPECT_EQ(trace.back(), "notTarget1");
    slots[1]->RemoveCurrent();
    EXPECT_TRUE(Open(1));
}

// The slot with multiple items stands first in the group and answers for item 1, although that
// item went into slot 1. Its target is item 0, so no "fromTarget1" follows, and the search does
// not get as far as slot 1. The order of group->slots therefore matters.
TEST_F(SlotsTest, AMultiItemSlotFirstAnswersEveryRemoval) {
    slots[0]->enableMultipleItems = true;
    group->slots = {slots[0], slots[1]};
    items[1]->SlotAddItem(slots[1]);
    EXPECT_FALSE(Open(1));
    trace.clear();
    items[1]->SlotMenagerRemove();
    EXPECT_EQ(trace, (std::vector<std::string>{"try", "removed1", "condition1"}));
    EXPECT_FALSE(Open(1)) << "the single-item slot further down stays closed";
}

TEST_F(SlotsTest, EmptyGroupIsLoggedAndRemovalIsHarmless) {
    Frames(1);
    EXPECT_TRUE(log.contains(LogLevel::Error, "SlotMenager on 'Group' has no slots"));
    // The try event is raised even when there is no slot to search, so it does not mean that
    // something was removed.
    items[0]->SlotMenagerRemove();
    EXPECT_EQ(trace, (std::vector<std::string>{"try"}));
}

TEST_F(SlotsTest, SceneBoundHelpersCloseSlotsRememberASlotAndParentTheItem) {
    group->slots = {slots[0], slots[1]};
    items[1]->SlotAddItem(slots[1]);
    group->EnableSlotsBoxColliders(false);
    EXPECT_FALSE(Open(0));
    EXPECT_FALSE(Open(1));
    // Opens every slot in the list regardless of content: slot 1 still holds item 1 and opens too.
    group->EnableSlotsBoxColliders(true);
    EXPECT_TRUE(Open(0));
    EXPECT_TRUE(Open(1));

    // Drops the entries of the earlier add, so the emptiness check below concerns SaveSlot alone.
    trace.clear();
    items[0]->SaveSlot(slots[1]);
    EXPECT_EQ(items[0]->slot.get(), slots[1]);
    EXPECT_TRUE(trace.empty()) << "only remembered, not added";
    EXPECT_FALSE(items[0]->inSlot);

    // The group is moved off the origin so that parenting would visibly shift the item if its
    // world position were not kept. The small tolerance allows for the conversion to local space
    // and back.
    group->transform()->SetPosition({1, 1, 1});
    items[0]->transform()->SetPosition({3, 0, 0});
    items[0]->ParentToSlotMenager();
    EXPECT_EQ(items[0]->transform()->parent(), group->transform());
    EXPECT_LT(Vector3::Distance(items[0]->transform()->position(), {3, 0, 0}), 1e-5f);
}

TEST(MultipleObjectsManagerTest, SwitchesTheFirstColliderOfEachListedObject) {
    Engine engine;
    engine.CreateScene("Test");
    GameObject* a = GameObject::Create("A");
    auto* onlyBox = a->AddComponent<BoxCollider>();
    GameObject* b = GameObject::Create("B");
    auto* firstBox = b->AddComponent<BoxCollider>();
    auto* listedSphere = b->AddComponent<SphereCollider>();
    auto* manager = GameObject::Create("Manager")->AddComponent<MultipleObjectsManager>();
    // B is listed by its sphere, its second collider. The manager uses the entry only to reach the
    // object and then switches the box, which was added first.
    manager->colliders = {onlyBox, listedSphere};
    manager->EnableColliders(false);
    EXPECT_FALSE(onlyBox->enabled());
    EXPECT_FALSE(firstBox->enabled());
    EXPECT_TRUE(listedSphere->enabled()) << "the first collider of its object is switched";
    manager->EnableColliders(true);
    EXPECT_TRUE(onlyBox->enabled());
    EXPECT_TRUE(firstBox->enabled());
}

}  // namespace
}  // namespace pw
