// The 3D carousel: its layout rules as tables, and the ring turning, losing and taking
// back objects.
#include <gtest/gtest.h>

#include "input/drag_translate_base.h"
#include "platform/scene/component_check.h"
#include "platform/scene/game_object.h"
#include "support/engine_fixture.h"
#include "ui/carousel_rules.h"
#include "ui/scroll_view_3d.h"

namespace pw {
namespace {

// The scale falls with the distance to the active object counted the shorter way round. With four
// objects and object 0 active the distances are 0, 1, 2, 1, so the linear scales are 1, 0.75, 0.5,
// 0.75, and object 3 is as near as object 1. The quadratic row drops faster: a step of one out of
// two gives 0.5, where a straight line from 1 to 0.3 would give 0.65. A ring of one keeps the
// closest scale and an empty ring gives an empty list.
TEST(CarouselRules, ScalesAroundTheActiveObject) {
    struct Case {
        int count, active;
        bool quadratic;
        float closest, furthest;
        std::vector<float> scales;
    };
    const Case cases[] = {
        {4, 0, false, 1, 0.5f, {1, 0.75f, 0.5f, 0.75f}},
        {4, 2, false, 1, 0.5f, {0.5f, 0.75f, 1, 0.75f}},
        {5, 0, true, 1, 0.3f, {1, 0.5f, 0.3f, 0.3f, 0.5f}},
        {2, 1, false, 1, 0.5f, {0.5f, 1}},
        {1, 0, false, 1, 0.5f, {1}},
        {0, 0, false, 1, 0.5f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.count << " objects, active " << c.active);
        const std::vector<float> s =
            CarouselScales(c.count, c.active, c.quadratic, c.closest, c.furthest);
        // The sizes must match before the loop, which indexes both lists by the same counter.
        ASSERT_EQ(s.size(), c.scales.size());
        for (size_t i = 0; i < s.size(); ++i) EXPECT_NEAR(s[i], c.scales[i], 1e-6f) << i;
    }
}

TEST(CarouselRules, SlotsGoRoundTheCircleAndIndicesWrapOnce) {
    // Slot 0 lies on the positive x axis and the slots go on by a quarter turn each for four
    // objects, so slot 1 is at (0, 1). The depth is passed through unchanged, hence the exact
    // comparison of z below.
    const Vector3 expected[] = {{1, 0, 2}, {0, 1, 2}, {-1, 0, 2}, {0, -1, 2}};
    for (int i = 0; i < 4; ++i) {
        const Vector3 p = CarouselSlotPosition(i, 4, 1, 2);
        EXPECT_NEAR(p.x, expected[i].x, 1e-6f) << i;
        EXPECT_NEAR(p.y, expected[i].y, 1e-6f) << i;
        EXPECT_EQ(p.z, 2) << i;
    }
    EXPECT_EQ(CarouselWrapIndex(4, 4), 0);
    EXPECT_EQ(CarouselWrapIndex(-1, 4), 3);
    EXPECT_EQ(CarouselWrapIndex(9, 4), 5);  // one wrap only
    // Inside the list whatever comes in: one wrap where enough, else the remainder.
    EXPECT_EQ(CarouselIndexInList(4, 4), 0);
    EXPECT_EQ(CarouselIndexInList(-1, 4), 3);
    // One wrap of 9 gives 5, still outside four objects, so the remainder 1 is taken.
    EXPECT_EQ(CarouselIndexInList(9, 4), 1);
    // The C++ remainder of -9 by 4 is -1, which needs one more 4 to become the valid index 3.
    EXPECT_EQ(CarouselIndexInList(-9, 4), 3);
    // An empty list has no valid index, and -1 says so without dividing by zero.
    EXPECT_EQ(CarouselIndexInList(3, 0), -1);
}

// Builds rings whose objects report into one trace, so a test can check which events came and in
// what order.
class CarouselTest : public EngineTest {
protected:
    // A ring of `count` objects "E0", "E1", ... (each with a drag), laid out at creation.
    ScrollView3DCircle* Ring(int count, int active = 0) {
        GameObject* ring = GameObject::Create("Ring");
        // The ring stays inactive until its list and active index are filled in, because
        // activation is what starts the layout.
        ring->SetActive(false);
        auto* circle = ring->AddComponent<ScrollView3DCircle>();
        circle->activeElementId = active;
        for (int i = 0; i < count; ++i) {
            GameObject* o = GameObject::Create("E" + std::to_string(i));
            o->transform()->SetParent(ring->transform(), false);
            auto* e = o->AddComponent<ScrollView3DElement>();
            o->AddComponent<DragTranslate3D>();
            // The index is captured by value, so each handler keeps its own number after the loop
            // has moved on.
            subs.push_back(e->OnActiveElementEvent.Listen([this, i] { Mark("active", i); }));
            subs.push_back(e->OnInactiveElementEvent.Listen([this, i] { Mark("inactive", i); }));
            circle->objectsOnScrollView.push_back(e);
            elements.push_back(e);
        }
        subs.push_back(circle->onSwipe.Listen([this] { trace.push_back("swipe"); }));
        ring->SetActive(true);
        return circle;
    }
    void Mark(const char* what, int i) { trace.push_back(what + std::to_string(i)); }
    // Checks the local position, which is relative to the ring, and takes the x scale for the
    // whole scale. Depth is not compared.
    static void ExpectAt(ScrollView3DElement* e, Vector2 xy, float scale) {
        const Vector3 p = e->transform()->localPosition();
        EXPECT_NEAR(p.x, xy.x, 1e-4f) << e->gameObject()->name;
        EXPECT_NEAR(p.y, xy.y, 1e-4f) << e->gameObject()->name;
        EXPECT_NEAR(e->transform()->localScale().x, scale, 1e-4f) << e->gameObject()->name;
    }
    std::vector<ScrollView3DElement*> elements;
    std::vector<std::string> trace;
    // Declared last and so destroyed first, before the trace that the handlers write to.
    std::vector<Subscription> subs;
};

TEST_F(CarouselTest, LaysOutAtCreationAndASwipeBringsTheNextToTheFront) {
    ScrollView3DCircle* ring = Ring(4);
    ExpectAt(elements[0], {1, 0}, 1);
    ExpectAt(elements[1], {0, 1}, 0.75f);
    ExpectAt(elements[2], {-1, 0}, 0.5f);
    ExpectAt(elements[3], {0, -1}, 0.75f);
    ring->Swipe(true);
    // The events come within the swipe itself, before a frame has run: the swipe, then the object
    // leaving the front, then the one arriving.
    EXPECT_EQ(trace, (std::vector<std::string>{"swipe", "inactive0", "active1"}));
    Frames(40);  // the 0.5 s moves and scales
    ExpectAt(elements[1], {1, 0}, 1);
    ExpectAt(elements[0], {0, -1}, 0.75f);
    // The element id is the slot on the circle, not the index in the list. With object 1 in front,
    // object 0 is one step behind it and wraps from -1 to slot 3.
    EXPECT_EQ(elements[1]->elementId, 0);
    EXPECT_EQ(elements[0]->elementId, 3);
}

TEST_F(CarouselTest, ARingOfOneIgnoresSwipes) {
    ScrollView3DCircle* ring = Ring(1);
    ring->Swipe(false);
    // Not even the swipe event is sent, as there is no other object to turn to.
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(ring->ActiveElementId(), 0);
}

TEST_F(CarouselTest, RemovingTheActiveLastObjectMakesTheNewLastActive) {
    ScrollView3DCircle* ring = Ring(3);
    // This changes the active index without handing out new slots, so object 2 still has slot 2
    // from creation when it is removed.
    ring->SetActiveElementId(2);
    trace.clear();
    ring->RemoveObjectFromScrollView(elements[2]);
    EXPECT_EQ(ring->ActiveElementId(), 1);
    // The removed object gets no inactive event; only its successor is told.
    EXPECT_EQ(trace, (std::vector<std::string>{"active1"}));
    Frames(40);
    ExpectAt(elements[1], {1, 0}, 1);
    EXPECT_EQ(elements[2]->elementId, 2);  // keeps its last slot
}

TEST_F(CarouselTest, AnActiveIndexOutsideTheListIsCaughtInDataAndAtRunTime) {
    ScrollView3DCircle* ring = Ring(3, 7);
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "ScrollView3DCircle on 'Ring': activeElementId 7 is outside the 3 "
                             "objects; starting at 0"));
    ExpectAt(elements[0], {1, 0}, 1);
    CheckReport report;
    // Runs the registered data checks on the live component. The index was already set to 0 at the
    // start, so the same report can be used again below and then holds exactly one error.
    for (const auto& c : Registry::Find("ScrollView3DCircle")->checks) c(*ring, report);
    ASSERT_EQ(report.errors().size(), 0u) << "the run-time start put it right";
    ring->activeElementId = -4;
    for (const auto& c : Registry::Find("ScrollView3DCircle")->checks) c(*ring, report);
    ASSERT_EQ(report.errors().size(), 1u);
    EXPECT_EQ(report.errors()[0].message, "activeElementId -4 is outside the 3 objects");

    // More than one turn out still lands on an object of the list.
    ring->activeElementId = 0;
    // One wrap takes 8 to 5, still outside three objects, so the remainder 2 is used.
    ring->SetActiveElementId(8);
    EXPECT_EQ(ring->ActiveElementId(), 2);
    // Setting the index does not move anything by itself; this call lays the ring out around the
    // new active object.
    ring->SetObjectsOnScrollView(false);
    Frames(40);
    ExpectAt(elements[2], {1, 0}, 1);
}

TEST_F(CarouselTest, OnlyTheObjectAddedLastGoesToTheCentreNotOneShowingItsOldSlot) {
    ScrollView3DCircle* ring = Ring(3);
    ring->RemoveObjectFromScrollView(elements[0]);  // it kept slot 0
    Frames(40);
    ASSERT_EQ(elements[1]->elementId, 0) << "the next object took slot 0";
    // Now objects 0 and 1 both carry slot id 0, and the id waited for is 0 as well. Comparing ids
    // alone would take object 1 for the one coming back.
    ring->AddObjectToScrollView(elements[0]);
    const Vector3 before = elements[1]->transform()->localPosition();
    ring->ResetPosition(elements[1]);
    Frames(40);
    EXPECT_EQ(elements[1]->transform()->localPosition(), before);
    EXPECT_EQ(ring->addedElementId, 0) << "still waiting for the object added back";
    ring->ResetPosition(elements[0]);
    EXPECT_EQ(ring->addedElementId, -1);
}

TEST_F(CarouselTest, AnObjectAddedBackBlocksSwipesUntilItIsLaidOut) {
    ScrollView3DCircle* ring = Ring(3);
    ring->RemoveObjectFromScrollView(elements[1]);
    Frames(40);
    ring->AddObjectToScrollView(elements[1]);
    ring->AddObjectToScrollView(elements[1]);  // already there: ignored
    EXPECT_EQ(ring->objectsOnScrollView.size(), 3u);
    EXPECT_FALSE(ring->canSwipe);
    // The id waited for is the slot the object kept from before its removal, not its new index 2
    // at the end of the list.
    EXPECT_EQ(ring->addedElementId, 1);
    // The objects already on the ring stop dragging; the one coming back is not touched.
    EXPECT_FALSE(elements[0]->GetComponent<DragTranslate3D>()->enabled());
    EXPECT_FALSE(elements[2]->GetComponent<DragTranslate3D>()->enabled());
    EXPECT_TRUE(elements[1]->GetComponent<DragTranslate3D>()->enabled());
    trace.clear();
    ring->Swipe(true);
    EXPECT_TRUE(trace.empty());

    ring->ResetPosition(elements[0]);  // not the one added: nothing
    ring->ResetPosition(elements[1]);
    EXPECT_EQ(ring->addedElementId, -1);
    EXPECT_EQ(trace, (std::vector<std::string>{"inactive1"}));
    // The return has two stages of about half a second each, the way to the centre and then the
    // layout. Thirty-one frames are just over half a second, and swipes stay blocked until the
    // second stage is over.
    Frames(31);  // at the centre, the layout's moves begin
    EXPECT_FALSE(ring->canSwipe);
    Frames(31);
    EXPECT_TRUE(ring->canSwipe);
    for (ScrollView3DElement* e : elements)
        EXPECT_TRUE(e->GetComponent<DragTranslate3D>()->enabled()) << e->gameObject()->name;
    // Slot 2 of 3 lies at 240 degrees, about (-0.5, -0.87). In a ring of three both neighbours of
    // the active object are at the greatest distance, so the scale is 0.5.
    const Vector3 last = CarouselSlotPosition(2, 3, 1, 0);  // appended: the last slot
    ExpectAt(elements[1], {last.x, last.y}, 0.5f);
}

TEST_F(CarouselTest, StartAnimationTurnsByItselfUntilThePlayerSwipes) {
    GameObject* ringObject = GameObject::Create("Ring");
    // Built by hand because the swipe count and the delay must be set before activation starts the
    // animation.
    ringObject->SetActive(false);
    auto* ring = ringObject->AddComponent<ScrollView3DCircle>();
    for (int i = 0; i < 3; ++i) {
        GameObject* o = GameObject::Create("E" + std::to_string(i));
        ring->objectsOnScrollView.push_back(o->AddComponent<ScrollView3DElement>());
    }
    ring->onStartSwipeCount = 3;
    ring->startDelay = 0.5f;
    int ended = 0;
    auto s = ring->onStartAnimationEnd.Listen([&] { ++ended; });
    ringObject->SetActive(true);
    Frames(40);  // the delay, then the first turn (the non-left way)
    EXPECT_TRUE(ring->startAnimationRunning);
    // A turn the non-left way lowers the index: 0 becomes -1 and wraps to 2. The player's left
    // swipe below raises it to 3, which wraps back to 0.
    EXPECT_EQ(ring->ActiveElementId(), 2);
    ring->Swipe(true);
    EXPECT_FALSE(ring->startAnimationRunning);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(ring->ActiveElementId(), 0);
    // Two seconds would be ample for the remaining turns, so an unchanged index and a single end
    // event show that the swipe cancelled them.
    Frames(120);
    EXPECT_EQ(ring->ActiveElementId(), 0);  // no more turns of its own
    EXPECT_EQ(ended, 1);
}

TEST_F(CarouselTest, DestroyingWithAnimationShrinksThenRemovesTheRing) {
    ScrollView3DCircle* ring = Ring(2);
    // A handle can still be asked about the object once it is destroyed, when a plain pointer
    // would dangle.
    Handle<GameObject> ringObject(ring->gameObject());
    ring->DestroyScrollViewWithAnimation();
    Frames(20);
    ASSERT_TRUE(ringObject.get());
    EXPECT_LT(ringObject->transform()->localScale().x, 1);
    Frames(30);
    EXPECT_TRUE(ringObject.gone());
}

}  // namespace
}  // namespace pw
