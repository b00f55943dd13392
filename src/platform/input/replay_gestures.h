#pragma once
// A replay's gestures: what a player does in one go. A tap, drag, swipe, twist, back key,
// tilt or typed text is one gesture; a raw "down" starts one that its finger's "move"s and "up"
// end. Device facts ("gyroscope") and pausing the app are no gestures.
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/input/replay.h"

namespace pw {

struct ReplayGesture {
    std::vector<size_t> events;  // indices into Replay::events, in start order
    int firstFrame = 0;          // the frame its first event starts
    int lastFrame = 0;           // the frame its last input is fed
};

// The frame an event starts in ("time" placed by the replay's frameTime).
int ReplayEventStartFrame(const Replay& replay, const ReplayEvent& event);
// The replay's own last frame: "end" when given, else the frame after its last event ends.
int ReplayLastFrame(const Replay& replay);
// Every gesture, ordered by first frame (ties in file order).
std::vector<ReplayGesture> ReplayGestures(const Replay& replay);
// The gesture that starts last; nothing when the replay has none.
std::optional<ReplayGesture> LastReplayGesture(const Replay& replay);
// The replay without its last gesture. It keeps the full length ("end" is set to the
// original last frame), so that whatever the earlier gestures set going still shows.
Replay WithoutLastGesture(const Replay& replay);

}  // namespace pw
