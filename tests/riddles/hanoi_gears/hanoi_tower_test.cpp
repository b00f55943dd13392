// The Hanoi tower as the player meets it: the shipped levels, played with fingers.
#include <gtest/gtest.h>

#include <functional>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_checks.h"
#include "platform/scene/scene_loader.h"
#include "riddles/hanoi_gears/hanoi_tower.h"
#include "support/scene_edit.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

class HanoiTowerTest : public ShippedGameTest {
protected:
    void Play(const std::string& level) {
        PlayScene(level, 10);
        tower = ObjectAt("Tower")->GetComponent<HanoiTower>();
        ASSERT_NE(tower, nullptr);
    }
    GameObject* Ring(int size) { return GameObject::Find("Ring" + std::to_string(size)); }
    Transform* Wire(const std::string& name) { return ObjectAt("Tower/" + name)->transform(); }
    DragTranslateBase* Drag(int size) { return Ring(size)->GetComponent<DragTranslateBase>(); }
    // Puts a ring on a wire at its stack height, as if it had been played there.
    void Place(int size, const std::string& wire, int level) {
        Transform* t = Ring(size)->transform();
        t->SetParent(Wire(wire), false);
        t->SetLocalPosition({0, 0, 0.225f + 0.45f * static_cast<float>(level)});
    }
    Vector2 Screen(Transform* t) {
        const Vector3 s = Camera::main()->WorldToScreenPoint(t->position());
        return {s.x, s.y};
    }
    // One finger lifts the ring above its wire and carries it over `wire`, then lets go.
    void Carry(int finger, int size, const std::string& wire) {
        InputFeed& in = Input::Get().feed();
        const Vector2 at = Screen(Ring(size)->transform());
        in.FingerDown(finger, at);
        Frames(1);
        const Vector2 top = Screen(
            ObjectAt("Tower/" + Ring(size)->transform()->parent()->gameObject()->name + "/Top")
                ->transform());
        in.FingerMove(finger, {at.x, top.y + 40});
        Frames(1);
        const Vector2 over = Screen(ObjectAt("Tower/" + wire + "/Top")->transform());
        in.FingerMove(finger, {over.x, top.y + 40});
        Frames(1);
        in.FingerUp(finger);
        Frames(1);
    }
    std::vector<std::string> OfferedWires(int size) {
        tower->MoveElement(Ring(size)->GetComponent<HanoiElement>());
        std::vector<std::string> names;
        for (auto& p :
             Ring(size)->GetComponent<SnapToClosestPointOnDragEnd>()->snapToClosestPointData)
            names.push_back(p.parent.get()->gameObject()->name);
        return names;
    }
    HanoiTower* tower = nullptr;
};

TEST_F(HanoiTowerTest, ARingIsOfferedOnlyWiresWhoseTopRingIsLarger) {
    Play("Lvl21");
    // Ring 4 with ring 1 on top of it on B, ring 3 alone on C, ring 2 alone on A.
    Place(4, "WireB", 0);
    Place(1, "WireB", 1);
    Place(3, "WireC", 0);
    // B holds a larger ring, but its top ring is smaller: a large ring never goes onto a
    // small one. Its own wire is always offered.
    EXPECT_EQ(OfferedWires(2), (std::vector<std::string>{"WireA", "WireC"}));
    EXPECT_EQ(OfferedWires(1), (std::vector<std::string>{"WireA", "WireB", "WireC"}));
    EXPECT_EQ(OfferedWires(3), (std::vector<std::string>{"WireC"}));
}

TEST_F(HanoiTowerTest, AWrongDropSnapsBackAndARightOneLandsOnTheFloor) {
    Play("Lvl20");
    EXPECT_TRUE(Drag(1)->canDrag);
    EXPECT_FALSE(Drag(2)->canDrag);  // under ring 1
    Carry(0, 1, "WireC");
    Frames(40);
    EXPECT_EQ(Ring(1)->transform()->parent(), Wire("WireC"));
    EXPECT_NEAR(Ring(1)->transform()->localPosition().z, 0.225f, 1e-4f);  // alone: the bottom
    EXPECT_TRUE(Drag(2)->canDrag);                                        // now the top of A
    // Dropped over the smaller ring, ring 2 goes to the nearest wire that takes it.
    Carry(0, 2, "WireC");
    Frames(40);
    EXPECT_EQ(Ring(2)->transform()->parent(), Wire("WireB"));
    EXPECT_NEAR(Ring(2)->transform()->localPosition().z, 0.225f, 1e-4f);
    EXPECT_EQ(Ring(1)->transform()->parent(), Wire("WireC"));
}

TEST_F(HanoiTowerTest, TheFloorCountsOnlyTheRingsBelow) {
    Play("Lvl20");
    // Wire A also holds its rod and a marker: they are not rings.
    ASSERT_GT(Wire("WireA")->childCount(), 3);
    EXPECT_FLOAT_EQ(Drag(1)->moveRange.minValues.z, 0.225f + 2 * 0.45f);
    EXPECT_FLOAT_EQ(Drag(2)->moveRange.minValues.z, 0.225f + 0.45f);
    EXPECT_FLOAT_EQ(Drag(3)->moveRange.minValues.z, 0.225f);
}

TEST_F(HanoiTowerTest, OneRingMovesAtATime) {
    Play("Lvl20");
    Place(1, "WireC", 0);
    tower->UpdateCanDrag();
    Frames(2);  // the colliders follow the moved ring
    ASSERT_TRUE(Drag(1)->canDrag);
    ASSERT_TRUE(Drag(2)->canDrag);
    InputFeed& in = Input::Get().feed();
    const Vector2 a = Screen(Ring(1)->transform()), b = Screen(Ring(2)->transform());
    const float z2 = Ring(2)->transform()->localPosition().z;
    in.FingerDown(0, a);
    Frames(1);
    in.FingerMove(0, {a.x, a.y + 60});
    in.FingerDown(1, b);
    Frames(1);
    in.FingerMove(1, {b.x, b.y + 60});
    Frames(1);
    EXPECT_GT(Ring(1)->transform()->localPosition().z, 0.3f);
    EXPECT_FLOAT_EQ(Ring(2)->transform()->localPosition().z,
                    z2);  // the second finger holds nothing
    in.FingerUp(0);
    in.FingerMove(1, {b.x, b.y + 120});
    Frames(2);  // ring 1 is still snapping back: ring 2 still waits
    EXPECT_FLOAT_EQ(Ring(2)->transform()->localPosition().z, z2);
    in.FingerUp(1);
    Frames(40);
    EXPECT_TRUE(Drag(2)->canDrag);  // ring 1 has landed
    EXPECT_TRUE(Drag(1)->canDrag);
}

// Loads a build scene, changes it, and runs its data checks.

TEST_F(HanoiTowerTest, TheCheckProvesTheTowerOrNamesWhatIsWrong) {
    auto proven = ChecksOfChangedLevel("Lvl21", [](Scene&) {});
    ASSERT_EQ(proven.proofs().size(), 1u);
    EXPECT_EQ(proven.proofs()[0].message, "finished in 15 moves");
    EXPECT_TRUE(proven.errors().empty()) << ErrorMessages(proven);

    auto tower = [](Scene& s) { return s.FindByPath("Tower")->GetComponent<HanoiTower>(); };
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        const char* error;
    } cases[] = {
        {"count", [&](Scene& s) { tower(s)->hanoiElementsCount = 5; },
         "hanoiElementsCount is 5 but the tower has 4 rings on its wires"},
        {"solved",
         [&](Scene& s) { tower(s)->targetWire = s.FindByPath("Tower/WireA")->transform(); },
         "every ring already stands on the target wire"},
        {"target",
         [&](Scene& s) { tower(s)->targetWire = s.FindByPath("Tower/Base")->transform(); },
         "the target wire is not one of the tower's wires"},
        {"sizes",
         [&](Scene& s) {
             s.FindByPath("Tower/WireA/Ring1")->GetComponent<HanoiElement>()->elementSize = 2;
         },
         "two rings have size 2"},
        {"stack",
         [&](Scene& s) {
             s.FindByPath("Tower/WireA/Ring4")->transform()->SetLocalPosition({0, 0, 5});
         },
         "ring 'Ring4' lies on the smaller ring 'Ring1'"},
    };
    for (const Case& c : cases) {
        auto r = ChecksOfChangedLevel("Lvl21", c.change);
        EXPECT_NE(ErrorMessages(r).find(c.error), std::string::npos)
            << c.what << ": " << ErrorMessages(r);
        EXPECT_TRUE(r.proofs().empty()) << c.what;
    }
}

}  // namespace
}  // namespace pw
