/*
 * Runs the drag drivers for dials and blocks together with their limits and snaps, frame by frame.
 * The fixture's camera turns world points into screen points; a test presses a finger there, steps
 * frames and reads the object's transform or a trace filled by event listeners. Tweens move on
 * with the same frames, so a frame count set against a duration, at 60 frames a second, decides
 * whether a snap is still under way. Several tests interrupt one on purpose.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "completion/target_place.h"
#include "input/drag_rotate_base.h"
#include "input/drag_rotate_limit.h"
#include "input/drag_rotate_rules.h"
#include "input/drag_rotate_snap_to_rotation.h"
#include "input/drag_translate_base.h"
#include "input/drag_translate_snap.h"
#include "motion/tweening_sequence_event.h"
#include "platform/input/input.h"
#include "platform/input/selectable.h"
#include "platform/render/camera.h"
#include "platform/tween/tweens.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

class DragTest : public EngineTest {
protected:
    DragTest() : feed(Input::Get().feed()) {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>();
    }
    Vector2 ScreenOf(Vector3 world) {
        const Vector3 s = Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    InputFeed& feed;
};

TEST_F(DragTest, DialFirstFrameRecordsLiftedFingerStillTurnsEndComesNextFrame) {
    GameObject* o = GameObject::Create("Dial");
    auto* sel = o->AddComponent<Selectable>();
    auto* dial = o->AddComponent<DragRotateBase>();
    dial->rotationEnabled = true;
    dial->axisToRotate = {0, 0, 1};
    std::vector<std::string> trace;
    auto s1 = dial->onRotationStartEvent.Listen([&] { trace.push_back("start"); });
    auto s2 = dial->beforeRotationApplyEvent.Listen([&] { trace.push_back("apply"); });
    auto s3 = dial->onRotationEndEvent.Listen([&] { trace.push_back("end"); });
    Frames(1);
    sel->Select();  // held from code, so lifting the finger does not deselect it
    const Vector2 c = ScreenOf({0, 0, 0});
    feed.FingerDown(0, c + Vector2{0, 100});
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"start"}));
    EXPECT_NEAR(o->transform()->eulerAngles().z, 0, 1e-3f) << "the first frame does not turn";
    Frames(1);
    EXPECT_NEAR(o->transform()->eulerAngles().z, 0, 1e-3f) << "a finger at rest: no jump";
    feed.FingerMove(0, c + Vector2{100, 100});
    // The move and the lift fall in the same frame. The driver still has to apply that last
    // movement, and can report the end no sooner than the frame after.
    feed.FingerUp(0);
    Frames(1);
    EXPECT_EQ(trace.back(), "apply") << "the lifted finger turns in its last frame";
    // Finger angles are taken in viewport units, without correcting for the aspect ratio.
    const Vector3 v0 = Camera::main()->ScreenToViewportPoint({c.x, c.y + 100, 0});
    const Vector3 v1 = Camera::main()->ScreenToViewportPoint({c.x + 100, c.y + 100, 0});
    // The finger goes from straight above the centre to the upper right, which is 45 degrees in
    // pixels. On a screen taller than it is wide, 100 pixels are a larger share of the width than
    // of the height, so in viewport units the turn comes out larger than 45.
    const float turn =
        DragFingerAngle({0.5f, 0.5f}, {v0.x, v0.y}) - DragFingerAngle({0.5f, 0.5f}, {v1.x, v1.y});
    EXPECT_GT(turn, 45);
    EXPECT_NEAR(o->transform()->eulerAngles().z, turn, 0.05f);
    Frames(1);
    EXPECT_EQ(trace.back(), "end") << "the end comes in the next frame";
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "end"), 1);
}

TEST_F(DragTest, DialWithoutRequiredSelectableNeverStarts) {
    // The object has no Selectable and the dial is given none, so rotationEnabled and a moving
    // finger are not enough to begin a swipe.
    GameObject* o = GameObject::Create("Dial");
    auto* dial = o->AddComponent<DragRotateBase>();
    dial->rotationEnabled = true;
    dial->axisToRotate = {0, 0, 1};
    int events = 0;
    auto s = dial->onRotationStartEvent.Listen([&] { ++events; });
    feed.FingerDown(0, {100, 100});
    Frames(2);
    feed.FingerMove(0, {200, 100});
    Frames(2);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(dial->swipeActive);
}

TEST_F(DragTest, SecondDragOfALimitedDialStartsWhereTheFirstLeftIt) {
    GameObject* o = GameObject::Create("Dial");
    auto* sel = o->AddComponent<Selectable>();
    auto* dial = o->AddComponent<DragRotateBase>();
    auto* limit = o->AddComponent<DragRotateLimit>();
    dial->rotationEnabled = true;
    dial->axisToRotate = {0, 0, 1};
    limit->minLimit = {0, 0, 0};
    limit->maxLimit = {0, 0, 90};
    Frames(1);
    sel->Select();
    const Vector2 c = ScreenOf({0, 0, 0});
    auto drag = [&](Vector2 from, Vector2 to) {
        feed.FingerDown(0, c + from);
        Frames(1);
        // The drag is cut into ten steps because the limit refuses a jump of more than a quarter
        // of its range in one frame, 22.5 degrees here. Made at once, 29 degrees would be held
        // back; about 3 a step pass.
        for (int i = 1; i <= 10; ++i) {
            feed.FingerMove(0, c + from + (to - from) * (i / 10.0f));
            Frames(1);
        }
        feed.FingerUp(0);
        Frames(2);
    };
    drag({100, 0}, {100, -100});  // about 29 degrees, more than a quarter of the range
    const float first = o->transform()->eulerAngles().z;
    EXPECT_GT(first, 0);
    EXPECT_GT(first, 22.5f);
    // The finger starts at the same point as before, but the dial now stands at about 29 degrees.
    // Measured from its first rotation of 0, that alone would exceed the 22.5-degree guard and the
    // dial would stick, so even this small drag has to turn it further.
    drag({100, 0}, {100, -20});
    EXPECT_GT(o->transform()->eulerAngles().z, first)
        << "the dial keeps turning from where it was, not from its first rotation";
}

TEST_F(DragTest, TurningTheDialAgainStopsItsSnap) {
    GameObject* o = GameObject::Create("Dial");
    auto* sel = o->AddComponent<Selectable>();
    auto* dial = o->AddComponent<DragRotateBase>();
    auto* snap = o->AddComponent<DragRotateSnapToRotation>();
    dial->rotationEnabled = true;
    dial->axisToRotate = {0, 0, 1};
    snap->snapRotations = {{0, 0, 90}};
    snap->snapDuration = 1;
    int snapped = 0;
    auto s = snap->OnSnapCompletedEvent.Listen([&] { ++snapped; });
    Frames(1);
    sel->Select();
    snap->SnapToDefaultId();
    Frames(20);
    const Vector2 c = ScreenOf({0, 0, 0});
    feed.FingerDown(0, c + Vector2{0, 100});
    Frames(1);  // the drag starts here, from the rotation the snap had reached
    // After 20 of the 60 frames the snap is part of the way to 90. The bounds of 10 and 80 make
    // sure that it had begun and was not yet over, or the rest would prove nothing.
    const float held = o->transform()->eulerAngles().z;
    EXPECT_GT(held, 10);
    EXPECT_LT(held, 80);
    // 90 frames are 1.5 s, longer than the whole snap of 1 s, so a tween left running would have
    // reached 90 and raised its event by now.
    Frames(90);
    EXPECT_NEAR(o->transform()->eulerAngles().z, held, 1e-2f)
        << "the finger at rest holds the dial; the snap no longer turns it";
    feed.FingerUp(0);
    Frames(2);
    EXPECT_EQ(snapped, 0);
}

TEST_F(DragTest, TranslateDriverFollowsTheFingerOnlyWhileItMoves) {
    GameObject* o = GameObject::Create("Block");
    auto* drag = o->AddComponent<DragTranslateBase>();
    drag->canDrag = true;
    drag->axisToTranslate = {1, 0, 0};
    drag->moveRange.maxValues.x = 2;
    std::vector<std::string> trace;
    auto s1 = drag->OnDragStartEvent.Listen([&] { trace.push_back("start"); });
    auto s2 = drag->OnDragEndEvent.Listen([&] { trace.push_back("end"); });
    feed.FingerDown(0, ScreenOf({0, 0, 0}));
    Frames(3);
    EXPECT_TRUE(trace.empty()) << "a finger held still starts nothing";
    // The finger moves one unit along x and one along y, but axisToTranslate lets just x through.
    // The next move asks for x 5 and is cut to the range's maximum of 2.
    feed.FingerMove(0, ScreenOf({1, 1, 0}));
    Frames(1);
    EXPECT_NEAR(o->transform()->localPosition().x, 1, 1e-3f);
    EXPECT_NEAR(o->transform()->localPosition().y, 0, 1e-6f);
    feed.FingerMove(0, ScreenOf({5, 1, 0}));
    Frames(1);
    EXPECT_NEAR(o->transform()->localPosition().x, 2, 1e-6f);
    feed.FingerUp(0);
    Frames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "end"}));
}

TEST_F(DragTest, RangeFeatureClampsTheDriversNextPositionOnceMore) {
    GameObject* o = GameObject::Create("Block");
    auto* drag = o->AddComponent<DragTranslateBase>();
    auto* range = o->AddComponent<DragTranslatePositionRangeFeature>();
    drag->canDrag = true;
    drag->axisToTranslate = {1, 1, 0};
    range->minValues = {-1, 0, 0};
    range->maxValues = {1, 0.5f, 0};
    Frames(1);
    feed.FingerDown(0, ScreenOf({0, 0, 0}));
    Frames(1);
    feed.FingerMove(0, ScreenOf({3, -3, 0}));
    Frames(1);
    EXPECT_EQ(o->transform()->localPosition(), (Vector3{1, 0, 0}));
    // The finger goes from (3, -3) to (1.5, -2.75), a movement of (-1.5, 0.25). Added to the
    // clamped position (1, 0), that gives (-0.5, 0.25). Following the finger's own position
    // instead would give (1, 0) again.
    feed.FingerMove(0, ScreenOf({1.5f, -2.75f, 0}));  // the object follows the finger's movement
    Frames(1);
    EXPECT_NEAR(o->transform()->localPosition().x, -0.5f, 1e-3f);
    EXPECT_NEAR(o->transform()->localPosition().y, 0.25f, 1e-3f);
}

TEST_F(DragTest, SnapMoveStopsOnANewDragAndLeavesItsPlace) {
    GameObject* placeObject = GameObject::Create("Place");
    placeObject->transform()->SetPosition({2, 0, 0});
    auto* place = placeObject->AddComponent<TargetPlace>();
    GameObject* o = GameObject::Create("Block");
    place->targetTransform = o->transform();
    o->transform()->SetPosition({1.5f, 0, 0});
    auto* drag = o->AddComponent<DragTranslateBase>();
    drag->canDrag = true;
    drag->axisToTranslate = {1, 1, 0};
    auto* snap = o->AddComponent<DragTranslateSnapAlignToTargetPlace>();
    snap->snapRange = 1;
    snap->snapDuration = 1;
    snap->dragTranslateSnapAlignToTargetPlaceData.push_back({{1, 1, 0}, place});
    Frames(1);
    // The gap of 0.5 on x is inside the snapRange of 1, so the move starts. The place counts the
    // block as placed right away, not when the one-second move ends.
    snap->SnapIfInRange();
    EXPECT_TRUE(place->IsCorrectItemPlaced());
    Frames(10);
    feed.FingerDown(0, ScreenOf(o->transform()->position()));
    Frames(1);
    feed.FingerMove(0, ScreenOf({-2, -2, 0}));
    Frames(1);
    EXPECT_FALSE(place->IsBusy()) << "the place lets go of an object dragged away";
    feed.FingerUp(0);
    // Ten frames of the move had run before the press, so 60 more go past its planned end. Had it
    // kept running, the block would stand at x 2.
    Frames(60);
    EXPECT_LT(o->transform()->position().x, 0) << "the old snap move no longer pulls it back";
}

TEST_F(DragTest, EmptySnapListsAreLoggedNotFatal) {
    GameObject* o = GameObject::Create("Thing");
    auto* points = o->AddComponent<DragTranslateSnapToPointFeature>();
    auto* rot = o->AddComponent<DragRotateSnapToRotation>();
    int noSnap = 0;
    auto s = points->OnNoSnapEvent.Listen([&] { ++noSnap; });
    // Both components have empty lists here. Asking them to snap must log an error that names the
    // object, and the test has to get through the three calls.
    points->SnapIfInRange();
    rot->SnapToClosestPoint();
    rot->SnapToPointWithId(2);
    EXPECT_TRUE(log.contains(LogLevel::Error,
                             "DragTranslateSnapToPointFeature on 'Thing' has no snap points"));
    EXPECT_TRUE(log.contains(
        LogLevel::Error, "DragRotateSnapToRotation on 'Thing': no snap rotations to choose from"));
    EXPECT_TRUE(log.contains(
        LogLevel::Error,
        "DragRotateSnapToRotation on 'Thing': snap id 2 is outside the 0 snap rotations"));
}

TEST_F(DragTest, DestroyedComponentsStopTheirTweens) {
    GameObject* o = GameObject::Create("Box");
    auto* seq = o->AddComponent<TweeningMoveToPositionSequenceEvent>();
    SingleTweenMove& step = seq->tweeningMoveToPositionEvent.Add();
    step.targetPosition = {0, 5, 0};
    step.moveTime = 1;
    int completed = 0;
    auto s = step.OnEventCompleted.Listen([&] { ++completed; });
    auto* snap = o->AddComponent<DragRotateSnapToRotation>();
    snap->snapRotations = {{0, 0, 90}};
    seq->CallNextEvent();
    snap->SnapToDefaultId();
    Frames(10);
    // Just the two components are destroyed, ten frames into their tweens. The object itself lives
    // on, so its transform can still be read and would show a tween that kept writing.
    Object::Destroy(seq);
    Object::Destroy(snap);
    Frames(1);  // destruction comes at the end of the frame
    const Vector3 p = o->transform()->position();
    // Two seconds would be enough for the one-second move to reach y 5 and raise its event. An
    // unchanged position and a count of 0 show that it was stopped, not finished early.
    Frames(120);
    EXPECT_EQ(o->transform()->position(), p) << "no writes after the component is gone";
    EXPECT_EQ(completed, 0);
    EXPECT_LT(o->transform()->eulerAngles().z, 80);
}

}  // namespace
}  // namespace pw
