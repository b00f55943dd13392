/*
 * Plays replay texts against a small live scene and checks what the engine, the input and the log
 * show afterwards. A replay is loaded, attached to the engine and then stepped or run to its end;
 * its events reach the scene as fingers and keys. Faults in the text are found while loading,
 * whereas a missing scene object shows only while playing. Both are reported with the file name
 * and the path of the event.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/input/finger_filter.h"
#include "platform/input/input.h"
#include "platform/input/replay_player.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

// Keeps its object under the first finger, at the object's depth.
class FollowFinger : public Component {
public:
    FingerFilter use;
    int dragFrames = 0;
    void Update() override {
        // The filter is asked once per frame, and a frame without fingers is not counted, so
        // dragFrames equals the number of frames in which a finger was present.
        auto fingers = use.UpdateAndGetFingers();
        if (fingers.empty()) return;
        Camera* cam = Camera::main();
        const float depth = cam->WorldToScreenPoint(transform()->position()).z;
        // Adds the finger's movement instead of jumping to the finger, so the grip point is kept.
        // The depth turns pixels into world units at the object's own distance from the camera.
        transform()->SetPosition(transform()->position() + fingers[0]->GetWorldDelta(depth));
        ++dragFrames;
    }
};

// Sets up a tagged main camera ten units in front of a piece that follows the finger. The piece
// starts at the origin, which projects to the middle of the screen.
class ReplayTest : public EngineTest {
protected:
    ReplayTest() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        piece = GameObject::Create("Piece");
        follow = piece->AddComponent<FollowFinger>();
    }
    Vector2 ScreenOf(GameObject* o) {
        const Vector3 s = camera->WorldToScreenPoint(o->transform()->position());
        return {s.x, s.y};
    }
    Camera* camera;
    GameObject* piece;
    FollowFinger* follow;
};

TEST_F(ReplayTest, DragsAnObjectAcrossTheScreen) {
    ReplayPlayer player;
    ASSERT_TRUE(player.LoadText("replays/T.solve.json", R"({ "scene": "T", "events": [
        { "frame": 2, "type": "drag", "from": { "object": "Piece" }, "to": [400, 700], "frames": 10 } ] })"))
        << player.errors().front();
    // The finger goes down in frame 2, moves in frames 3 to 12 and lifts in frame 13. Frame 14
    // then runs without it, which is why no finger is left at the end.
    EXPECT_EQ(player.lastFrame(), 2 + 11 + 1);
    player.Attach(engine);
    player.Run(1 / 60.f);
    EXPECT_TRUE(player.finished());
    EXPECT_FALSE(player.failed());
    EXPECT_EQ(player.frame(), player.lastFrame() + 1);
    EXPECT_EQ(follow->dragFrames, 12);  // down, ten moves, and the lifting frame
    // The drag began at the piece's own screen position, so following every delta brings the piece
    // to the drag's target.
    const Vector2 at = ScreenOf(piece);
    EXPECT_NEAR(at.x, 400, 1e-2);
    EXPECT_NEAR(at.y, 700, 1e-2);
    EXPECT_TRUE(Input::Get().fingers().empty());
}

TEST_F(ReplayTest, TimesPauseResumeAndUnknownObjects) {
    ReplayPlayer player;
    // At 60 frames a second, 0.1 seconds is frame 6, so the tap falls inside the pause between
    // frames 3 and 8.
    ASSERT_TRUE(player.LoadText("replays/T.wrong.json", R"({ "events": [
        { "time": 0.1, "type": "tap", "at": { "object": "Nowhere" } },
        { "frame": 3, "type": "pause" },
        { "frame": 8, "type": "resume" },
        { "frame": 9, "type": "back" } ] })"));
    player.Attach(engine);
    bool backSeen = false;
    auto sub = Input::Get().backKey.Subscribe([&] { backSeen = true; });
    // The player counts its own frames on through the pause while Time stands still; otherwise the
    // resume at frame 8 would never come.
    for (int i = 0; i < 6; ++i) player.Step(1 / 60.f);
    EXPECT_TRUE(engine.paused());
    EXPECT_EQ(Time::frameCount(), 4);  // frames 0..3 ran; 4 and 5 were paused
    player.Run(1 / 60.f);
    EXPECT_FALSE(engine.paused());
    EXPECT_TRUE(backSeen);
    // The missing object marks the replay as failed but does not stop it: the back key at frame 9
    // still arrives.
    EXPECT_TRUE(player.failed());
    EXPECT_EQ(
        log.texts(LogLevel::Error),
        std::vector<std::string>{"Replay replays/T.wrong.json: /events/0/at: no object 'Nowhere'"});
}

TEST_F(ReplayTest, BrokenFilesNameFileAndPath) {
    struct Case {
        const char* text;
        std::string error;
    };
    const Case cases[] = {
        {"{", "r.json: /: not valid JSON"},
        {R"({ "events": [ { "frame": 1, "type": "jump" } ] })",
         "r.json: /events/0/type: unknown event type 'jump'"},
        {R"({ "events": [ { "type": "back" } ] })",
         "r.json: /events/0: an event needs exactly one of \"frame\" and \"time\""},
        {R"({ "events": [ { "frame": -2, "type": "back" } ] })",
         "r.json: /events/0/frame: expected a whole number of at least 0"},
        {R"({ "events": [ { "frame": 1, "type": "tap", "at": [1] } ] })",
         "r.json: /events/0/at: expected [x, y], found a list"},
        {R"({ "events": [ { "frame": 1, "type": "drag", "from": [0, 0], "to": { "thing": 1 } } ] })",
         "r.json: /events/0/to/thing: unknown key 'thing'"},
        {R"({ "events": [ { "frame": 1, "type": "twist", "at": [0, 0], "radius": 0 } ] })",
         "r.json: /events/0: radius and scale must be above 0"},
        {R"({ "evnts": [] })", "r.json: /evnts: unknown key 'evnts'"},
        {R"({ "events": [ { "frame": 1, "type": "tap", "at": { "ui": 7 } } ] })",
         "r.json: /events/0/at/ui: expected an object path"},
        {R"({ "events": [ { "frame": 1, "type": "text" } ] })",
         "r.json: /events/0: expected \"text\": the characters to type"},
        {R"({ "events": [ { "frame": 1, "type": "text", "text": "a", "submit": 1 } ] })",
         "r.json: /events/0/submit: expected true or false"},
        // Start frames must stay whole numbers the player can count to.
        {R"({ "events": [ { "time": 1e10, "type": "back" } ] })",
         "r.json: /events/0/time: time is beyond frame 100000000"},
        {R"({ "frameTime": 1e-30, "events": [ { "time": 1, "type": "back" } ] })",
         "r.json: /events/0/time: time is beyond frame 100000000"},
    };
    for (const Case& c : cases) {
        ReplayPlayer player;
        EXPECT_FALSE(player.LoadText("r.json", c.text)) << c.text;
        ASSERT_FALSE(player.errors().empty()) << c.text;
        // Only the start of the message is compared, so a row may leave out whatever detail
        // follows it.
        EXPECT_EQ(player.errors().front().substr(0, c.error.size()), c.error)
            << player.errors().front();
        EXPECT_TRUE(player.finished());  // nothing to play
    }
    ReplayPlayer missing;
    // An unreadable file is reported by its path, as the only error.
    EXPECT_FALSE(missing.LoadFile("/nonexistent/x.json"));
    EXPECT_EQ(missing.errors(), std::vector<std::string>{"/nonexistent/x.json: cannot be read"});
}

}  // namespace
}  // namespace pw
