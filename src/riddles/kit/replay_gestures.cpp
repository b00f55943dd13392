/*
 * Each gesture becomes finished JSON text as soon as it is added, stamped with the frame the
 * script has reached. Tap and Drag then move that frame on by the gesture's length plus the gap,
 * and ToJson joins the stored events in order and works the end frame back from it.
 */
#include "riddles/kit/replay_gestures.h"

#include "platform/serialization/json_text.h"

#include <algorithm>
#include <cstdio>

namespace pw::riddles {
namespace {

std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

std::string Point(const ObjectPoint& p) {
    std::string s = "{\"object\": " + JsonString(p.path);
    if (p.dx != 0 || p.dy != 0) s += ", \"offset\": [" + Number(p.dx) + ", " + Number(p.dy) + "]";
    return s + "}";
}

}  // namespace

std::string TapEvent(int frame, const ObjectPoint& at) {
    return "{\"frame\": " + std::to_string(frame) + ", \"type\": \"tap\", \"at\": " + Point(at) +
           "}";
}

std::string DragEvent(int frame, const ObjectPoint& from, const ObjectPoint& to, int frames) {
    return "{\"frame\": " + std::to_string(frame) +
           ", \"type\": \"drag\", \"from\": " + Point(from) + ", \"to\": " + Point(to) +
           ", \"frames\": " + std::to_string(frames) + "}";
}

void ReplayScript::Tap(const ObjectPoint& at) {
    events_.push_back(TapEvent(frame_, at));
    frame_ += 2 + gap_;  // down, then up in the next frame
}

void ReplayScript::Drag(const ObjectPoint& from, const ObjectPoint& to, int frames) {
    events_.push_back(DragEvent(frame_, from, to, frames));
    // With the default start and gap, a tap at frame 10 puts the next gesture at 42, and a
    // 30-frame drag there puts the one after at 104.
    frame_ += frames + 2 + gap_;  // the lift comes in the frame after the last move
}

std::string ReplayScript::ToJson(const std::string& scene, int tail) const {
    std::string out = "{ \"scene\": " + JsonString(scene) + ",\n  \"events\": [";
    for (size_t i = 0; i < events_.size(); ++i)
        out += std::string(i ? ",\n" : "\n") + "    " + events_[i];
    // Taking off the gap and one more frame gives the lift: a single tap at 10 leaves frame_ at
    // 42, so 11. An empty default script would go negative and is held at 0.
    const int lastGestureFrame = std::max(frame_ - gap_ - 1, 0);
    out += " ],\n  \"end\": " + std::to_string(lastGestureFrame + tail) + " }\n";
    return out;
}

}  // namespace pw::riddles
