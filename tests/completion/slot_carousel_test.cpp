// Slot items that came off the 3D carousel: the slot group's events send them back onto
// the ring through either of the two relays, wired in scene data.
#include <gtest/gtest.h>

#include "completion/slot.h"
#include "completion/slot_carousel.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_loader.h"
#include "support/engine_fixture.h"
#include "ui/scroll_view_3d.h"

namespace pw {
namespace {

// A ring of three gems and one slot; putting a gem in the slot takes it off the ring,
// taking it out puts it back at the ring's end and brings it in through the centre.
std::string SceneWith(const std::string& relay) {
    std::string gems, refs;
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Gem" + std::to_string(i);
        const std::string self = R"({ "ref": "Ring/)" + name + R"(", "component": ")";
        refs += std::string(i ? ", " : "") + self + R"(ScrollView3DElement" })";
        gems += std::string(i ? ", " : "") + R"({ "name": ")" + name + R"(", "components": [
            { "type": "ScrollView3DElement" },
            { "type": ")" +
                relay + R"(", "scrollView3DCircle": { "ref": "Ring" } },
            { "type": "SlotTarget", "slotMenager": { "ref": "Slots" },
              "OnAdd": [ { "target": )" +
                self + relay + R"(" }, "call": "RemoveFromScrollView" } ],
              "OnRemoved": [ { "target": )" +
                self + relay + R"(" }, "call": "AddToScrollView" },
                             { "target": )" +
                self + relay + R"(" }, "call": "ResetPositionOnScrollView" } ] } ] })";
    }
    return R"({ "name": "T", "objects": [
        { "name": "Ring", "components": [ { "type": "ScrollView3DCircle", "radius": 2,
            "objectsOnScrollView": [ )" +
           refs + R"( ] } ], "children": [ )" + gems + R"( ] },
        { "name": "Loose", "position": [5, 5, 0], "components": [ { "type": "ScrollView3DElement" },
            { "type": ")" +
           relay + R"(", "scrollView3DCircle": { "ref": "Ring" } } ] },
        { "name": "Slots", "components": [ { "type": "SlotMenager", "slots": [ { "ref": "Slots/Slot0", "component": "Slot" } ] } ],
          "children": [ { "name": "Slot0", "components": [ { "type": "BoxCollider" }, { "type": "Slot" } ] } ] } ] })";
}

using SlotCarouselTest = EngineTest;

TEST_F(SlotCarouselTest, EitherRelaySendsASlotItemBackOntoTheRing) {
    for (const char* relay : {"SlotTargetMenager", "SlotTargetCircle3DMenager"}) {
        SCOPED_TRACE(relay);
        auto r = SceneLoader::FromText("scenes/T.json", SceneWith(relay), 1);
        ASSERT_TRUE(r.errors.empty()) << r.errors[0].text();
        Scene* s = engine.AdoptScene(std::move(r.scene));
        engine.ActivateScene(s);
        Frames(1);
        auto* ring = s->FindByPath("Ring")->GetComponent<ScrollView3DCircle>();
        auto* gem = s->FindByPath("Ring/Gem1")->GetComponent<SlotTarget>();
        auto* slot = s->FindByPath("Slots/Slot0")->GetComponent<Slot>();

        gem->SlotAddItem(slot);
        EXPECT_EQ(ring->objectsOnScrollView.size(), 2u);
        Frames(40);
        EXPECT_EQ(s->FindByPath("Ring/Gem2")->GetComponent<ScrollView3DElement>()->elementId, 1);

        gem->SlotMenagerRemove();
        ASSERT_EQ(ring->objectsOnScrollView.size(), 3u);
        EXPECT_EQ(ring->objectsOnScrollView.back().get(), gem->GetComponent<ScrollView3DElement>());
        EXPECT_FALSE(ring->canSwipe);
        EXPECT_EQ(ring->addedElementId, -1);  // consumed by the reset
        Frames(70);                           // through the centre, then to the last slot
        EXPECT_TRUE(ring->canSwipe);
        const Vector3 at = gem->transform()->localPosition();
        EXPECT_NEAR(at.x, -1, 1e-4f);  // slot 2 of 3 on a ring of radius 2
        EXPECT_NEAR(at.y, -1.7320508f, 1e-4f);

        // Dropped elsewhere, a gem snaps back to its slot.
        Transform* first = s->FindByPath("Ring/Gem0")->transform();
        first->SetLocalPosition({0, 0, 3});
        first->GetComponent<CarouselRelay>()->SnapBackToScrollView();
        Frames(20);
        EXPECT_NEAR(first->localPosition().x, 2, 1e-4f);
        EXPECT_NEAR(first->localPosition().z, 0, 1e-4f);

        // A loose element joins the ring's children where it is.
        GameObject* loose = s->FindByPath("Loose");
        loose->GetComponent<CarouselRelay>()->ParentElementToScrollView();
        EXPECT_EQ(loose->transform()->parent(), ring->transform());
        EXPECT_EQ(loose->transform()->position(), (Vector3{5, 5, 0}));

        engine.UnloadScene(s);
        Frames(1);
    }
}

TEST_F(SlotCarouselTest, ARelayWithoutItsRingSaysWhatIsMissing) {
    GameObject* o = GameObject::Create("Gem");
    o->AddComponent<ScrollView3DElement>();
    o->AddComponent<SlotTargetMenager>()->AddToScrollView();
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "SlotTargetMenager on 'Gem': AddToScrollView needs its "
                             "scrollView3DCircle"));
}

}  // namespace
}  // namespace pw
