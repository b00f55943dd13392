/*
 * Works on a parsed replay without playing it: it places events on frames, groups them into
 * gestures and cuts the last gesture off. Start frames underlie all of this, since both the
 * replay's length and the order of gestures are computed from them. Gestures hold indices into the
 * replay's event list, and the cut uses these to decide which events to copy. The replay passed in
 * is left unchanged.
 */
#include "platform/input/replay_gestures.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace pw {

int ReplayEventStartFrame(const Replay& replay, const ReplayEvent& e) {
    if (e.frame >= 0) return e.frame;
    // Rounding up picks the first frame that starts at or after the time: with a frameTime of
    // 0.02, time 0.05 gives 2.5 and so frame 3. The small slack keeps a quotient such as 3.0000001
    // at frame 3 instead of 4.
    return static_cast<int>(std::ceil(e.time / replay.frameTime - 1e-6));
}

int ReplayLastFrame(const Replay& replay) {
    if (replay.end >= 0) return replay.end;
    int last = 0;
    for (const ReplayEvent& e : replay.events)
        last = std::max(last, ReplayEventStartFrame(replay, e) + e.span());
    return last + 1;
}

std::vector<ReplayGesture> ReplayGestures(const Replay& replay) {
    using T = ReplayEvent::Type;
    std::vector<size_t> order(replay.events.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return ReplayEventStartFrame(replay, replay.events[a]) <
               ReplayEventStartFrame(replay, replay.events[b]);
    });
    std::vector<ReplayGesture> gestures;
    // Holds indices rather than pointers because `gestures` may move its elements as it grows. A
    // second down replaces the finger's entry, while taps, drags and twists leave it alone.
    std::map<int, size_t> open;  // finger -> its gesture while the finger is down
    auto add = [&](ReplayGesture& g, size_t index) {
        const ReplayEvent& e = replay.events[index];
        const int start = ReplayEventStartFrame(replay, e);
        if (g.events.empty()) g.firstFrame = start;
        g.events.push_back(index);
        g.lastFrame = std::max(g.lastFrame, start + e.span());
    };
    for (size_t index : order) {
        const ReplayEvent& e = replay.events[index];
        if (e.type == T::Gyroscope || e.type == T::Pause || e.type == T::Resume) continue;
        const bool raw = e.type == T::Down || e.type == T::Move || e.type == T::Up;
        // A move or up whose finger has no open gesture starts one of its own below.
        auto it = raw && e.type != T::Down ? open.find(e.finger) : open.end();
        if (it != open.end()) {
            add(gestures[it->second], index);
        } else {
            gestures.emplace_back();
            add(gestures.back(), index);
            if (e.type == T::Down || e.type == T::Move) open[e.finger] = gestures.size() - 1;
        }
        if (e.type == T::Up) open.erase(e.finger);
    }
    std::stable_sort(
        gestures.begin(), gestures.end(),
        [](const ReplayGesture& a, const ReplayGesture& b) { return a.firstFrame < b.firstFrame; });
    return gestures;
}

std::optional<ReplayGesture> LastReplayGesture(const Replay& replay) {
    std::vector<ReplayGesture> gestures = ReplayGestures(replay);
    if (gestures.empty()) return std::nullopt;
    return gestures.back();
}

Replay WithoutLastGesture(const Replay& replay) {
    Replay out = replay;
    // Taken from the full replay, because without an explicit end the length depends on the events
    // about to be dropped.
    out.end = ReplayLastFrame(replay);
    std::optional<ReplayGesture> last = LastReplayGesture(replay);
    if (!last) return out;
    out.events.clear();
    for (size_t i = 0; i < replay.events.size(); ++i)
        if (std::find(last->events.begin(), last->events.end(), i) == last->events.end())
            out.events.push_back(replay.events[i]);
    return out;
}

}  // namespace pw
