#pragma once
// Replay gestures for a family's moves: JSON event objects of the replay format
// (docs/replays.md) that tap or drag scene objects by their path from the scene root, and a
// script that spaces them out in frames and writes a whole replay file.
//
//   ReplayScript script;
//   for (const Move& m : result.moves) script.Drag(PiecePath(m), PlacePath(m));
//   WriteFile("replays/Lvl12.solve.json", script.ToJson("Lvl12"));
#include <string>

#include <vector>
#include "platform/serialization/json_text.h"

namespace pw::riddles {

// A point on an object: its path and an optional pixel offset from its projected centre.
struct ObjectPoint {
    std::string path;
    float dx = 0, dy = 0;
};

// {"frame": F, "type": "tap", "at": {"object": P}}
std::string TapEvent(int frame, const ObjectPoint& at);
// {"frame": F, "type": "drag", "from": ..., "to": ..., "frames": N}
std::string DragEvent(int frame, const ObjectPoint& from, const ObjectPoint& to, int frames = 30);

// Gestures one after another, each starting `gap` frames after the previous one ended, so
// that snaps and tweens have settled before the next touch.
class ReplayScript {
public:
    explicit ReplayScript(int firstFrame = 10, int gap = 30) : frame_(firstFrame), gap_(gap) {}

    void Tap(const ObjectPoint& at);
    void Drag(const ObjectPoint& from, const ObjectPoint& to, int frames = 30);
    // Leaves `frames` more frames before the next gesture (an animation to wait for).
    void Wait(int frames) { frame_ += frames; }

    const std::vector<std::string>& events() const { return events_; }
    // The frame the next gesture would start in.
    int frame() const { return frame_; }
    // The whole replay file: the scene, the events, and an end `tail` frames after the last
    // gesture so that the solved event has time to reach the level flow.
    std::string ToJson(const std::string& scene, int tail = 60) const;

private:
    int frame_;
    int gap_;
    std::vector<std::string> events_;
};

}  // namespace pw::riddles
