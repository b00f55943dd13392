#pragma once
// Recorded input: a JSON file of input events at frame numbers or times.
//
//   { "scene": "Lvl12",            optional: the scene the replay is meant for
//     "frameTime": 0.0166667,      optional: seconds per frame for "time" (default 1/60)
//     "end": 400,                  optional: the replay's last frame (default: the frame
//                                  after its last event ends)
//     "events": [
//       { "frame": 10, "type": "down", "finger": 0, "at": [270, 480] },
//       { "frame": 11, "type": "move", "finger": 0, "at": { "object": "Pieces/Cube" } },
//       { "time": 0.5, "type": "up", "finger": 0 },
//       { "frame": 20, "type": "tap", "at": { "viewport": [0.5, 0.25] } },
//       { "frame": 30, "type": "drag", "from": { "object": "Key" },
//         "to": { "object": "Lock", "offset": [0, 10] }, "frames": 30 },
//       { "frame": 70, "type": "swipe", "from": [100, 400], "to": [400, 400], "frames": 6 },
//       { "frame": 90, "type": "twist", "at": [270, 480], "radius": 100, "degrees": 90,
//         "scale": 1.5, "frames": 20 },
//       { "frame": 120, "type": "back" },
//       { "frame": 130, "type": "gyroscope", "supported": true },
//       { "frame": 131, "type": "tilt", "euler": [10, 0, 0] },
//       { "frame": 140, "type": "pause" }, { "frame": 200, "type": "resume" },
//       { "frame": 210, "type": "tap", "at": { "ui": "Keypad/Canvas/Key7" } },
//       { "frame": 220, "type": "text", "text": "1234", "submit": true } ] }
//
// Each event has "frame" (0 = the first frame the player runs) or "time" (seconds of
// replay time; the event runs in the first frame that starts at or after it). "finger"
// defaults to 0. Points are screen pixels [x, y] (bottom left origin), {"viewport": [x, y]}
// or {"object": path from the scene root, or a name} with an optional pixel "offset": the
// object's position projected by the main camera in the frame the point is needed; or
// {"ui": path or name} with an optional "offset": the centre of an interface element's
// rectangle on screen (world-space canvases seen through the main camera).
// Compound events unfold over frames: a tap goes down at its frame and up at the next; a
// drag or swipe ("frames" moving frames, default 30 for drags and 6 for swipes) goes down
// at "from", moves evenly to "to" over its frames and lifts in the frame after; a twist
// puts fingers "finger" and "finger" + 1 on opposite sides of "at" at "radius" pixels
// (default 100), turns them by "degrees" counterclockwise and scales their spread by
// "scale" (default 1) over "frames" (default 20), then lifts both. "tilt" reports a device
// attitude from Euler angles; "gyroscope" says whether the device has one; "pause" and
// "resume" pause the app (the player keeps counting frames while paused). "text" types its
// "text" into the text field that has the keyboard, and with "submit": true then presses
// the keyboard's done key.
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/math.h"

namespace pw {

struct ReplayPoint {
    enum class Kind { Screen, Viewport, Object, Ui } kind = Kind::Screen;
    Vector2 value;       // screen or viewport
    std::string object;  // path or name (objects and interface elements)
    Vector2 offset;      // pixels, added to an object's projection
    std::string jsonPath;
};

struct ReplayEvent {
    enum class Type {
        Down,
        Move,
        Up,
        Tap,
        Drag,
        Swipe,
        Twist,
        Back,
        Gyroscope,
        Tilt,
        Pause,
        Resume,
        Text
    };
    Type type = Type::Down;
    int frame = -1;    // when given
    double time = -1;  // when given instead
    int finger = 0;
    ReplayPoint at, from, to;
    int frames = 0;
    float radius = 100, degrees = 0, scale = 1;
    Vector3 euler;
    bool supported = true;
    std::string text;  // typed
    bool submit = false;
    std::string jsonPath;  // "/events/3", for messages
    // Frames from its first to its last (0 for one-frame events).
    int span() const;
};

struct Replay {
    std::string file;
    std::string scene;
    float frameTime = 1.0f / 60.0f;
    int end = -1;
    std::vector<ReplayEvent> events;
};

// Parses a replay; every problem is one "file: /json/path: message" line in `errors`
// (then the result must not be played).
Replay ParseReplay(std::string_view file, std::string_view text, std::vector<std::string>& errors);
// Reads and parses a replay file.
Replay LoadReplay(const std::string& path, std::vector<std::string>& errors);

}  // namespace pw
