/*
 * Drives the touch input the way a device would: a test puts finger events into the feed, runs
 * frames, and then reads the fingers, notifications, filters or selections that result. The feed's
 * events are looked at only after Frames has run, so each check describes the state of a
 * particular frame. A lifted finger stays listed for one more frame, and several checks depend on
 * that. The input object and the screen settings outlive a single test, so the fixture puts them
 * back.
 */
#include <gtest/gtest.h>

#include "platform/input/finger_filter.h"
#include "platform/input/input.h"
#include "platform/input/selectable.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

// The top 100 pixels of the screen are a UI bar.
class TopBar : public UiHitTester {
public:
    // Screen y grows upwards, so 880 and 900 are on the bar, while 860 itself is not.
    bool IsOverBlockingUi(Vector2 p) const override { return p.y > 860; }
};

class TouchTest : public EngineTest {
protected:
    TouchTest() : input(Input::Get()), feed(input.feed()) {}
    ~TouchTest() override {
        // The tester is a local of the test body and is already gone here, so Input must not keep
        // pointing at it.
        input.SetUiHitTester(nullptr);
        Screen::Reset();
    }
    // Must stay declared before feed: members are initialised in this order, and feed is taken
    // from input.
    Input& input;
    InputFeed& feed;
};

TEST_F(TouchTest, FingerLifetimeFlagsAndDeltas) {
    feed.FingerDown(0, {100, 100});
    Frames(1);
    ASSERT_EQ(input.fingers().size(), 1u);
    Finger* f = input.fingers()[0];
    EXPECT_TRUE(f->down && f->set && !f->up);
    EXPECT_EQ(f->ScreenDelta(), (Vector2{0, 0}));
    // Copied while the finger is alive, because the lookup below runs after it has left the list.
    const uint64_t id = f->id;
    feed.FingerMove(0, {130, 90});
    Frames(1);
    EXPECT_FALSE(f->down);
    EXPECT_EQ(f->ScreenDelta(), (Vector2{30, -10}));
    EXPECT_EQ(f->startScreenPosition, (Vector2{100, 100}));
    Screen::SetDpi(400);  // a denser screen: the same pixels are half the hand movement
    // Scaled by 200/400 here, so (30, -10) becomes (15, -5).
    EXPECT_EQ(f->ScaledDelta(), (Vector2{15, -5}));
    EXPECT_EQ(input.pointerPosition(), (Vector2{130, 90}));
    feed.FingerUp(0);
    Frames(1);
    ASSERT_EQ(input.fingers().size(), 1u);  // still counted in the frame it lifts
    EXPECT_TRUE(f->up && !f->set);
    // The lift carries no position of its own, so it adds no movement.
    EXPECT_EQ(f->ScreenDelta(), (Vector2{0, 0}));
    EXPECT_TRUE(f->tap);  // quick, and 16 scaled pixels from where it went down
    Frames(1);
    EXPECT_TRUE(input.fingers().empty());
    EXPECT_EQ(input.FindFinger(id), nullptr);
    // Finger 3 never went down, so the move is dropped with a warning instead of creating a
    // finger.
    feed.FingerMove(3, {0, 0});
    Frames(1);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Finger 3 moved while not down; ignored"));
}

TEST_F(TouchTest, TapsSwipesAndNotificationOrder) {
    std::vector<std::string> seen;
    auto s1 = input.fingerDown.Subscribe(
        [&](Finger* f) { seen.push_back("down" + std::to_string(f->index)); });
    auto s2 = input.fingerUp.Subscribe(
        [&](Finger* f) { seen.push_back("up" + std::to_string(f->index)); });
    // Records the tap count rather than the finger index, so that the list below shows taps adding
    // up in a row.
    auto s3 = input.fingerTap.Subscribe(
        [&](Finger* f) { seen.push_back("tap" + std::to_string(f->tapCount)); });
    auto s4 = input.fingerSwipe.Subscribe([&](Finger*) { seen.push_back("swipe"); });
    feed.FingerDown(0, {50, 50});
    feed.FingerUp(0);  // down and up in one frame
    Frames(1);
    feed.FingerDown(0, {55, 52});
    Frames(1);
    feed.FingerUp(0);
    Frames(1);
    Frames(60);  // too late for a third tap in the row
    feed.FingerDown(1, {50, 50});
    Frames(1);
    // 150 pixels within a few frames is too far for a tap and is reported as a swipe.
    feed.FingerMove(1, {200, 50});
    Frames(1);
    feed.FingerUp(1);
    Frames(1);
    // The lift is notified before the tap or swipe it completes, and a press that begins and ends
    // in one frame still gives all three notices.
    EXPECT_EQ(seen, (std::vector<std::string>{"down0", "up0", "tap1", "down0", "up0", "tap2",
                                              "down1", "up1", "swipe"}));
}

TEST_F(TouchTest, TwistAndPinch) {
    struct Case {
        Vector2 a0, b0, a1, b1;
        float twist, pinch;
    };
    // Twist is positive anticlockwise, and pinch is the new spread divided by the old, 200 / 100 =
    // 2. The last row turns about (10, 10) and gives the same result as the first, so both are
    // measured from the fingers' own centre.
    const Case cases[] = {
        {{100, 0}, {-100, 0}, {0, 100}, {0, -100}, 90, 1},    // quarter turn
        {{100, 0}, {-100, 0}, {200, 0}, {-200, 0}, 0, 2},     // spread apart
        {{0, 100}, {0, -100}, {100, 0}, {-100, 0}, -90, 1},   // clockwise
        {{110, 10}, {-90, 10}, {10, 110}, {10, -90}, 90, 1},  // centre elsewhere
    };
    for (const Case& c : cases) {
        // Bare fingers are enough, as only the last and the current position count.
        Finger a, b;
        a.lastScreenPosition = c.a0;
        a.screenPosition = c.a1;
        b.lastScreenPosition = c.b0;
        b.screenPosition = c.b1;
        EXPECT_NEAR(Input::TwistDegrees({&a, &b}), c.twist, 1e-3);
        EXPECT_NEAR(Input::PinchScale({&a, &b}), c.pinch, 1e-4);
    }
    Finger one;
    one.screenPosition = {5, 5};
    // One finger has no spread or angle, so the results are the neutral ones: adding 0 degrees or
    // multiplying by 1 changes nothing.
    EXPECT_EQ(Input::TwistDegrees({&one}), 0);
    EXPECT_EQ(Input::PinchScale({&one}), 1);
}

TEST_F(TouchTest, FilterRules) {
    TopBar bar;
    input.SetUiHitTester(&bar);
    GameObject* go = GameObject::Create("Knob");
    auto* sel = go->AddComponent<Selectable>();
    feed.FingerDown(0, {100, 900});  // on the bar
    feed.FingerDown(1, {100, 100});
    Frames(1);
    feed.FingerMove(1, {100, 880});  // moved onto the bar
    Frames(1);
    auto ids = [](const std::vector<Finger*>& fs) {
        std::vector<int> out;
        for (Finger* f : fs) out.push_back(f->index);
        return out;
    };
    FingerFilter use;
    // By default a finger is left out for where it started, not for where it is now: finger 0
    // began on the bar, finger 1 only moved there.
    EXPECT_EQ(ids(use.UpdateAndGetFingers()), std::vector<int>{1});
    use.ignoreIsOverGui = true;
    EXPECT_TRUE(use.UpdateAndGetFingers().empty());
    // Back to the defaults, so that ignoreIsOverGui does not hide both fingers in the next checks.
    use = FingerFilter{};
    use.ignoreStartedOverGui = false;
    EXPECT_EQ(ids(use.UpdateAndGetFingers()), (std::vector<int>{0, 1}));
    // The count must match exactly; it is not a minimum. Two fingers against a required 1 give
    // none at all.
    use.requiredFingerCount = 1;
    EXPECT_TRUE(use.UpdateAndGetFingers().empty());
    use.requiredFingerCount = 2;
    EXPECT_EQ(use.UpdateAndGetFingers().size(), 2u);

    FingerFilter manual;
    manual.filter = FingerFilterMode::ManuallyAddedFingers;
    EXPECT_TRUE(manual.UpdateAndGetFingers().empty());
    manual.AddFinger(input.fingers()[1]);
    EXPECT_EQ(ids(manual.UpdateAndGetFingers()), std::vector<int>{1});
    manual.UpdateRequiredSelectable(go);  // adopts the object's selectable
    EXPECT_EQ(manual.requiredSelectable.get(), sel);
    // The added finger is held back until the required selectable is selected.
    EXPECT_TRUE(manual.UpdateAndGetFingers().empty());
    sel->Select();
    EXPECT_EQ(ids(manual.UpdateAndGetFingers()), std::vector<int>{1});
    feed.FingerUp(1);
    Frames(1);
    EXPECT_EQ(ids(manual.UpdateAndGetFingers()), std::vector<int>{1});  // its last frame
    // Passing true leaves out a finger that is lifting in this frame.
    EXPECT_TRUE(manual.UpdateAndGetFingers(true).empty());
    Frames(1);
    // The filter lets go of a lifted finger by itself, without a call to remove it.
    EXPECT_TRUE(manual.UpdateAndGetFingers().empty());
    // A destroyed selectable still counts as a requirement that is not met. It does not turn into
    // no requirement, so the filter stays empty even for a newly added finger.
    engine.DestroyImmediate(go);
    feed.FingerDown(1, {10, 10});
    Frames(1);
    manual.AddFinger(input.fingers()[1]);
    EXPECT_TRUE(manual.UpdateAndGetFingers().empty());  // its selectable is gone
}

TEST_F(TouchTest, FingerSelectsTheObjectUnderIt) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    GameObject* left = GameObject::Create("Left");
    left->transform()->SetPosition({-2, 0, 0});
    left->AddComponent<BoxCollider>();
    auto* leftSel = left->AddComponent<Selectable>();
    GameObject* right = GameObject::Create("Right");
    right->transform()->SetPosition({2, 0, 0});
    GameObject* handle = GameObject::Create("Handle");
    // The collider sits on the child and the Selectable on its parent, so a hit has to be passed
    // up the hierarchy to select anything.
    handle->transform()->SetParent(right->transform());
    handle->transform()->SetLocalPosition({0, 0, 0});
    handle->AddComponent<SphereCollider>();
    auto* rightSel = right->AddComponent<Selectable>();
    EXPECT_EQ(Selectable::Instances(), (std::vector<Selectable*>{leftSel, rightSel}));
    int selectedEvents = 0;
    auto sub = rightSel->OnSelected.Listen([&] { ++selectedEvents; });

    Camera* c = cam->GetComponent<Camera>();
    // Projects the objects' positions so that the touches land on them: about x = 104 and x = 436
    // on the 540 pixel wide screen.
    const Vector3 l = c->WorldToScreenPoint({-2, 0, 0}), r = c->WorldToScreenPoint({2, 0, 0});
    feed.FingerDown(0, {l.x, l.y});
    feed.FingerDown(1, {r.x, r.y});  // on the child collider: selects the parent
    feed.FingerDown(2, {10, 10});    // on nothing
    Frames(1);
    EXPECT_TRUE(leftSel->IsSelectedBy(input.fingers()[0]));
    EXPECT_TRUE(rightSel->IsSelectedBy(input.fingers()[1]));
    EXPECT_EQ(Selectable::SelectedCount(), 2);
    // Only the right object's event is counted, and it fires once although two objects were
    // selected in the frame.
    EXPECT_EQ(selectedEvents, 1);
    feed.FingerUp(0);
    Frames(1);
    // Lifting a finger releases only what that finger had selected; the right object is still held
    // by finger 1.
    EXPECT_FALSE(leftSel->isSelected());
    EXPECT_TRUE(rightSel->isSelected());
}

}  // namespace
}  // namespace pw
