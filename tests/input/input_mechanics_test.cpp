// The small input mechanics: quarter-turn counting and progress, the gyroscope lean and its
// switch, the swipe push, the sphere mover's target and the zone relays.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "input/collider_trigger_events.h"
#include "input/input_mechanics_rules.h"
#include "input/move_object_around_sphere_input.h"
#include "input/physics_pushers.h"
#include "input/rotate_to_angles.h"
#include "input/solve_with_gyroscope.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "support/engine_fixture.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

TEST(QuarterTurns, CountsWholeQuartersFromTheLastCountedOne) {
    struct Row {
        float start;
        int quarters;
        float angle;
        float total;
        int after;
    };
    const Row rows[] = {
        {0, 0, 100, 100, 1},   // a 100 degree turn: one quarter, all 100 degrees counted
        {0, 1, 100, 100, 1},   // the next frame counts on from 90
        {0, 1, 0, 0, 0},       // back to the start: the quarter is taken back
        {0, 0, 89, 89, 0},     // just short of a quarter
        {0, 0, 330, -30, 0},   // backwards below the start: negative total
        {0, 0, 270, -90, -1},  // a quarter backwards
        {350, 0, 80, 90, 1},   // across the 0/360 seam, counted from the start
        {30, 0, 60, 30, 0},    // a wheel that starts turned counts from there
    };
    for (const Row& r : rows) {
        const QuarterTurnStep s = CountQuarterTurns(r.start, r.quarters, r.angle);
        EXPECT_NEAR(s.totalAngle, r.total, 1e-3f) << r.start << " " << r.angle;
        EXPECT_EQ(s.quarterTurns, r.after) << r.start << " " << r.angle;
    }
}

TEST(QuarterTurns, ProgressSkipsZeroTargetsAndKeepsItsBestWhenTurnedBack) {
    EXPECT_NEAR(*TurnProgress(100, {2}), 100.0f / 180.0f, 1e-6f);
    EXPECT_NEAR(*TurnProgress(100, {4, 2}), 100.0f / 180.0f, 1e-6f);  // the best entry
    EXPECT_EQ(*TurnProgress(400, {2}), 1.0f);                         // capped
    EXPECT_FALSE(TurnProgress(-30, {2}).has_value());                 // backwards: nothing raised
    EXPECT_FALSE(TurnProgress(0, {2}).has_value());
    // A target of 0 quarters would divide by zero: it is left out.
    const auto p = TurnProgress(45, {0, 1});
    ASSERT_TRUE(p.has_value());
    EXPECT_NEAR(*p, 0.5f, 1e-6f);
    EXPECT_FALSE(TurnProgress(45, {0}).has_value());
}

TEST(GyroscopeLeanRule, LeansTowardsTheTargetWithinTheShake) {
    const Vector3 start{0, 0, 0}, shake{10, 0, 10}, target{30, 0, 0};
    const float maxMagnitude = 30;  // the phone starts level
    // Half way there: m = (30 - 15) / (30 / |shake|) = 0.5 * |shake|, clamped per axis.
    const Vector3 half = GyroscopeLean(start, shake, maxMagnitude, target, {15, 0, 0});
    EXPECT_NEAR(half.x, std::min(10.0f, 0.5f * shake.magnitude()), 1e-4f);
    EXPECT_EQ(half.y, 0.0f) << "an axis without shake does not move";
    // Beyond the target (a longer orientation than the target's) leans the other way.
    const Vector3 past = GyroscopeLean(start, shake, maxMagnitude, target, {40, 0, 0});
    EXPECT_LT(past.x, 0.0f);
    // No distance to cover, or no shake at all: no movement, and never NaN.
    for (const Vector3 r : {GyroscopeLean({5, 6, 7}, shake, 0, target, {15, 0, 0}),
                            GyroscopeLean({5, 6, 7}, {0, 0, 0}, 30, target, {15, 0, 0})})
        EXPECT_EQ(r, (Vector3{5, 6, 7}));
}

TEST(SwipePushRule, AxesAndTheCameraSide) {
    EXPECT_EQ(SwipePush({3, 4}, {1, 1, 0}, false, {}), (Vector3{3, 4, 0}));
    EXPECT_EQ(SwipePush({3, 4}, {1, 0, 0}, false, {}), (Vector3{3, 0, 0}));
    EXPECT_EQ(SwipePush({3, 4}, {-1, 2, 0}, false, {}), (Vector3{0, 0, 0}));
    // The camera turned 180 degrees about y pushes the other way; about z as well, and
    // both together cancel.
    EXPECT_EQ(SwipePush({3, 4}, {1, 1, 0}, true, {0, 180, 0}), (Vector3{-3, -4, 0}));
    EXPECT_EQ(SwipePush({3, 4}, {1, 1, 0}, true, {0, 0, 180}), (Vector3{-3, -4, 0}));
    EXPECT_EQ(SwipePush({3, 4}, {1, 1, 0}, true, {0, 180, 180}), (Vector3{3, 4, 0}));
    EXPECT_EQ(SwipePush({3, 4}, {1, 1, 0}, true, {0, 90, 0}), (Vector3{3, 4, 0}));
}

TEST(SphereFlightTargetRule, OnTheSphereOrNothingAtTheOrigin) {
    EXPECT_TRUE(Approximately(*SphereFlightTarget({0, 3, 4}, 2), {0, 1.2f, 1.6f}));
    EXPECT_FALSE(SphereFlightTarget({0, 0, 0}, 2).has_value());
}

class InputMechanics : public EngineTest {
protected:
    InputFeed& feed() { return Input::Get().feed(); }
};

TEST_F(InputMechanics, WheelTurnedAHundredDegreesAndBack) {
    GameObject* wheel = GameObject::Create("Valve");
    auto* r = wheel->AddComponent<RotateToAngles>();
    r->wheel = wheel->transform();
    r->activeAxis = ActiveAxis::z;
    auto& two = r->rotateToAnglesTargetQuarters.Add();
    two.targetQuarters = 2;
    int achieved = 0;
    std::vector<float> progress;
    auto s1 = two.OnTargetAchieved.Listen([&] { ++achieved; });
    auto s2 = r->OnProgressChanged.Listen([&](float p) { progress.push_back(p); });
    Frames(1);
    wheel->transform()->SetLocalEulerAngles({0, 0, 100});
    Frames(1);
    EXPECT_EQ(r->QuarterTurns(), 1);
    EXPECT_NEAR(r->totalAngle, 100, 1e-3f);
    EXPECT_NEAR(r->Progress(), 100.0f / 180.0f, 1e-5f);
    wheel->transform()->SetLocalEulerAngles({0, 0, 190});
    Frames(1);
    EXPECT_EQ(r->QuarterTurns(), 2);
    EXPECT_EQ(achieved, 1);
    EXPECT_NEAR(r->Progress(), 1.0f, 1e-5f);
    // Turning back lowers it while the turn is positive; below the start it stays at the
    // last positive value.
    wheel->transform()->SetLocalEulerAngles({0, 0, 100});
    Frames(1);
    EXPECT_NEAR(r->Progress(), 100.0f / 180.0f, 1e-5f);
    wheel->transform()->SetLocalEulerAngles({0, 0, 10});
    Frames(1);
    wheel->transform()->SetLocalEulerAngles({0, 0, 300});
    Frames(1);
    EXPECT_LT(r->totalAngle, 0);
    EXPECT_EQ(r->QuarterTurns(), 0);
    EXPECT_NEAR(r->Progress(), 10.0f / 180.0f, 1e-5f) << "the last positive value";
    EXPECT_EQ(progress.back(), r->Progress());
}

TEST_F(InputMechanics, GyroscopeIsOnWhileItsRiddleLivesAndSolvesOnce) {
    feed().SetGyroscopeSupported(true);
    Frames(1);
    EXPECT_FALSE(Input::Get().gyro().enabled);
    GameObject* box = GameObject::Create("Box");
    auto* g = box->AddComponent<SolveWithGyroscope>();
    g->maxAcceptedMagnitude = 4;
    Frames(1);
    ASSERT_TRUE(Input::Get().gyro().enabled);
    // The target is where the phone is now tilted 20 degrees forward.
    feed().SetAttitude(Quaternion::Euler(20, 0, 0));
    Frames(1);
    const Vector3 tilted = Vector3::Scale(
        (Quaternion{0.5f, 0.5f, -0.5f, 0.5f} * Quaternion::Euler(20, 0, 0) * Quaternion{0, 0, 1, 0})
            .eulerAngles(),
        g->phoneRotationAxes);
    int solved = 0;
    auto sub = g->OnSolvedEvent.Listen([&] { ++solved; });
    g->targetPhoneRotation = tilted;
    Frames(1);
    EXPECT_EQ(solved, 1);
    feed().SetAttitude(Quaternion::identity());
    Frames(2);
    feed().SetAttitude(Quaternion::Euler(20, 0, 0));
    Frames(2);
    EXPECT_EQ(solved, 1) << "leaving and coming back does not solve again";

    Object::Destroy(box);
    Frames(2);
    EXPECT_FALSE(Input::Get().gyro().enabled) << "off once its only user is gone";
    EXPECT_FALSE(Input::Get().gyroscopeInUse());
}

TEST_F(InputMechanics, ALevelPhoneDoesNotTipTheTrayWhenOnlyOneAxisCounts) {
    // Level, the phone's y and z angles swing round (their Euler decomposition is at its
    // pole); counted on x alone the tray starts where it stands.
    feed().SetGyroscopeSupported(true);
    Frames(1);
    Subscription hold = Input::Get().UseGyroscope(0.0167f);  // so that this attitude arrives
    feed().SetAttitude(Quaternion::Euler(1, 0, -20));
    Frames(1);
    GameObject* tray = GameObject::Create("Tray");
    tray->transform()->SetLocalEulerAngles({35, 0, 0});
    auto* g = tray->AddComponent<SolveWithGyroscope>();
    g->targetPhoneRotation = {65, 0, 0};
    g->phoneRotationAxes = {1, 0, 0};
    g->maxRotationShake = {25, 0, 25};
    g->maxAcceptedMagnitude = 9;
    Frames(2);
    EXPECT_NEAR(g->maxMagnitude, 24, 0.5f) << "89 degrees on x, the target 65";
    EXPECT_TRUE(Approximately(tray->transform()->localEulerAngles(), {35, 0, 0}, 0.5f))
        << tray->transform()->localEulerAngles();
    // Half way to the target: (24 - 12) / (24 / |shake|), leaning back (the phone is still
    // flatter than the target), within the x limit.
    feed().SetAttitude(Quaternion::Euler(13, 0, -20));
    Frames(1);
    const float m = (24.0f - 12.0f) / (24.0f / Vector3{25, 0, 25}.magnitude());
    EXPECT_NEAR(tray->transform()->localEulerAngles().x, 35 - m, 0.7f);
}

TEST_F(InputMechanics, OwnGravityPullsByMassAndConstrainedAxesSpringBack) {
    GameObject* heavy = GameObject::Create("Heavy");
    heavy->AddComponent<SphereCollider>();
    auto* body = heavy->AddComponent<Rigidbody>();
    body->mass = 2;
    auto* physics = heavy->AddComponent<PhysicsMechanics>();
    physics->useCustomGravity = true;
    physics->Awake();  // the field is set after creation here; data sets it before
    EXPECT_FALSE(body->useGravity);
    Frames(30);  // half a second
    // Pulled by gravity x mass per unit of mass: twice as fast as a free fall.
    EXPECT_NEAR(body->velocity().y, 2 * Physics::gravity().y * 0.5f, 0.5f);
    physics->ResetVelocity();
    EXPECT_EQ(body->velocity(), Vector3::zero());

    GameObject* rail = GameObject::Create("Rail");
    auto* constrain = rail->AddComponent<ConstrainAxis>();
    constrain->positionAxisConstraints = {1, 0, 0};
    Frames(1);
    rail->transform()->SetLocalPosition({3, 4, 5});
    constrain->OnPositionChange();
    EXPECT_EQ(rail->transform()->localPosition(), (Vector3{3, 0, 0}));
}

TEST_F(InputMechanics, SphereMoverKeepsOneTweenPerPropertyAndStaysForAHitAtTheOrigin) {
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    camObj->AddComponent<Camera>();
    camObj->transform()->SetPosition({0, 0, -10});
    GameObject* sphere = GameObject::Create("Planet");
    sphere->AddComponent<SphereCollider>()->radius = 0.5f;
    sphere->transform()->SetLocalScale({4, 4, 4});
    GameObject* ship = GameObject::Create("Ship");
    ship->layer = 2;  // out of the ray's way
    GameObject* child = GameObject::Create("Hull");
    child->transform()->SetParent(ship->transform(), false);
    auto* mover = ship->AddComponent<MoveObjectAroundSphereInput>();
    mover->childTransform = child->transform();
    mover->moveDirectionTransform = child->transform();
    mover->flightHeight = 2.5f;
    mover->moveSnapDuration = 0.5f;
    Frames(1);
    const Vector2 centre{270, 480};
    feed().FingerDown(0, centre + Vector2{60, 0});
    Frames(1);
    for (int i = 1; i <= 20; ++i) {
        feed().FingerMove(0, centre + Vector2{60.0f, 3.0f * i});
        Frames(1);
    }
    // Every frame starts a new move: only the newest is alive, per property.
    EXPECT_LE(TweenManager::Get().activeCount(), 3);
    feed().FingerUp(0);
    Frames(40);
    EXPECT_NEAR(ship->transform()->position().magnitude(), 2.5f, 1e-3f);
    EXPECT_GT(ship->transform()->position().x, 0.1f);
    EXPECT_EQ(mover->lastHit.distance, 0.0f) << "a lifted finger forgets the hits";
}

TEST_F(InputMechanics, LandedPlaneHearsOnlyItsNamedObject) {
    GameObject* zone = GameObject::Create("Goal");
    auto* box = zone->AddComponent<BoxCollider>();
    box->isTrigger = true;
    auto* relay = zone->AddComponent<ColliderTriggerEvents>();
    auto* landed = zone->AddComponent<DetectLandedPlane>();
    landed->targetPlaneName = "Ball";
    std::vector<std::string> heard;
    auto a = relay->OnZoneEnterEvent.Listen([&](Collider* c) {
        heard.push_back(c->gameObject()->name);
        landed->CheckIfCorrectPlaneEnter(c);
    });
    auto b = landed->OnCorrectPlaneEnter.Listen([&] { heard.push_back("landed"); });
    for (const char* name : {"Stone", "Ball"}) {
        GameObject* o = GameObject::Create(name);
        o->AddComponent<SphereCollider>()->radius = 0.2f;
        o->AddComponent<Rigidbody>()->isKinematic = true;
        o->transform()->SetPosition({0, 0, 0});
    }
    Frames(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"Stone", "Ball", "landed"}));
}

}  // namespace
}  // namespace pw

namespace pw {
namespace {

class MotionLevels : public ShippedGameTest {
protected:
    // Drags round the object's screen centre at 85 px, from angle a to b (degrees).
    void TurnAround(const char* path, float a, float b) {
        const Vector3 s =
            Camera::main()->WorldToScreenPoint(ObjectAt(path)->transform()->position());
        InputFeed& feed = Input::Get().feed();
        auto at = [&](float deg) {
            const float r = deg * 3.14159265f / 180;
            return Vector2{s.x + 85 * std::cos(r), s.y + 85 * std::sin(r)};
        };
        feed.FingerDown(0, at(a));
        Frames(1);
        for (int i = 1; i <= 30; ++i) {
            feed.FingerMove(0, at(a + (b - a) * static_cast<float>(i) / 30));
            Frames(1);
        }
        feed.FingerUp(0);
        Frames(2);
    }
};

TEST_F(MotionLevels, TheValveBarShowsTheTurnAndKeepsItWhenTurnedBackPastTheStart) {
    PlayScene("Lvl72", 10);
    GameObject* fill = ObjectAt("Gauge/Fill");
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->transform()->localScale().x, 0.0f);
    TurnAround("Valve", 90, 190);  // a hundred degrees to the left
    EXPECT_NEAR(fill->transform()->localScale().x, 100.0f / 270.0f, 0.02f);
    TurnAround("Valve", 190, 90);
    TurnAround("Valve", 90, 40);  // past the start the other way
    EXPECT_GT(fill->transform()->localScale().x, 0.0f) << "the bar keeps its last fill";
    EXPECT_LT(fill->transform()->localScale().x, 0.1f);
}

TEST_F(MotionLevels, TheTrayHoldsTheGyroscopeOnOnlyWhileItsLevelRuns) {
    Input::Get().feed().SetGyroscopeSupported(true);
    PlayScene("Lvl74", 10);
    EXPECT_TRUE(Input::Get().gyro().enabled);
    PlayScene("Lvl73", 10);
    EXPECT_FALSE(Input::Get().gyro().enabled);
    EXPECT_FALSE(Input::Get().gyroscopeInUse());
}

}  // namespace
}  // namespace pw
