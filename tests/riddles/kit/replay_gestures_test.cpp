// Replay gestures written by the kit are what the replay player reads, and they play a
// shipped level to its end.
#include "riddles/kit/replay_gestures.h"

#include <gtest/gtest.h>

#include "levels/level_completion.h"
#include "platform/input/replay_player.h"
#include "support/shipped_game.h"

namespace pw::riddles {
namespace {

// Checks ReplayScript against its reader: gestures written as JSON are loaded by ReplayPlayer and
// compared field by field, then a second script is played on a real level. The script keeps a
// running frame, so each gesture's start depends on the lengths and waits before it.
TEST(ReplayGestures, ScriptReadsBackAsTheSameGestures) {
    ReplayScript script(5, 10);
    // Quotes and a backslash in the name have to be escaped in the JSON and come back unchanged.
    script.Tap({"Odd \"name\"\\path"});
    script.Wait(7);
    script.Drag({"Key", 0, 12.5f}, {"Lock"}, 20);
    ReplayPlayer player;
    ASSERT_TRUE(player.LoadText("gen.json", script.ToJson("Lvl3", 40)))
        << ::testing::PrintToString(player.errors());
    const Replay& r = player.replay();
    EXPECT_EQ(r.scene, "Lvl3");
    ASSERT_EQ(r.events.size(), 2u);
    EXPECT_EQ(r.events[0].type, ReplayEvent::Type::Tap);
    EXPECT_EQ(r.events[0].frame, 5);
    EXPECT_EQ(r.events[0].at.object, "Odd \"name\"\\path");
    EXPECT_EQ(r.events[1].type, ReplayEvent::Type::Drag);
    // The start at 5, the tap's 2 frames, the gap of 10 and the wait of 7 put the drag at frame
    // 24.
    EXPECT_EQ(r.events[1].frame, 5 + 2 + 10 + 7);
    EXPECT_EQ(r.events[1].from.kind, ReplayPoint::Kind::Object);
    EXPECT_EQ(r.events[1].from.offset.y, 12.5f);
    EXPECT_EQ(r.events[1].to.object, "Lock");
    EXPECT_EQ(r.events[1].frames, 20);
    // The drag lifts in frame 24 + 21; the end leaves 40 frames after that.
    EXPECT_EQ(player.lastFrame(), 24 + 20 + 1 + 40);
}

class ReplayGesturesOnShippedLevel : public ShippedGameTest {};

TEST_F(ReplayGesturesOnShippedLevel, DragsSolveTheColouredPads) {
    ReplayScript script;
    for (const char* colour : {"Red", "Green", "Blue"})
        script.Drag({std::string("Blocks/") + colour}, {std::string("Riddle/Pad") + colour});
    int completions = 0;
    // Subscribed before the scene loads, so no completion is missed and a second one would show.
    Subscription counting = LevelCompletedNotification().Subscribe([&] { ++completions; });
    engine.sceneManager().LoadScene("Lvl3");
    ReplayPlayer player;
    ASSERT_TRUE(player.LoadText("Lvl3.gen.json", script.ToJson("Lvl3")));
    player.Attach(engine);
    player.Run(1 / 60.f, 2000);
    EXPECT_TRUE(player.finished());
    EXPECT_FALSE(player.failed());
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace pw::riddles
