/*
 * Checks how a replay's events are grouped into gestures and how the last one is found and
 * removed. Text is parsed into a Replay first, so file order, frame numbers and times all take
 * part. A gesture may cover several events that are not neighbours in the file, and the one that
 * starts last counts as the last.
 */
#include "platform/input/replay_gestures.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

// Wraps the events in a whole replay text. Anything in extra goes before the events key, so it
// must bring its own trailing comma.
Replay Parse(const std::string& events, const std::string& extra = "") {
    std::vector<std::string> errors;
    Replay r = ParseReplay("t.json", "{ " + extra + "\"events\": [" + events + "] }", errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    return r;
}

// Which events (by file index) make up the replay's last gesture, and where it lies.
TEST(ReplayGestures, TheLastGestureIsTheOneThatStartsLast) {
    struct Case {
        const char* name;
        std::string events;
        std::vector<size_t> last;
        int first, end;
    };
    const std::string down = R"({"frame": 10, "type": "down", "at": [1, 1]},)";
    // The end frame includes the lift: a tap at 11 ends at 12, and a drag from 3 over 4 frames
    // ends at 3 + 4 + 1 = 8. A time of 1.0 becomes frame 60.
    const Case cases[] = {
        {"a finger's down, moves and up are one gesture",
         R"({"frame": 2, "type": "tap", "at": [5, 5]},)" + down +
             R"({"frame": 12, "type": "move", "at": [2, 2]}, {"frame": 14, "type": "up"})",
         {1, 2, 3},
         10,
         14},
        {"another finger's tap inside the press is its own, later gesture",
         down + R"({"frame": 11, "type": "tap", "finger": 1, "at": [5, 5]},
                   {"frame": 20, "type": "up"})",
         {1},
         11,
         12},
        {"pausing and device facts are no gestures",
         R"({"frame": 3, "type": "drag", "from": [0, 0], "to": [9, 9], "frames": 4},
            {"frame": 30, "type": "gyroscope", "supported": false},
            {"frame": 31, "type": "pause"}, {"frame": 40, "type": "resume"})",
         {0},
         3,
         8},
        {"time events are placed by the frame time, out of file order",
         R"({"time": 1.0, "type": "back"}, {"frame": 20, "type": "tilt", "euler": [1, 0, 0]})",
         {0},
         60,
         60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<ReplayGesture> last = LastReplayGesture(Parse(c.events));
        ASSERT_TRUE(last);
        EXPECT_EQ(last->events, c.last);
        EXPECT_EQ(last->firstFrame, c.first);
        EXPECT_EQ(last->lastFrame, c.end);
    }
    // With no gesture at all the result is empty.
    EXPECT_FALSE(LastReplayGesture(Parse(R"({"frame": 1, "type": "pause"})")));
}

TEST(ReplayGestures, DroppingTheLastGestureKeepsTheRestAndTheLength) {
    Replay r = Parse(R"({"frame": 5, "type": "tap", "at": [1, 1]},
                        {"frame": 9, "type": "down", "at": [2, 2]},
                        {"frame": 30, "type": "pause"},
                        {"frame": 12, "type": "up"})");
    ASSERT_EQ(ReplayLastFrame(r), 31);
    // The down at 9 and the up at 12 go together, although the pause stands between them in the
    // file. The pause at 30 stays and keeps the last frame at 31.
    Replay shorter = WithoutLastGesture(r);
    ASSERT_EQ(shorter.events.size(), 2u);
    EXPECT_EQ(shorter.events[0].type, ReplayEvent::Type::Tap);
    EXPECT_EQ(shorter.events[1].type, ReplayEvent::Type::Pause);
    EXPECT_EQ(ReplayLastFrame(shorter), 31);
    // An explicit end stays as it was.
    EXPECT_EQ(WithoutLastGesture(Parse(R"({"frame": 5, "type": "back"})", "\"end\": 90, ")).end,
              90);
}

}  // namespace
}  // namespace pw
