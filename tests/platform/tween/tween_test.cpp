/*
 * Drives tweens through an Engine in fixed frames and checks values, callbacks and lifetimes at
 * chosen times. A test creates objects, starts tweens through the Tweens functions, advances with
 * RunFor and then reads the target or the Tween handle. Nothing is expected to move between those
 * runs, so the order of setup, RunFor and checks is part of each test. Expected values are usually
 * taken with linear ease, where half the time is half the way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/device/random.h"
#include "platform/render/material.h"
#include "platform/scene/engine.h"
#include "platform/time/time.h"
#include "platform/tween/punch_shake.h"
#include "platform/tween/tweens.h"

namespace pw {
namespace {

// Frames of 1/20 s: exactly 20 per second of tween time.
constexpr float kDt = 0.05f;

// Owns the engine and a log of callbacks. RunFor adds 0.5 before truncating, since a quotient such
// as 0.3 / 0.05 may come out just below 6 and would lose a frame.
class TweenTest : public ::testing::Test {
protected:
    // The scene is created before any test body makes objects.
    TweenTest() { engine.CreateScene("Test"); }
    // Steps until `seconds` of frame time have passed.
    void RunFor(float seconds) { engine.Run(static_cast<int>(seconds / kDt + 0.5f), kDt); }
    Transform* MakeObject(const char* name = "Cube") {
        return GameObject::Create(name)->transform();
    }
    // Logs start, loop end and completion with the frame number, so one comparison of the log
    // checks both order and timing. The callbacks capture the fixture, which therefore has to
    // outlive the tween.
    Tween Traced(Tween tw) {
        return tw.OnStart([this] { trace.push_back("start@" + Now()); })
            .OnStepComplete([this] { trace.push_back("loop@" + Now()); })
            .OnComplete([this] { trace.push_back("complete@" + Now()); });
    }
    // Frame number counted from baseFrame. Tests that leave baseFrame at 0 rely on the frame count
    // starting at zero; a test that runs several cases moves it before each one.
    std::string Now() { return std::to_string(Time::frameCount() - baseFrame); }

    Engine engine;
    std::vector<std::string> trace;
    int64_t baseFrame = 0;
};

TEST_F(TweenTest, DelayThenDurationOnTheFixedClock) {
    Transform* t = MakeObject();
    // The delay takes frames 1 to 20 and the 2 s of movement frames 21 to 60, which gives the
    // numbers in the log below.
    Tween tw = Traced(Tweens::LocalMove(t, {2, 0, 0}, 2.0f).SetDelay(1.0f).SetEase(Ease::Linear));
    EXPECT_TRUE(tw.IsPlaying());  // waiting for its delay counts as playing
    RunFor(1.0f);
    // OnStart fires in the frame that ends the delay, not at creation, and the object has not
    // moved by then.
    EXPECT_EQ(trace, std::vector<std::string>{"start@20"});
    EXPECT_NEAR(t->localPosition().x, 0.0f, 1e-5f);
    RunFor(1.0f);
    EXPECT_NEAR(t->localPosition().x, 1.0f, 1e-4f);
    RunFor(1.0f);
    // The end of the last loop is reported before completion, both in the same frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"start@20", "loop@60", "complete@60"}));
    EXPECT_EQ(t->localPosition(), (Vector3{2, 0, 0}));  // lands exactly on the end
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndStartValueIsReadAfterTheDelay) {
    Transform* t = MakeObject();
    Tweens::LocalMoveX(t, 4.0f, 1.0f).SetDelay(0.5f);
    RunFor(0.25f);
    t->SetLocalPosition({2, 7, 0});  // moved during the delay: the tween starts from here
    RunFor(0.25f + 0.5f);
    // Ten frames of delay, then half of the duration: out-quad gives 0.75 of the way from 2 to 4,
    // which is 3.5. A start value read at creation would give 0 + 4 * 0.75 = 3.
    EXPECT_NEAR(t->localPosition().x, 2 + 2 * 0.75f, 1e-4f);
    EXPECT_FLOAT_EQ(t->localPosition().y, 7.0f);  // one axis only
}

TEST_F(TweenTest, LoopsRestartAndYoyoWithACallbackPerLoop) {
    struct Case {
        LoopType type;
        float midSecondLoop;
        float end;
    } cases[] = {{LoopType::Restart, 0.5f, 1.0f}, {LoopType::Yoyo, 0.5f, 0.0f}};
    for (auto c : cases) {
        trace.clear();
        // Frame numbers in the log are relative, so the second case can expect the same ones as
        // the first.
        baseFrame = Time::frameCount();
        Transform* t = MakeObject();
        float quarterIntoSecond = 0;
        Traced(Tweens::LocalMoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(4, c.type));
        RunFor(1.25f);
        quarterIntoSecond = t->localPosition().x;
        // After 1.25 s the tween is a quarter into its second loop. Restart has begun again from 0
        // and is at 0.25; Yoyo is on its way back from 1 and is at 0.75.
        EXPECT_NEAR(quarterIntoSecond, c.type == LoopType::Yoyo ? 0.75f : 0.25f, 1e-4f);
        RunFor(2.75f);
        // Without a delay the start is reported in the first frame. After four loops Yoyo has gone
        // there and back twice, so it ends at its start value.
        EXPECT_EQ(trace, (std::vector<std::string>{"start@1", "loop@20", "loop@40", "loop@60",
                                                   "loop@80", "complete@80"}))
            << EnumName(c.type);
        EXPECT_NEAR(t->localPosition().x, c.end, 1e-5f);
    }
}

TEST_F(TweenTest, KillAndCompleteSemantics) {
    Transform* a = MakeObject("A");
    Transform* b = MakeObject("B");
    Transform* c = MakeObject("C");
    int completes = 0;
    auto count = [&completes] { ++completes; };
    Tweens::LocalMove(a, {1, 0, 0}, 1).SetId("group").OnComplete(count);
    // Still inside its 5 s delay when the group is killed, so it has not moved until then.
    Tweens::LocalMove(b, {1, 0, 0}, 1).SetId("group").OnComplete(count).SetDelay(5);
    Tween other = Tweens::LocalMove(c, {1, 0, 0}, 1).SetId(7).OnComplete(count);
    RunFor(0.5f);

    EXPECT_TRUE(Tweens::IsTweening("group"));
    // Returns how many tweens matched the id. With complete set, each jumps to its end value and
    // its OnComplete runs before Kill returns.
    EXPECT_EQ(Tweens::Kill("group", /*complete=*/true), 2);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(a->localPosition(), (Vector3{1, 0, 0}));
    EXPECT_EQ(b->localPosition(), (Vector3{1, 0, 0}));  // completing skips the delay
    EXPECT_FALSE(Tweens::IsTweening("group"));

    // Remembers the position reached halfway, to show that later frames no longer change it.
    const float cx = c->localPosition().x;
    EXPECT_EQ(Tweens::Kill(7), 1);  // without completing: stays where it was, no callback
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(c->localPosition().x, cx);
    EXPECT_EQ(completes, 2);
    EXPECT_FALSE(other.IsActive());
    other.Complete();  // a dead handle is harmless
    EXPECT_EQ(completes, 2);

    Tweens::LocalMove(a, {5, 0, 0}, 1);
    Tweens::LocalMove(b, {5, 0, 0}, 1);
    // Only the tween on A is counted here, so the one on B remains for KillAll. Its result of 1
    // also shows that the tweens killed earlier have left the list.
    EXPECT_EQ(Tweens::KillTarget(a), 1);
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_EQ(TweenManager::Get().activeCount(), 0);
}

TEST_F(TweenTest, CompleteFromACallbackAndKillInsideOwnCallback) {
    Transform* t = MakeObject();
    int updates = 0;
    // Declared before the assignment because the callback captures it by reference and uses the
    // finished handle later, when the updates run.
    Tween tw;
    tw = Tweens::LocalMoveX(t, 1.0f, 1.0f).OnUpdate([&] {
        if (++updates == 3) tw.Kill();
    });
    RunFor(1.0f);
    // The run has 20 frames, but no update may follow the third one, in which the tween kills
    // itself.
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, DestroyedTargetMidTweenIsDroppedSilently) {
    Transform* t = MakeObject();
    Transform* other = MakeObject("Other");
    bool completed = false;
    Tween tw = Tweens::LocalMove(t, {3, 0, 0}, 1).OnComplete([&] { completed = true; });
    // The getter and setter never touch the object. Only SetTarget ties this tween to it, so it
    // shows that the target alone decides the lifetime.
    Tween onValue = Tweens::To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f)
                        .SetTarget(t->gameObject())
                        .OnComplete([&] { completed = true; });
    RunFor(0.5f);
    // Both tweens are halfway. They must go without OnComplete, as the end value was never
    // reached.
    Object::Destroy(t->gameObject());
    RunFor(1.0f);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_FALSE(onValue.IsActive());
    (void)other;
}

// Carries no behaviour; it only serves as an id with a lifetime of its own.
class Owner : public Component {};

TEST_F(TweenTest, TweensIdentifiedByAComponentStopWhenItIsDestroyed) {
    Transform* t = MakeObject();
    auto* owner = GameObject::Create("Owner")->AddComponent<Owner>();
    bool completed = false;
    Tween tw =
        Tweens::LocalMove(t, {3, 0, 0}, 1).SetId(owner).OnComplete([&] { completed = true; });
    RunFor(0.2f);
    Object::Destroy(owner);
    engine.Step(kDt);  // destroyed at the end of this frame
    EXPECT_FALSE(tw.IsActive());
    // Taken after the frame that destroyed the owner. A tween still running would move the object
    // away from here.
    const Vector3 at = t->localPosition();
    RunFor(1.0f);
    EXPECT_FALSE(completed);
    EXPECT_EQ(t->localPosition(), at);
}

TEST_F(TweenTest, RotateModesOnEulerAngles) {
    struct Case {
        RotateMode mode;
        // Euler angles in degrees: where the object starts, what is passed to the tween, and what
        // is expected at half time and at the end. In the second case 270 is reached backwards as
        // -90, so half way is -45, or 315.
        Vector3 start, value, half, end;
    } cases[] = {
        // 350 -> 10 goes the short way through 0.
        {RotateMode::Fast, {0, 350, 0}, {0, 10, 0}, {0, 0, 0}, {0, 10, 0}},
        {RotateMode::Fast, {0, 0, 0}, {0, 270, 0}, {0, 315, 0}, {0, 270, 0}},
        // The angles as given: 0 -> 360 turns once round, through 180.
        {RotateMode::FastBeyond360, {0, 0, 0}, {0, 360, 0}, {0, 180, 0}, {0, 0, 0}},
        {RotateMode::FastBeyond360, {0, 0, 0}, {0, 270, 0}, {0, 135, 0}, {0, 270, 0}},
    };
    for (const auto& c : cases) {
        Transform* t = MakeObject();
        t->SetLocalEulerAngles(c.start);
        Tweens::LocalRotate(t, c.value, 1.0f, c.mode).SetEase(Ease::Linear);
        RunFor(0.5f);
        // Compares rotations and not angles, because one rotation has several Euler forms: a full
        // turn to 360 ends as 0.
        EXPECT_EQ(t->localRotation(), Quaternion::Euler(c.half))
            << EnumName(c.mode) << " " << t->localEulerAngles();
        RunFor(0.5f);
        EXPECT_EQ(t->localRotation(), Quaternion::Euler(c.end))
            << EnumName(c.mode) << " " << t->localEulerAngles();
    }
}

TEST_F(TweenTest, RotateModesAddingAboutWorldOrOwnAxes) {
    // Turned to face +x, then 90 degrees about the world z axis: it faces up.
    Transform* world = MakeObject("World");
    world->SetLocalEulerAngles({0, 90, 0});
    Tweens::Rotate(world, {0, 0, 90}, 1.0f, RotateMode::WorldAxisAdd).SetEase(Ease::Linear);
    // Rolled 90 about z, then 90 about its own up: its up stays, its forward swings away.
    Transform* local = MakeObject("Local");
    local->SetLocalEulerAngles({0, 0, 90});
    // Read before the tween runs, as the own up axis is the one that must not change.
    const Vector3 up = local->up();
    Tweens::LocalRotate(local, {0, 90, 0}, 1.0f, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
    RunFor(1.0f);
    EXPECT_TRUE(Approximately(world->forward(), {0, 1, 0})) << world->forward();
    EXPECT_TRUE(Approximately(local->up(), up)) << local->up();
    // The roll about z leaves forward at +z, so a quarter turn about the own up axis must end at a
    // right angle to it.
    EXPECT_NEAR(Vector3::Angle(local->forward(), {0, 0, 1}), 90.0f, 1e-3f);
    // Multiplying on the right applies the added turn in the object's own axes; a turn about world
    // axes would go on the left.
    EXPECT_EQ(local->localRotation(), Quaternion::Euler(0, 0, 90) * Quaternion::Euler(0, 90, 0));
}

TEST_F(TweenTest, QuaternionRotationTakesTheShortestArc) {
    Transform* t = MakeObject();
    t->SetLocalEulerAngles({0, 10, 0});
    Tweens::LocalRotateQuaternion(t, Quaternion::Euler(0, 330, 0), 1.0f).SetEase(Ease::Linear);
    RunFor(0.5f);
    // From 10 to 330 is -40 the short way, so half is 10 - 20 = -10, or 350. The long way would
    // pass through 170.
    EXPECT_EQ(t->localRotation(), Quaternion::Euler(0, 350, 0));
}

TEST_F(TweenTest, RelativeAndSnapping) {
    Transform* t = MakeObject();
    t->SetLocalPosition({1, 1, 1});
    // Relative makes the value an offset from the start: (1, 1, 1) + (2, 0, -1) = (3, 1, 0).
    // Snapping rounds what is written to the transform, and the tween still ends on the right
    // value.
    Tweens::LocalMove(t, {2, 0, -1}, 1.0f).SetRelative().SetSnapping().SetEase(Ease::Linear);
    RunFor(0.3f);  // 1.6, 1, 0.7 rounded
    EXPECT_EQ(t->localPosition(), (Vector3{2, 1, 1}));
    RunFor(0.7f);
    EXPECT_EQ(t->localPosition(), (Vector3{3, 1, 0}));
}

TEST_F(TweenTest, GetterSetterValuesAndMaterialColours) {
    float f = 10;
    Color c = Color::black();
    Vector2 v{0, 0};
    // Getter and setter capture locals by reference, so those locals must live as long as frames
    // are run.
    Tweens::To<float>([&] { return f; }, [&](float x) { f = x; }, 20.0f, 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To<Color>([&] { return c; }, [&](Color x) { c = x; }, Color::white(), 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To<Vector2>([&] { return v; }, [&](Vector2 x) { v = x; }, {4, -4}, 1.0f)
        .SetEase(Ease::Linear);
    auto m = std::make_shared<Material>("Test");
    m->SetColor(Color::red());
    Tweens::MaterialColor(m, "_BaseColor", Color::blue(), 1.0f).SetEase(Ease::Linear);
    RunFor(0.5f);
    // Half of each way: 10 to 20 gives 15, black to white 0.5, 0 to -4 gives -2, and red to blue
    // has both channels at 0.5.
    EXPECT_NEAR(f, 15, 1e-4f);
    EXPECT_NEAR(c.r, 0.5f, 1e-4f);
    EXPECT_NEAR(v.y, -2, 1e-4f);
    EXPECT_NEAR(m->color().r, 0.5f, 1e-4f);
    EXPECT_NEAR(m->color().b, 0.5f, 1e-4f);
    // This tween needs 1 s but gets only 0.1 s below, so it cannot end by running out. It ends
    // because the material is gone, which a tween owning the material would prevent.
    Tween gone = Tweens::MaterialColor(m, "_BaseColor", Color::green(), 1.0f);
    m.reset();  // the material is gone: its tweens end quietly
    RunFor(0.1f);
    EXPECT_FALSE(gone.IsActive());
}

TEST_F(TweenTest, PathCallsBackAtEveryWaypoint) {
    Transform* t = MakeObject();
    std::vector<int> reached;
    // The segments measure 1, 1 and 2. With no ease set the path runs evenly, so 0.5 s of 2 s
    // covers 1 of the 4 units and lands on the first waypoint.
    Tweens::Path(t, {{1, 0, 0}, {1, 1, 0}, {1, 1, 2}}, 2.0f).OnWaypointChange([&](int i) {
        reached.push_back(i);
    });
    RunFor(0.5f);  // a quarter of the length 4: half way to the first waypoint
    EXPECT_TRUE(Approximately(t->position(), {1, 0, 0}));
    // Index 0 is the start point and is reported as well, so three waypoints give four callbacks
    // in all.
    EXPECT_EQ(reached, (std::vector<int>{0, 1}));
    RunFor(1.5f);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(Approximately(t->position(), {1, 1, 2}));
}

TEST_F(TweenTest, PunchComesBackAndShakeIsSeeded) {
    Transform* t = MakeObject();
    t->SetLocalScale({1, 1, 1});
    bool moved = false;
    // A punch ends where it began, so the final scale alone could not tell it from a tween that
    // did nothing. The update callback records that it moved in between.
    Tweens::PunchScale(t, {0.5f, 0.5f, 0.5f}, 1.0f, 5, 1).OnUpdate([&] {
        moved = moved || t->localScale().x != 1.0f;
    });
    RunFor(1.0f);
    EXPECT_TRUE(moved);
    EXPECT_EQ(t->localScale(), Vector3::one());

    // The offsets draw from the shared random generator. Setting the same seed before each call
    // must give the same list, so the seed has to be set again for the second one.
    Random::InitState(42);
    auto first = ShakeOffsets(10, {1, 2, 3}, 90, true);
    Random::InitState(42);
    auto second = ShakeOffsets(10, {1, 2, 3}, 90, true);
    EXPECT_EQ(first, second);
    // The last offset is zero, which brings a shaken object back to its start. The others stay
    // within the strength of their axis, here 2 for y.
    EXPECT_EQ(first.back(), Vector3::zero());
    EXPECT_LE(std::abs(first[0].y), 2.0f);
    Tweens::ShakePosition(t, 0.5f, {1, 1, 1});
    RunFor(0.5f);
    EXPECT_EQ(t->localPosition(), Vector3::zero());
}

TEST(PunchFactorTest, ShapeOfThePunch) {
    EXPECT_FLOAT_EQ(PunchFactor(0, 10, 1), 0);
    EXPECT_FLOAT_EQ(PunchFactor(1, 10, 1), 0);
    // The sign changes between 0.05 and 0.15, so the punch swings to both sides. With a last
    // argument of 0 the backward swing is cut to exactly 0.
    EXPECT_GT(PunchFactor(0.05f, 10, 1), 0);        // outwards first
    EXPECT_LT(PunchFactor(0.15f, 10, 1), 0);        // then back past the start
    EXPECT_FLOAT_EQ(PunchFactor(0.15f, 10, 0), 0);  // unless not elastic
}

TEST_F(TweenTest, DelayedCallPauseAndAutoKillOff) {
    int calls = 0;
    Tweens::DelayedCall(0.5f, [&] { ++calls; });
    float f = 0;
    // With auto-kill off, a finished tween keeps its handle active and reports itself as complete
    // but not playing.
    Tween kept = Tweens::To<float>([&] { return f; }, [&](float x) { f = x; }, 1.0f, 0.5f)
                     .SetAutoKill(false);
    Tween paused = Tweens::To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 0.1f);
    // Its 0.1 s would be long over after the 11 frames below, so still being active shows that no
    // time passes while paused.
    paused.Pause();
    // Nine frames, one short of the delay of ten. The next two go past it, and the call must have
    // run exactly once.
    RunFor(0.45f);
    EXPECT_EQ(calls, 0);
    RunFor(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(kept.IsActive());
    EXPECT_TRUE(kept.IsComplete());
    EXPECT_FALSE(kept.IsPlaying());
    EXPECT_TRUE(paused.IsActive());
    EXPECT_FALSE(paused.IsPlaying());
    paused.Play();
    RunFor(0.2f);
    EXPECT_FALSE(paused.IsActive());
}

}  // namespace
}  // namespace pw
