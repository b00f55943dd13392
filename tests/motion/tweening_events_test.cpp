/*
 * Plays tween steps through sequences, single-step components and shake helpers, and checks both
 * the events raised and the resulting transforms. A call raises the called event at once; the
 * started and completed events follow as frames pass, so tests count frames at 60 a second, with a
 * few to spare on either side of each limit. Sequences also hold a current step and a flag that
 * can stop the next one, and several tests show which calls obey them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "motion/tweening_sequence_event.h"
#include "motion/tweening_single_events.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_loader.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

// Keeps one list of event names for all traced steps, so the order between different steps can be
// checked as well.
class TweeningEventsTest : public EngineTest {
protected:
    // A template because the step types share the three event names used here. The suffix n tells
    // the steps of one test apart.
    template <class Step>
    void Trace(Step& s, const std::string& n) {
        subs.push_back(s.OnEventCalled.Listen([this, n] { trace.push_back("called" + n); }));
        subs.push_back(s.OnEventStarted.Listen([this, n] { trace.push_back("started" + n); }));
        subs.push_back(s.OnEventCompleted.Listen([this, n] { trace.push_back("completed" + n); }));
    }
    int Count(const std::string& e) const { return std::count(trace.begin(), trace.end(), e); }
    std::vector<std::string> trace;
    std::vector<Subscription> subs;
};

TEST_F(TweeningEventsTest, DelayedStepIsCalledAtOnceStartsAfterItsDelayAndCompletesAfterBoth) {
    GameObject* o = GameObject::Create("Box");
    auto* seq = o->AddComponent<TweeningMoveToPositionSequenceEvent>();
    SingleTweenMove& s = seq->tweeningMoveToPositionEvent.Add();
    s.targetPosition = {0, 4, 0};
    s.moveDelay = 1;
    s.moveTime = 2;
    Trace(s, "");
    // The called event does not wait for the delay, so it is already there before any frame has
    // passed.
    seq->CallEventWithId(0);
    EXPECT_EQ(trace, (std::vector<std::string>{"called"}));
    // The delay is 60 frames: nothing has started after 55, and the step has started after 65.
    Frames(55);
    EXPECT_EQ(Count("started"), 0);
    Frames(10);
    EXPECT_EQ(Count("started"), 1);
    // Delay and move together take 180 frames. This reaches 175, and the ten that follow reach
    // 185.
    Frames(110);
    EXPECT_EQ(Count("completed"), 0);
    Frames(10);
    EXPECT_EQ(Count("completed"), 1);
    EXPECT_NEAR(o->transform()->localPosition().y, 4, 1e-4f);
}

TEST_F(TweeningEventsTest, MoveSequencePlaysOnceRotationSequenceCycles) {
    GameObject* o = GameObject::Create("Box");
    auto* move = o->AddComponent<TweeningMoveToPositionSequenceEvent>();
    auto* turn = o->AddComponent<TweeningRotateToRotationSequenceEvent>();
    for (int i = 0; i < 3; ++i) Trace(move->tweeningMoveToPositionEvent.Add(), std::to_string(i));
    for (int i = 0; i < 2; ++i)
        Trace(turn->tweeningRotateToRotationEvent.Add(), "r" + std::to_string(i));
    // One call more than there are steps. The fourth plays nothing, and the current step stays at
    // 3, one past the last.
    for (int i = 0; i < 4; ++i) move->CallNextEvent();
    EXPECT_EQ(move->CurrentEvent(), 3);
    // Two steps called four times: this sequence goes back to its first step after its last.
    for (int i = 0; i < 4; ++i) turn->CallNextEvent();
    EXPECT_EQ(trace, (std::vector<std::string>{"called0", "called1", "called2", "calledr0",
                                               "calledr1", "calledr0", "calledr1"}));
    trace.clear();
    move->SetCanCallNextEvent(false);
    // Going back to step 0 makes sure a step is there to play, so only the flag can explain the
    // silence.
    move->SetCurrentEvent(0);
    move->CallNextEvent();
    EXPECT_TRUE(trace.empty());
    move->CallEventWithId(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"called1"})) << "CallEventWithId still plays";
}

TEST_F(TweeningEventsTest, AxisRulesOfSequenceStepsAndSingleMoveSteps) {
    GameObject* a = GameObject::Create("A");
    a->transform()->SetLocalPosition({1, 1, 1});
    auto* seq = a->AddComponent<TweeningMoveToPositionSequenceEvent>();
    SingleTweenMove& only = seq->tweeningMoveToPositionEvent.Add();
    // One axis selected: only y may change, although the target differs on all three.
    only.axesToChange = {0, 1, 0};
    only.targetPosition = {5, 5, 5};
    only.moveTime = 0.1f;
    SingleTweenMove& all = seq->tweeningMoveToPositionEvent.Add();
    all.axesToChange = {1, 1, 0};
    all.targetPosition = {7, 7, 7};
    all.moveTime = 0.1f;
    GameObject* b = GameObject::Create("B");
    b->transform()->SetLocalPosition({1, 1, 1});
    auto* single = b->AddComponent<TweeningMoveToPositionEventNew>();
    // The same two axes as the second sequence step, but a single-step component leaves the third
    // axis alone.
    single->tweenMove.axesToChange = {1, 1, 0};
    single->tweenMove.targetPosition = {3, 3, 3};
    single->tweenMove.moveTime = 0.1f;
    Trace(single->tweenMove, "");
    Frames(1);
    seq->CallEventWithId(0);
    single->CallEvent();
    // The moves take 6 frames, so 12 end them both.
    Frames(12);
    EXPECT_EQ(a->transform()->localPosition(), (Vector3{1, 5, 1}));
    EXPECT_EQ(b->transform()->localPosition(), (Vector3{3, 3, 1}));
    // There is one call but two axes, so started and completed each come twice and called only
    // once.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"called", "started", "started", "completed", "completed"}))
        << "one tween per axis, each with its own events";
    seq->CallEventWithId(1);
    Frames(12);
    EXPECT_EQ(a->transform()->localPosition(), (Vector3{7, 7, 7}))
        << "a sequence step with two axes moves the whole position";
}

TEST_F(TweeningEventsTest, RotateByAngleIgnoresCallsWhileTurningAndTurnsAgainAfter) {
    GameObject* o = GameObject::Create("Wheel");
    auto* step = o->AddComponent<TweeningRotateByAngle>();
    step->tweenRotation.targetAxis = {0, 0, 1};
    step->tweenRotation.rotationAngle = 30;
    step->tweenRotation.rotationTime = 0.5f;
    Trace(step->tweenRotation, "");
    Frames(1);
    step->CallEvent();
    // A third of the way through a turn of 30 frames, so the next call arrives while the wheel is
    // still turning.
    Frames(10);
    step->CallEvent();
    Frames(40);
    // 30 and not 60: the second call added nothing to the turn.
    EXPECT_NEAR(o->transform()->eulerAngles().z, 30, 1e-2f);
    step->CallEvent();
    Frames(40);
    EXPECT_NEAR(o->transform()->eulerAngles().z, 60, 1e-2f);
    // The ignored call still raised its called event, so three calls are counted but only two
    // completions.
    EXPECT_EQ(Count("called"), 3);
    EXPECT_EQ(Count("completed"), 2);
}

TEST_F(TweeningEventsTest, StepOutsideTheListIsAnErrorAndRaisesNothing) {
    GameObject* o = GameObject::Create("Box");
    auto* seq = o->AddComponent<TweeningScaleObjectSequenceEvent>();
    auto* turn = o->AddComponent<TweeningRotateToQuaterionSequenceEvent>();
    int any = 0;
    subs.push_back(seq->OnAnyEventCalled.Listen([&] { ++any; }));
    subs.push_back(turn->OnAnyEventCalled.Listen([&] { ++any; }));
    seq->CallEventWithId(0);
    seq->CallEventWithIdCanCall(-1);
    // Needs a current step as well, and with an empty list there is none to receive the target.
    seq->SetCurrentEventTargetTransform(o->transform());
    // With no steps there is no next one, which is why the log below shows the id -1.
    turn->CallNextEvent();
    EXPECT_EQ(any, 0);
    EXPECT_TRUE(log.contains(LogLevel::Error,
                             "TweeningScaleObjectSequenceEvent on 'Box': step id 0 is outside the "
                             "0 steps"));
    EXPECT_TRUE(log.contains(
        LogLevel::Error,
        "TweeningRotateToQuaterionSequenceEvent on 'Box': step id -1 is outside the 0 steps"));
}

TEST_F(TweeningEventsTest, SceneDataSetsTheTargetOfTheCurrentStep) {
    // The two start calls run in the order listed: the target must be set to Lid before the step
    // is played, or the step would move Box itself.
    auto r = SceneLoader::FromText("scenes/T.json", R"({ "name": "T", "objects": [
      { "name": "Lid" },
      { "name": "Box", "components": [
        { "type": "TweeningMoveToPositionSequenceEvent",
          "tweeningMoveToPositionEvent": [ { "targetPosition": [0, 3, 0], "moveTime": 0.1 } ],
          "OnStartEvent": [
            { "target": { "ref": "Box", "component": "TweeningMoveToPositionSequenceEvent" },
              "call": "SetCurrentEventTargetTransform", "arg": { "ref": "Lid" } },
            { "target": { "ref": "Box", "component": "TweeningMoveToPositionSequenceEvent" },
              "call": "CallNextEvent" } ] } ] } ] })",
                                   1);
    ASSERT_TRUE(r.errors.empty()) << r.errors[0].text();
    // The scene is moved into the engine, so from here on only the returned pointer may be used.
    Scene* s = engine.AdoptScene(std::move(r.scene));
    engine.ActivateScene(s);
    Frames(12);
    EXPECT_EQ(s->FindByPath("Lid")->transform()->localPosition(), (Vector3{0, 3, 0}));
    // The sequence sits on Box, and Box must stay where it is while Lid moves.
    EXPECT_EQ(s->FindByPath("Box")->transform()->localPosition(), (Vector3{0, 0, 0}));
}

TEST_F(TweeningEventsTest, ScaleStepByIdWaitsForTheSequenceToAllowTheNextStep) {
    GameObject* o = GameObject::Create("Button");
    auto* seq = o->AddComponent<TweeningScaleObjectSequenceEvent>();
    for (int i = 0; i < 2; ++i) {
        SingleTweenScale& s = seq->tweeningScaleObjectEvent.Add();
        s.targetScale = {2, 2, 2};
        s.axesToScale = {1, 1, 1};
        s.scaleTime = 0.1f;
        Trace(s, std::to_string(i));
    }
    seq->SetCanCallNextEvent(false);
    // This call obeys the flag, unlike CallEventWithId, which plays the step regardless. The
    // refused step is not kept for later either: after the flag is set it has to be called again.
    seq->CallEventWithIdCanCall(1);
    Frames(10);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(o->transform()->localScale(), Vector3::one());
    seq->SetCanCallNextEvent(true);
    seq->CallEventWithIdCanCall(1);
    Frames(10);
    EXPECT_EQ(trace, (std::vector<std::string>{"called1", "started1", "completed1"}));
    EXPECT_EQ(seq->CurrentEvent(), 0) << "a step by id leaves the sequence where it was";
    EXPECT_EQ(o->transform()->localScale(), (Vector3{2, 2, 2}));
}

TEST_F(TweeningEventsTest, ShakeHelpersShakeTheirOwnTargetAlongTheirStrengthForTheirDuration) {
    struct Case {
        const char* name;
        bool camera;
        Vector3 strength;
        float duration;
    };
    // Each case shakes along one axis only, so the other two show any movement that leaks across.
    // The durations differ to show that the helper uses its own.
    const Case cases[] = {
        {"camera, up and down", true, {0, 2, 0}, 0.5f},
        {"camera, sideways", true, {2, 0, 0}, 0.8f},
        {"scale, wide", false, {0.5f, 0, 0}, 0.8f},
        {"scale, tall", false, {0, 0.5f, 0}, 0.5f},
    };
    // The helper is never handed this camera; it has to find it by itself. One camera serves all
    // cases and is put back at its rest position before each.
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    const Vector3 rest{0, 1, -10};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cam->transform()->SetPosition(rest);
        GameObject* helper = GameObject::Create("Shaker");
        Transform* shaken = c.camera ? cam->transform() : helper->transform();
        // The camera shakes around its position and the other helper around its own scale, which
        // starts at one.
        const Vector3 start = c.camera ? rest : Vector3::one();
        if (c.camera) {
            auto* h = helper->AddComponent<DoShakeCameraTween>();
            h->strength = c.strength, h->duration = c.duration;
            h->ShakeCamera();
        } else {
            auto* h = helper->AddComponent<DoShakeScaleTransformTween>();
            h->strength = c.strength, h->duration = c.duration;
            h->ShakeScaleTransform();
        }
        auto value = [&] { return c.camera ? shaken->position() : shaken->localScale(); };
        // The largest distance from the start seen on each axis. A single frame would not do,
        // since a shake passes through its start again and again.
        Vector3 most;
        const int frames = static_cast<int>(c.duration * 60);
        // Watches 27 of 30 frames, or 45 of 48, so the readings are taken while the shake is still
        // running.
        for (int f = 0; f < frames - 3; ++f) {
            Frames(1);
            for (int a = 0; a < 3; ++a)
                most[a] = std::max(most[a], std::fabs(value()[a] - start[a]));
            if (c.camera) {
                // The helper itself must not move while it shakes the camera.
                EXPECT_EQ(helper->transform()->position(), Vector3::zero());
            }
        }
        // A shaken axis must reach more than a fifth of its strength, such as 0.4 for 2. An axis
        // with no strength must not move at all, so it is compared exactly.
        for (int a = 0; a < 3; ++a) {
            if (c.strength[a] != 0)
                EXPECT_GT(most[a], c.strength[a] * 0.2f) << "axis " << a;
            else
                EXPECT_EQ(most[a], 0.0f) << "axis " << a;
        }
        // Two frames past the end of the shake, when the value must be back at its start.
        Frames(5);
        EXPECT_LT(Vector3::Distance(value(), start), 1e-4f) << "back at rest when it ends";
        // Each case makes a new helper, so the old one is removed, with a frame for that to take
        // effect.
        Object::Destroy(helper);
        Frames(1);
    }
}

}  // namespace
}  // namespace pw
