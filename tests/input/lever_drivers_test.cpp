// The crank-and-lever drivers and the local swipe drivers: the lever factor and its seam
// guard, the limited local turn, the camera-side reversal, and what happens without a driver
// or a camera.
#include <gtest/gtest.h>

#include <cmath>

#include "core/angle_helpers.h"
#include "core/debug_util.h"
#include "input/drag_rotate.h"
#include "input/drag_rotate_base_quaternion.h"
#include "input/drag_rotate_base_quaternion_angle_projection.h"
#include "input/drag_rotate_new.h"
#include "input/lever_rules.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "support/engine_fixture.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

// Checks the rule as a plain function, with no scene: the angle change times the factor lands on
// each axis whose entry is 1 or -1, the sign coming from that entry. A change of 50 degrees or
// more in either direction gives no turn at all.
TEST(LeverTurn, FactorAxesAndSeamGuard) {
    struct Row {
        float change;
        Vector3Int axis;
        float factor;
        Vector3 turn;
    };
    // The guard looks at the raw change, not at the product: 49 with factor 2 passes and gives 98,
    // while 50 gives 0. In the row with axis {2, 1, 0} the 2 is ignored and y gets 10 * 0.5 = 5.
    const Row rows[] = {
        {49, {1, 0, 0}, 2, {98, 0, 0}},    // just under the guard
        {50, {1, 0, 0}, 2, {0, 0, 0}},     // the guard itself: a seam jump
        {-49, {1, 0, 0}, 2, {-98, 0, 0}},  // backwards
        {-50, {1, 0, 0}, 2, {0, 0, 0}},    // the guard works both ways
        {-359, {1, 0, 0}, 2, {0, 0, 0}},   // the -180/180 seam
        {0, {1, 1, 1}, 2, {0, 0, 0}},      // no change
        {10, {0, 0, -1}, 1, {0, 0, -10}},  // reversed axis
        {10, {2, 1, 0}, 0.5f, {0, 5, 0}},  // only 1 and -1 select an axis
        {30, {1, 0, 0}, 0, {0, 0, 0}},     // the default factor holds the lever still
    };
    for (const Row& r : rows)
        EXPECT_TRUE(Approximately(LeverTurn(r.change, r.axis, r.factor), r.turn))
            << "change " << r.change << " factor " << r.factor << ": got "
            << LeverTurn(r.change, r.axis, r.factor);
}

// The last argument is the speed, and the result is that speed, its negative or 0. With s = -1 the
// sign is that of c * a, so a zero in either gives 0. With s = 1 only a = -1 turns, in the
// direction of c.
TEST(SimpleRotateSpeed, OnlyTheListedSidesTurn) {
    struct Row {
        int s;
        float c, a, t;
    };
    const Row rows[] = {
        {-1, 1, 1, 2},   {-1, 1, -1, -2}, {1, 1, -1, 2}, {-1, -1, 1, -2}, {-1, -1, -1, 2},
        {1, -1, -1, -2}, {1, 1, 1, 0},    {1, -1, 1, 0}, {-1, 0, 1, 0},   {-1, 1, 0, 0},
    };
    // Exact comparison is enough here, since the results are whole numbers that a float holds
    // exactly.
    for (const Row& r : rows)
        EXPECT_EQ(SimpleRotateSpeed(r.s, r.c, r.a, 2), r.t) << r.s << " " << r.c << " " << r.a;
}

// The camera is added by each test and not by the fixture, because one of the derived tests needs
// a scene that has none.
class LeverDrivers : public EngineTest {
protected:
    GameObject* AddCamera(Vector3 position, Vector3 euler) {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition(position);
        cam->transform()->SetEulerAngles(euler);
        cam->AddComponent<Camera>();
        return cam;
    }
    // A finger going a quarter circle about the screen point `centre`, from above it to its
    // left (away from the -180/180 seam of the finger angle).
    void QuarterCircle(Vector2 centre, float radius, int frames) {
        InputFeed& feed = Input::Get().feed();
        feed.FingerDown(0, centre + Vector2{0, radius});
        // The press gets a frame of its own, so the first move is measured from a finger that is
        // already down.
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            // Runs from just past 90 degrees to exactly 180. With 30 frames a step is 3 degrees,
            // far below the 50 at which LeverTurn drops a change; a single frame would make one
            // step of 90. Keep the frame count high enough when reusing this.
            const float a = 1.5707964f * (1 + static_cast<float>(i) / static_cast<float>(frames));
            feed.FingerMove(0, centre + Vector2{radius * std::cos(a), radius * std::sin(a)});
            Frames(1);
        }
        feed.FingerUp(0);
        Frames(2);
    }
};

TEST_F(LeverDrivers, ACrankTurnsItsLeverByTheFactor) {
    AddCamera({0, 0, -10}, {0, 0, 0});
    GameObject* crank = GameObject::Create("Crank");
    auto* driver = crank->AddComponent<DragRotateBaseQuaternion>();
    driver->rotationEnabled = true;
    driver->axisToRotate = {0, 0, -1};
    int starts = 0, ends = 0;
    driver->onRotationStartEvent.AddListener([&] { ++starts; });
    driver->onRotationEndEvent.AddListener([&] { ++ends; });
    GameObject* lever = GameObject::Create("Lever");
    // The lever is inactive while its fields are filled in, so the crank is already assigned when
    // activation starts the follower. An active follower without a crank is reported, as the next
    // test shows.
    lever->SetActive(false);
    auto* follower = lever->AddComponent<DragRotateBaseQuaternionAngleProjection>();
    follower->dragRotateBaseQuaternion = driver;
    follower->axisToRotate = {1, 0, 0};
    follower->leverMultiplier = 2;
    lever->SetActive(true);
    Frames(1);

    // The crank was never moved, so it stands at the world origin and this point is the centre of
    // its circle on the screen.
    const Vector3 s = Camera::main()->WorldToScreenPoint({0, 0, 0});
    QuarterCircle({s.x, s.y}, 150, 30);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    // The crank turned a quarter about its own z, the lever twice that about its own x.
    const Quaternion c = crank->transform()->localRotation();
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), c), 90, 0.5f);
    // After a quarter turn the crank's x axis must lie along y, up or down. Together with the 90
    // degree angle above, this leaves z as the only possible turning axis; the direction is left
    // open.
    EXPECT_NEAR(std::fabs((c * Vector3::right()).y), 1, 1e-3f);
    const Quaternion l = lever->transform()->localRotation();
    // 90 degrees times the multiplier 2. Quaternion::Angle never exceeds 180, so overshooting to
    // 190 would read as 170 and still fail.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), l), 180, 0.5f);
    // A turn about x leaves the x axis where it was, which rules out any other axis for the lever.
    EXPECT_TRUE(Approximately(l * Vector3::right(), Vector3::right(), 1e-3f));

    // A disabled lever no longer follows.
    lever->SetActive(false);
    // The crank adds a second quarter to the first, 90 + 90 = 180, which proves that this drag did
    // reach it while the lever kept its rotation.
    QuarterCircle({s.x, s.y}, 150, 30);
    EXPECT_NEAR(Quaternion::Angle(l, lever->transform()->localRotation()), 0, 0.01f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), crank->transform()->localRotation()), 180,
                0.5f);
}

TEST_F(LeverDrivers, ALeverWithoutItsCrankIsReportedAndStaysStill) {
    AddCamera({0, 0, -10}, {0, 0, 0});
    GameObject* lever = GameObject::Create("Lever");
    lever->AddComponent<DragRotateBaseQuaternionAngleProjection>()->leverMultiplier = 2;
    lever->SetActive(false);
    lever->SetActive(true);
    Frames(3);
    // The count stays at 1 although the component was enabled, disabled and enabled again, and
    // then ran for three frames.
    EXPECT_EQ(log.count("DragRotateBaseQuaternionAngleProjection on 'Lever' has no "
                        "DragRotateBaseQuaternion to follow"),
              1);
    EXPECT_TRUE(Approximately(lever->transform()->localEulerAngles(), Vector3::zero()));
}

class SwipeDrivers : public LeverDrivers {
protected:
    // Sideways swipes turn the object about y. The vertical axis keeps its default, so a test that
    // needs it sets it itself.
    DragRotateNew2* Driver(GameObject* o) {
        auto* d = o->AddComponent<DragRotateNew2>();
        d->rotationEnabled = true;
        d->horizontalMoveAxisRotation = {0, 1, 0};
        return d;
    }
};

TEST_F(SwipeDrivers, LimitsStopTheTurnOnTheEdgeAndLetItBackIn) {
    AddCamera({0, 0, -10}, {0, 0, 0});
    GameObject* o = GameObject::Create("Box");
    auto* d = Driver(o);
    d->VerticalMoveAxisRotation = {1, 0, 0};
    d->limitedRotation = true;
    // The infinite bounds leave x and z free, so only y is limited, to 30 degrees either way.
    d->minRotation = {-Mathf::Infinity, -30, -Mathf::Infinity};
    d->maxRotation = {Mathf::Infinity, 30, Mathf::Infinity};
    Frames(1);
    const auto y = [&] {
        // Local Euler angles read from 0 to 360, so a turn of -15 would come back as 345; the
        // helper makes it signed again.
        return EulerAnglesHelper::Euler_0_360_To_180_Minus180(o->transform()->localEulerAngles().y);
    };
    // Rotate is called directly, without a finger, so the steps are exact: 10 + 10 = 20.
    for (int i = 0; i < 2; ++i) d->Rotate({10, 0});
    EXPECT_NEAR(y(), 20, 1e-3f);
    d->Rotate({20, 0});  // would reach 40
    // The step that would overshoot is cut to the edge, not refused: the turn goes on from 20 to
    // 30.
    EXPECT_NEAR(y(), 30, 1e-3f);
    EXPECT_TRUE(d->onLimit);
    // Further outward, even on a slant that would also tip it about x, nothing moves.
    d->Rotate({5, 10});
    EXPECT_NEAR(y(), 30, 1e-3f);
    // The 10 in the vertical part is dropped too, so at the limit an outward step is refused as a
    // whole.
    EXPECT_NEAR(o->transform()->localEulerAngles().x, 0, 1e-3f);
    // An inward step is accepted from the edge, 30 - 10 = 20, and clears onLimit.
    d->Rotate({-10, 0});
    EXPECT_NEAR(y(), 20, 1e-3f);
    EXPECT_FALSE(d->onLimit);
}

TEST_F(SwipeDrivers, ACameraLookingBackReversesTheTurnUnlessKept) {
    struct Row {
        float cameraYaw;
        bool keep;
        float expectedY;
    };
    const Row rows[] = {{0, false, 15}, {180, false, -15}, {180, true, 15}};
    // One camera serves all rows and is only turned between them. Boxes from earlier rows remain
    // in the scene, but each Rotate call goes to its own driver, so they don't disturb the result.
    GameObject* cam = AddCamera({0, 0, -10}, {0, 0, 0});
    for (const Row& r : rows) {
        cam->transform()->SetEulerAngles({0, r.cameraYaw, 0});
        GameObject* o = GameObject::Create("Box");
        auto* d = Driver(o);
        d->keepRotationDirectionOnCameraMinusForward = r.keep;
        Frames(1);
        d->Rotate({15, 0});
        EXPECT_NEAR(
            EulerAnglesHelper::Euler_0_360_To_180_Minus180(o->transform()->localEulerAngles().y),
            r.expectedY, 1e-3f)
            << "camera yaw " << r.cameraYaw << " keep " << r.keep;
    }
}

TEST_F(SwipeDrivers, AFingerAtRestStartsNoDrag) {
    AddCamera({0, 0, -10}, {0, 0, 0});
    GameObject* o = GameObject::Create("Box");
    auto* d = Driver(o);
    int starts = 0;
    d->OnRotationStartEvent.AddListener([&] { ++starts; });
    InputFeed& feed = Input::Get().feed();
    feed.FingerDown(0, {270, 480});
    // Ten frames of a held finger must not count as a drag; the 30 pixel move below is what starts
    // it.
    Frames(10);
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(d->rotating);
    feed.FingerMove(0, {300, 480});
    Frames(1);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(d->rotating);
    feed.FingerUp(0);
    Frames(2);
    EXPECT_FALSE(d->rotating);
}

TEST_F(SwipeDrivers, WithoutACameraSwipesAreReportedOnceAndIgnored) {
    GameObject* o = GameObject::Create("Box");
    Driver(o);
    auto* old = GameObject::Create("Old")->AddComponent<DragRotate>();
    InputFeed& feed = Input::Get().feed();
    feed.FingerDown(0, {270, 480});
    // Each of the five frames moves the finger by 20 pixels, giving both drivers repeated chances
    // to report, yet each message may appear only once.
    for (int i = 1; i <= 5; ++i) {
        feed.FingerMove(0, {270.0f + 20 * i, 480});
        Frames(1);
    }
    EXPECT_EQ(log.count("DragRotateNew2 on 'Box' has no camera; its swipes are ignored"), 1);
    EXPECT_EQ(log.count("DragRotate on 'Old' has no camera; its swipes are ignored"), 1);
    EXPECT_TRUE(Approximately(o->transform()->localEulerAngles(), Vector3::zero()));
    EXPECT_TRUE(Approximately(old->transform()->localEulerAngles(), Vector3::zero()));
}

TEST_F(SwipeDrivers, DebugLinesOnlyWhenTheDebugSwitchIsOn) {
    AddCamera({0, 0, -10}, {0, 0, 0});
    GameObject::Create("Old")->AddComponent<DragRotate>();
    GameObject* n = GameObject::Create("New");
    auto* simple = n->AddComponent<DragRotateNew>();
    simple->rotationEnabled = true;
    const auto swipe = [&] {
        InputFeed& feed = Input::Get().feed();
        feed.FingerDown(0, {270, 480});
        Frames(1);
        feed.FingerMove(0, {300, 480});
        Frames(1);
        feed.FingerUp(0);
        Frames(2);
    };
    swipe();
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(log.texts().empty()) << log.texts().front();
    // The switch is static and outlives the test, so it is turned off again right after the swipe,
    // before any check.
    DebugUtil::IsDebug = true;
    swipe();
    DebugUtil::IsDebug = false;
    int raw = 0, transformLine = 0, cross = 0, simpleLines = 0;
    for (const std::string& t : log.texts()) {
        // rfind with position 0 matches only at the start of the text, and the true or false
        // result is added as 1 or 0.
        raw += t.rfind("Raw: ", 0) == 0;
        transformLine += t.rfind("Transform: ", 0) == 0;
        cross += t.rfind("Cross: ", 0) == 0;
        simpleLines += t.find("    ") != std::string::npos;
    }
    EXPECT_EQ(raw, 1);
    EXPECT_EQ(transformLine, 1);
    EXPECT_EQ(cross, 1);
    EXPECT_EQ(simpleLines, 1);
}

}  // namespace
}  // namespace pw

namespace pw {
namespace {

using CrankLevel = ShippedGameTest;

TEST_F(CrankLevel, TheLeverTurnsHalfAsFarAsTheCrankTheOtherWay) {
    PlayScene("Lvl70", 10);
    GameObject* crank = ObjectAt("Crank");
    GameObject* lever = ObjectAt("Lever");
    ASSERT_NE(crank, nullptr);
    ASSERT_NE(lever, nullptr);
    // The centre is projected from where the scene puts the crank, so the finger circles the wheel
    // wherever it stands on the screen.
    const Vector3 s = Camera::main()->WorldToScreenPoint(crank->transform()->position());
    InputFeed& feed = Input::Get().feed();
    // The handle, a quarter turn round the wheel.
    feed.FingerDown(0, {s.x, s.y + 85});
    Frames(1);
    for (int i = 1; i <= 30; ++i) {
        const float a = 1.5707964f * (1 + static_cast<float>(i) / 30);
        feed.FingerMove(0, {s.x + 85 * std::cos(a), s.y + 85 * std::sin(a)});
        Frames(1);
    }
    feed.FingerUp(0);
    Frames(2);
    // Signed angles are needed for the ratio: a crank at -90 would otherwise read 270, and half of
    // that reversed is -135 instead of 45.
    const float crankZ =
        EulerAnglesHelper::Euler_0_360_To_180_Minus180(crank->transform()->localEulerAngles().z);
    const float leverZ =
        EulerAnglesHelper::Euler_0_360_To_180_Minus180(lever->transform()->localEulerAngles().z);
    EXPECT_NEAR(std::fabs(crankZ), 90, 1);
    // The crank may turn either way, but the lever must oppose it: 90 on the crank means -45 on
    // the lever.
    EXPECT_NEAR(leverZ, -0.5f * crankZ, 0.5f);
}

}  // namespace
}  // namespace pw
