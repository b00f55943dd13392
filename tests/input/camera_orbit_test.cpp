// Swipe orbiting and the camera's close-up flights: which swipes turn, which are left to
// interactive objects, a second finger pausing, and the flights in and out.
#include <gtest/gtest.h>

#include <string>

#include <cmath>

#include "input/camera_rotator_around_object.h"
#include "input/camera_twist_rotate.h"
#include "input/object_rotator.h"
#include "input/rotate_camera_on_trigger.h"
#include "platform/input/input.h"
#include "platform/input/selectable.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

// Fixture with the camera at z -10. Tests press near (270, 480), so a box left at the origin lies
// under the finger. The feed comes from the input singleton, so the components under test see the
// fingers moved here.
class Orbit : public EngineTest {
protected:
    Orbit() : feed(Input::Get().feed()) {
        cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>();
    }
    // A box straight in front of the camera, under the screen centre.
    GameObject* Box(int layer) {
        GameObject* b = GameObject::Create("Box");
        b->layer = layer;
        b->AddComponent<BoxCollider>();
        return b;
    }
    InputFeed& feed;
    GameObject* cam = nullptr;
};

// Each row makes the same leftward swipe on a fresh object, with another thing under the press.
// Layers 8 and 9 stop the swipe, layer 0 or no box lets it turn, and swipeOnInteractable lets a
// press on layer 8 through.
TEST_F(Orbit, WhichSwipesTurnTheObject) {
    struct Row {
        const char* name;
        int boxLayer;  // -1: no box under the finger
        bool swipeOnInteractable;
        bool turns;
    };
    const Row rows[] = {
        {"on empty space", -1, false, true},
        {"on a plain object", 0, false, true},
        {"on an interactive object", 8, false, false},
        {"on the other interactive layer", 9, false, false},
        {"on an interactive object, allowed", 8, true, true},
    };
    for (const Row& r : rows) {
        GameObject* box = r.boxLayer >= 0 ? Box(r.boxLayer) : nullptr;
        GameObject* o = GameObject::Create("Turned");
        o->transform()->SetPosition({0, 5, 0});
        auto* rot = o->AddComponent<ObjectRotator>();
        rot->rotationSpeed = 600;
        rot->swipeOnInteractable = r.swipeOnInteractable;
        int starts = 0, ends = 0;
        rot->OnRotationStartEvent.AddListener([&] { ++starts; });
        rot->OnRotationEndEvent.AddListener([&] { ++ends; });
        Frames(1);
        // From the screen centre well off the box, to the left.
        feed.FingerDown(0, {270, 480});
        Frames(1);
        // Ten steps of 30 pixels take the finger from x 270 to x -30. A swipe that began on an
        // interactive object must stay blocked even after the finger has moved off it.
        for (int i = 1; i <= 10; ++i) {
            feed.FingerMove(0, {270.0f - 30 * i, 480});
            Frames(1);
        }
        feed.FingerUp(0);
        Frames(2);
        const float yaw = o->transform()->eulerAngles().y;
        EXPECT_EQ(starts, r.turns ? 1 : 0) << r.name;
        EXPECT_EQ(ends, r.turns ? 1 : 0) << r.name;
        // Euler angles read as 0 to 360, so a tiny turn either way shows as just above 0 or just
        // below 360. The window from 1 to 359 counts both as no turn.
        EXPECT_EQ(yaw > 1 && yaw < 359, r.turns) << r.name << ": yaw " << yaw;
        EXPECT_FALSE(rot->blockRotatingThisSwipe) << r.name << ": lifting ends the block";
        Object::Destroy(o);
        if (box) Object::Destroy(box);
        // Destruction takes effect at the end of a frame, so this one clears the old box before
        // the next row presses the same point.
        Frames(1);
    }
}

TEST_F(Orbit, ALeftSwipeTurnsAboutWorldDownByTheFrameTurn) {
    GameObject* o = GameObject::Create("Turned");
    auto* rot = o->AddComponent<ObjectRotator>();
    rot->rotationSpeed = 600;
    rot->axesToRotate = {1, 0};
    Frames(1);
    feed.FingerDown(0, {270, 480});
    Frames(1);
    feed.FingerMove(0, {240, 480});
    Frames(1);
    const float expected =
        OrbitTurn(Vector2{-30, 0} * Input::ScalingFactor(), {1, 0}, 600, 1.0f / 60).x;
    // About world down: a positive turn goes the other way than a plain yaw.
    EXPECT_NEAR(Quaternion::Angle(o->transform()->rotation(), Quaternion::Euler(0, -expected, 0)),
                0, 0.01f);
    // An expected turn of 0 would let the comparison above pass for an object that stood still.
    // The sign is therefore checked too: a leftward swipe gives a negative value.
    EXPECT_LT(expected, 0);
}

TEST_F(Orbit, ASecondFingerPausesTheSwipeWithoutEndingIt) {
    GameObject* o = GameObject::Create("Turned");
    auto* rot = o->AddComponent<ObjectRotator>();
    rot->rotationSpeed = 600;
    int ends = 0;
    rot->OnRotationEndEvent.AddListener([&] { ++ends; });
    Frames(1);
    feed.FingerDown(0, {270, 480});
    Frames(1);
    feed.FingerMove(0, {250, 480});
    Frames(1);
    // The rotation after the first 20-pixel step is the reference for both halves: unchanged while
    // two fingers are down, more than a degree away once the second is lifted.
    const Quaternion before = o->transform()->rotation();
    feed.FingerDown(1, {100, 100});
    feed.FingerMove(0, {200, 480});
    Frames(1);
    feed.FingerMove(0, {150, 480});
    Frames(1);
    EXPECT_NEAR(Quaternion::Angle(before, o->transform()->rotation()), 0, 1e-4f);
    EXPECT_TRUE(rot->rotating);
    EXPECT_EQ(ends, 0);
    feed.FingerUp(1);
    Frames(2);
    // Finger 0 has stayed down since the start, so this move carries on the old swipe without a
    // new press. Had the pause ended and restarted it, the last check would count two ends.
    feed.FingerMove(0, {100, 480});
    Frames(1);
    EXPECT_GT(Quaternion::Angle(before, o->transform()->rotation()), 1);
    feed.FingerUp(0);
    Frames(2);
    EXPECT_EQ(ends, 1);
}

// Adds two close-ups on opposite sides of an object at the origin: id 0 at z -3, and id 1 at z 3
// turned half round to look back. The start pose is the camera's own, (0, 0, -10).
class Zoom : public Orbit {
protected:
    Zoom() {
        GameObject* centre = GameObject::Create("Centre");
        rig = cam->AddComponent<CameraRotatorAroundObject>();
        rig->objectToRotateAround = centre->transform();
        rig->rotationEnabled = true;
        rig->rotationSpeed = 600;
        rig->positionChangeTime = 0.5f;
        rig->cameraZoomData.resize(2);
        rig->cameraZoomData[0].zoomCameraPosition = {0, 0, -3};
        rig->cameraZoomData[1].zoomCameraPosition = {0, 0, 3};
        rig->cameraZoomData[1].zoomCameraRotation = {0, 180, 0};
        rig->startPosition = cam->transform()->position();
        rig->startRotation = cam->transform()->eulerAngles();
    }
    Vector3 at() const { return cam->transform()->position(); }
    CameraRotatorAroundObject* rig = nullptr;
};

// At 60 frames a second the first flight would run from frame 0 to 60, and the second runs from 30
// to 90. The checks fall at frame 70, when just the first would be over, and at frame 100, after
// both.
TEST_F(Zoom, AZoomIgnoringTheFlightStopsItFirst) {
    rig->ZoomToPosition(0);  // one second
    Frames(30);
    EXPECT_TRUE(rig->cameraCurrentlyAnimating);
    rig->ZoomToPosition(1);  // refused while flying
    EXPECT_EQ(rig->cameraZoom, 0);
    rig->ZoomToPositionIgnoreCurrentAnim(1);
    EXPECT_EQ(rig->cameraZoom, 1);
    // The first flight would have ended here; it must not clear the second one's flag.
    Frames(40);
    EXPECT_TRUE(rig->cameraCurrentlyAnimating);
    Frames(30);
    EXPECT_FALSE(rig->cameraCurrentlyAnimating);
    EXPECT_TRUE(Approximately(at(), {0, 0, 3}, 1e-3f)) << at();
}

TEST_F(Zoom, UnknownIdsAreReportedAndChangeNothing) {
    // With two close-ups the valid ids are 0 and 1, so 2 is the first past the end, and -1 is also
    // what cameraZoom holds when no close-up is shown. Two ids through two methods make the four
    // messages.
    for (int id : {2, -1}) {
        rig->ZoomToPosition(id);
        rig->ZoomToPositionIgnoreCurrentAnim(id);
    }
    Frames(5);
    EXPECT_EQ(log.count("Zoom ID not found!"), 4);
    EXPECT_EQ(rig->cameraZoom, -1);
    EXPECT_FALSE(rig->cameraCurrentlyAnimating);
    EXPECT_TRUE(Approximately(at(), {0, 0, -10}));
}

TEST_F(Zoom, ASwipeInACloseUpFliesBackAfterTheZoomOutEvent) {
    int ins = 0, completed = 0, outs = 0;
    rig->cameraZoomData[0].OnAreaZoomInEvent.AddListener([&] { ++ins; });
    rig->cameraZoomData[0].OnAreaZoomInCompletedEvent.AddListener([&] { ++completed; });
    // The listener reads cameraZoom while the event is being raised. It must still name the
    // close-up being left, although the same swipe has set it to -1 by the end of the frame.
    rig->cameraZoomData[0].OnAreaZoomOutEvent.AddListener([&] {
        ++outs;
        EXPECT_EQ(rig->cameraZoom, 0) << "raised before the view is left";
    });
    rig->ZoomToPosition(0);
    EXPECT_EQ(ins, 1);
    EXPECT_EQ(completed, 0);
    Frames(65);
    EXPECT_EQ(completed, 1);
    rig->ZoomToPosition(0);  // already shown
    EXPECT_FALSE(rig->cameraCurrentlyAnimating);
    feed.FingerDown(0, {270, 480});
    Frames(1);
    feed.FingerMove(0, {240, 480});
    Frames(1);
    EXPECT_EQ(outs, 1);
    EXPECT_EQ(rig->cameraZoom, -1);
    feed.FingerUp(0);
    Frames(40);
    EXPECT_TRUE(Approximately(at(), {0, 0, -10}, 1e-3f)) << at();
}

}  // namespace
}  // namespace pw

namespace pw {
namespace {

TEST_F(Orbit, ATwistTurnsTheCameraAroundItsObjectAndOneFingerDoesNot) {
    GameObject* centre = GameObject::Create("Centre");
    auto* twist = cam->AddComponent<CameraTwistRotate>();
    twist->objectToRotateAround = centre->transform();
    int ends = 0;
    twist->OnRotationEndEvent.AddListener([&] { ++ends; });
    Frames(1);
    // One finger going round the centre is no twist.
    feed.FingerDown(0, {370, 480});
    Frames(1);
    feed.FingerMove(0, {270, 580});
    Frames(1);
    feed.FingerUp(0);
    Frames(2);
    EXPECT_TRUE(Approximately(cam->transform()->position(), {0, 0, -10}));
    // Two opposite fingers turned a quarter round their centre, in small steps.
    const auto place = [&](float deg) {
        const float a = deg * 0.017453292f;
        feed.FingerMove(0, {270 + 100 * std::cos(a), 480 + 100 * std::sin(a)});
        feed.FingerMove(1, {270 - 100 * std::cos(a), 480 - 100 * std::sin(a)});
    };
    feed.FingerDown(0, {370, 480});
    feed.FingerDown(1, {170, 480});
    Frames(1);
    for (int i = 1; i <= 9; ++i) {
        place(10.0f * i);
        Frames(1);
        EXPECT_TRUE(twist->rotating);
    }
    Frames(1);  // fingers at rest: the turn ends
    EXPECT_FALSE(twist->rotating);
    EXPECT_EQ(ends, 1);
    // A quarter turn about world down (the default axis) on the orbit of radius 10.
    EXPECT_NEAR(cam->transform()->position().magnitude(), 10, 1e-3f);
    EXPECT_NEAR(std::fabs(cam->transform()->position().x), 10, 1e-2f)
        << cam->transform()->position();
    feed.FingerUp(0);
    feed.FingerUp(1);
    Frames(2);
}

TEST_F(Orbit, SideZonesRelayOnlyTheHeldObjectOfTheSameName) {
    GameObject* held = GameObject::Create("Piece");
    auto* selectable = held->AddComponent<Selectable>();
    auto* collider = held->AddComponent<BoxCollider>();
    GameObject* other = GameObject::Create("Other");
    auto* otherCollider = other->AddComponent<BoxCollider>();
    // This object shares the name "Piece" with the held one, because the relay compares names as
    // well as asking whether requiredSelectable is selected. The first three calls each miss one
    // condition and must raise nothing.
    GameObject* relayObject = GameObject::Create("Piece");
    auto* relay = relayObject->AddComponent<RotateCameraOnTrigger>();
    relay->requiredSelectable = selectable;
    int rightIn = 0, leftOut = 0;
    relay->OnZoneEnterRotateRightEvent.AddListener([&] { ++rightIn; });
    relay->OnZoneExitRotateLeftEvent.AddListener([&] { ++leftOut; });
    relay->RotateCameraOnRightTriggerEnter(collider);  // not held
    selectable->Select();
    relay->RotateCameraOnRightTriggerEnter(otherCollider);  // another name
    relay->RotateCameraOnRightTriggerEnter(nullptr);
    EXPECT_EQ(rightIn, 0);
    relay->RotateCameraOnRightTriggerEnter(collider);
    relay->RotateCameraOnLeftTriggerExit(collider);
    EXPECT_EQ(rightIn, 1);
    EXPECT_EQ(leftOut, 1);
}

}  // namespace
}  // namespace pw
