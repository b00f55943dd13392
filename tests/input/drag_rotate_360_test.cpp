// The swipe driver and its add-ons: which way a swipe turns, its limit, delayed unlocking,
// the default snap and the remembered selectable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/drag_rotate_360_base.h"
#include "input/drag_rotate_base.h"
#include "input/drag_rotate_limit.h"
#include "input/drag_rotate_snap_to_rotation.h"
#include "platform/input/input.h"
#include "platform/input/selectable.h"
#include "platform/render/camera.h"
#include "support/engine_fixture.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

// Drags finger 0 from `from` by `by` pixels over `frames` frames, then lifts it.
template <class Run>
void Drag(InputFeed& feed, Vector2 from, Vector2 by, int frames, Run run) {
    // Press, moves and lift each get frames of their own, so a drag lasts frames + 2 frames.
    // Positions are worked out from the start point, not added up, so the last step lands exactly
    // on from + by. The caller passes run because Frames belongs to the fixture.
    feed.FingerDown(0, from);
    run(1);
    for (int i = 1; i <= frames; ++i) {
        feed.FingerMove(0, from + by * (static_cast<float>(i) / frames));
        run(1);
    }
    feed.FingerUp(0);
    run(1);
}

using DrumLevel = ShippedGameTest;

TEST_F(DrumLevel, ASwipeToTheLeftTurnsTheDrumToTheLeft) {
    PlayScene("Lvl6", 10);
    GameObject* drum = ObjectAt("Drum");
    const Vector3 s = Camera::main()->WorldToScreenPoint(drum->transform()->position());
    // A quarter turn, as a player makes it; the drum then settles on the nearest face.
    Drag(Input::Get().feed(), {s.x, s.y}, {-300, 0}, 30, [this](int n) { Frames(n); });
    Frames(40);
    EXPECT_NEAR(drum->transform()->eulerAngles().y, 90, 0.5f);
    // Seen from above, turning left brings the face on the right round to the front.
    Transform* front = nullptr;
    // The front face is the one with the lowest world z after the turn. Its local x does not
    // change as the drum turns, so a positive value tells that this face was on the right at yaw
    // 0.
    for (int i = 0; i < drum->transform()->childCount(); ++i) {
        Transform* face = drum->transform()->GetChild(i);
        if (!front || face->position().z < front->position().z) front = face;
    }
    ASSERT_NE(front, nullptr);
    EXPECT_GT(front->localPosition().x, 0.1f) << front->gameObject()->name;
}

class SwipeTest : public EngineTest {
protected:
    SwipeTest() : feed(Input::Get().feed()) {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>();
    }
    void Swipe(Vector2 by, int frames = 20) {
        Drag(feed, {270, 480}, by, frames, [this](int n) { Frames(n); });
    }
    InputFeed& feed;
};

TEST_F(SwipeTest, LimitKeepsTheSwipedObjectInsideItsRange) {
    GameObject* o = GameObject::Create("Lid");
    // The object stays inactive while driver and limit are added and filled in, so both have their
    // settings when it becomes active.
    o->SetActive(false);
    auto* driver = o->AddComponent<DragRotate360Base>();
    driver->rotationEnabled = true;
    driver->rotationSpeed = 100;
    driver->axesToRotate = {1, 0, 0};
    auto* limit = o->AddComponent<DragRotate360Limit>();
    limit->minLimit = {0, 0, 0};
    limit->maxLimit = {0, 60, 0};
    o->SetActive(true);
    Frames(1);
    // Both swipes move 20 pixels a frame, roughly 0.6 degrees. The first would reach 116 degrees
    // and stops at 60; the second would go back about 174 and stops at 0.
    Swipe({-4000, 0}, 200);  // about 116 degrees in small steps
    EXPECT_NEAR(o->transform()->localEulerAngles().y, 60, 0.5f);
    Swipe({6000, 0}, 300);
    EXPECT_NEAR(o->transform()->localEulerAngles().y, 0, 0.5f);
}

TEST_F(SwipeTest, CheckIfOnMaxLimitComparesTheCheckedAxesStrictly) {
    struct Case {
        Vector3Int axes;
        float z;
        bool onMax;
    };
    // With a tolerance of 5 around 300, 297 and 303 pass, while 295 and 305, exactly 5 away, do
    // not. The sign of an axis makes no difference, an axis of 0 is not checked, and with no axes
    // checked the answer is true.
    const Case cases[] = {
        {{0, 0, 1}, 297, true},  {{0, 0, 1}, 303, true},  {{0, 0, 1}, 295, false},
        {{0, 0, 1}, 305, false}, {{0, 0, -1}, 297, true}, {{0, 0, -1}, 290, false},
        {{0, 0, 0}, 100, true},  {{1, 0, 1}, 299, false},  // x is 0, far from its maximum of 90
    };
    GameObject* o = GameObject::Create("Dial");
    auto* limit = o->AddComponent<DragRotateLimitRotaryDial>();
    limit->maxLimit = {90, 0, 300};
    for (const Case& c : cases) {
        o->transform()->SetEulerAngles({0, 0, c.z});
        EXPECT_EQ(limit->CheckIfOnMaxLimit(c.axes, 5), c.onMax) << c.z;
    }
}

TEST_F(SwipeTest, RotationUnlocksOnlyAfterItsDelay) {
    GameObject* o = GameObject::Create("Top");
    auto* driver = o->AddComponent<DragRotate360Base>();
    driver->rotationSpeed = 100;
    driver->axesToRotate = {1, 0, 0};
    Frames(1);
    driver->UnlockRotationWithDelay(0.5f);
    Frames(27);  // 0.45 s
    EXPECT_FALSE(driver->rotationEnabled);
    // This swipe takes four frames, with its two moves in frames 29 and 30 of the 30 that make up
    // half a second. More steps would run past the delay and turn the object.
    Swipe({-100, 0}, 2);
    EXPECT_NEAR(o->transform()->eulerAngles().y, 0, 1e-3f) << "still locked";
    Frames(4);
    EXPECT_TRUE(driver->rotationEnabled);
    Swipe({-100, 0}, 2);
    EXPECT_GT(o->transform()->eulerAngles().y, 1);
}

TEST_F(SwipeTest, DefaultSnapRaisesItsEventAtTheEndUnlessToldNot) {
    GameObject* o = GameObject::Create("Knob");
    auto* snap = o->AddComponent<DragRotateSnapToRotation>();
    snap->snapRotations = {{0, 0, 0}, {0, 0, 90}, {0, 0, 180}};
    snap->snapDuration = 0.5f;
    snap->defaultSnapId = 2;
    int completed = 0;
    Subscription s = snap->OnSnapCompletedEvent.Listen([&] { ++completed; });
    Frames(1);
    snap->SnapToDefaultId();
    // 27 frames are 0.45 s, just short of the 0.5 s snap, and six more make 0.55 s. The event
    // therefore belongs to the end of the move, not its start.
    Frames(27);
    EXPECT_EQ(completed, 0);
    Frames(6);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(o->transform()->localEulerAngles().z, 180, 0.01f);
    // The knob is put back to 0 so that reaching 90 proves the second snap really ran, although
    // the event count stays at 1.
    o->transform()->SetLocalEulerAngles({0, 0, 0});
    snap->SetDefaultSnapId(1);
    snap->SnapToDefaultIdIgnoreEvents();
    Frames(40);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(o->transform()->localEulerAngles().z, 90, 0.01f);
}

TEST_F(SwipeTest, DialRemembersTheLastSelectedSelectable) {
    auto* dial = GameObject::Create("Dial")->AddComponent<DragRotateBase>();
    Selectable* holes[3];
    for (int i = 0; i < 3; ++i)
        holes[i] = GameObject::Create("Hole" + std::to_string(i))->AddComponent<Selectable>();
    holes[1]->Select();
    dial->UpdateRequiredSelectable();
    EXPECT_EQ(dial->Use.requiredSelectable.get(), holes[1]);
    holes[1]->Deselect();
    dial->UpdateRequiredSelectable();
    EXPECT_EQ(dial->Use.requiredSelectable.get(), holes[1]) << "none selected: kept";
    // Hole 2 is selected before hole 0, so the latest selection and the last one in scene order
    // differ. Getting hole 2 shows that the order in the scene decides.
    holes[2]->Select();
    holes[0]->Select();
    dial->UpdateRequiredSelectable();
    EXPECT_EQ(dial->Use.requiredSelectable.get(), holes[2]) << "the last one in scene order wins";
}

}  // namespace
}  // namespace pw
