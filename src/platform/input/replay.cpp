/*
 * Reads a JSON input script into a Replay, checking it as it goes. LoadReplay fetches the text of
 * a file and ParseReplay checks the top level, then hands each entry of "events" to the Parser.
 * Mistakes are appended to the caller's list and reading goes on where it can, so one pass can
 * report many of them. A Replay is returned even after errors, perhaps with events left out, so
 * the list is what tells whether the script was good. The frame time has to be read before the
 * events, because their time limit depends on it.
 */
#include "platform/input/replay.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/scene/data_node.h"

namespace pw {
namespace {

// The last frame a replay may name; a start frame must stay an int when computed.
constexpr int kMaxReplayFrame = 100000000;

// Checks single values and reports to the caller's error list, which it holds by reference and
// must not outlive. A helper that returns false has already added an error, so callers only need
// to note the failure.
struct Parser {
    std::string file;
    std::vector<std::string>& errors;
    void Error(const DataNode& n, const std::string& message) {
        errors.push_back(file + ": " + (n.path().empty() ? "/" : n.path()) + ": " + message);
    }
    // For values that are absent and have no path of their own: the caller names the enclosing
    // node instead.
    void Error(const std::string& path, const std::string& message) {
        errors.push_back(file + ": " + path + ": " + message);
    }

    bool Vec2(const DataNode& n, Vector2& out) {
        if (!n.isArray() || n.size() != 2 || !n.at(0).isNumber() || !n.at(1).isNumber()) {
            Error(n, "expected [x, y], found " + std::string(n.kindName()));
            return false;
        }
        out = {static_cast<float>(n.at(0).asFloat()), static_cast<float>(n.at(1).asFloat())};
        // Checked after narrowing, since a number as large as 1e300 does not fit a float and can
        // become infinite.
        if (!std::isfinite(out.x) || !std::isfinite(out.y)) {
            Error(n, "coordinates must be finite");
            return false;
        }
        return true;
    }

    // A point is either a plain [x, y] in screen pixels or an object naming a viewport position, a
    // scene object or a UI object. On failure `out` may be partly filled; Event then drops the
    // whole event.
    bool Point(const DataNode& parent, const char* key, ReplayPoint& out) {
        DataNode n = parent[key];
        if (!n.exists()) {
            Error(parent, std::string("missing \"") + key + "\"");
            return false;
        }
        out.jsonPath = n.path();
        if (n.isArray()) {
            out.kind = ReplayPoint::Kind::Screen;
            return Vec2(n, out.value);
        }
        if (!n.isObject()) {
            Error(n, "expected a point, found " + std::string(n.kindName()));
            return false;
        }
        // An unknown key is reported but does not fail the point, so the checks below still run on
        // it.
        for (const std::string& k : n.keys())
            if (k != "viewport" && k != "object" && k != "ui" && k != "offset")
                Error(n[k], "unknown key '" + k + "'");
        // Takes precedence when several kinds are given; "offset" is not read here, as it belongs
        // to the object and UI forms.
        if (n.has("viewport")) {
            out.kind = ReplayPoint::Kind::Viewport;
            return Vec2(n["viewport"], out.value);
        }
        // "object" is tried first and wins if "ui" is given too.
        for (const char* key : {"object", "ui"}) {
            if (!n.has(key)) continue;
            if (!n[key].isString() || n[key].asString().empty()) {
                Error(n[key], "expected an object path");
                return false;
            }
            // The first letter is enough to tell the two keys apart.
            out.kind = key[0] == 'u' ? ReplayPoint::Kind::Ui : ReplayPoint::Kind::Object;
            out.object = n[key].asString();
            if (n.has("offset")) return Vec2(n["offset"], out.offset);
            return true;
        }
        Error(n, "a point needs \"viewport\", \"object\" or \"ui\"");
        return false;
    }

    bool Int(const DataNode& n, int& out, int min) {
        // The range is tested before the cast below, so a larger number is refused and never cut
        // down to an int. On failure `out` keeps its value, which leaves a field's default in
        // place.
        if (n.kind() != DataNode::Kind::Integer || n.asInt() < min || n.asInt() > kMaxReplayFrame) {
            Error(n, "expected a whole number of at least " + std::to_string(min));
            return false;
        }
        out = static_cast<int>(n.asInt());
        return true;
    }

    bool Float(const DataNode& n, float& out) {
        if (!n.isNumber() || !std::isfinite(n.asFloat())) {
            Error(n, "expected a number");
            return false;
        }
        out = static_cast<float>(n.asFloat());
        return true;
    }

    // Reads one event and appends it to the replay only if its values are good. The checks are
    // joined with &=, which always runs its right side, so one bad field does not hide the next.
    // Without a known type nothing more is checked, as the type decides which fields are needed.
    void Event(const DataNode& n, Replay& r) {
        if (!n.isObject()) {
            Error(n, "expected an event object, found " + std::string(n.kindName()));
            return;
        }
        ReplayEvent e;
        e.jsonPath = n.path();
        static const std::pair<const char*, ReplayEvent::Type> kTypes[] = {
            {"down", ReplayEvent::Type::Down},
            {"move", ReplayEvent::Type::Move},
            {"up", ReplayEvent::Type::Up},
            {"tap", ReplayEvent::Type::Tap},
            {"drag", ReplayEvent::Type::Drag},
            {"swipe", ReplayEvent::Type::Swipe},
            {"twist", ReplayEvent::Type::Twist},
            {"back", ReplayEvent::Type::Back},
            {"gyroscope", ReplayEvent::Type::Gyroscope},
            {"tilt", ReplayEvent::Type::Tilt},
            {"pause", ReplayEvent::Type::Pause},
            {"resume", ReplayEvent::Type::Resume},
            {"text", ReplayEvent::Type::Text}};
        DataNode type = n["type"];
        if (!type.isString()) {
            Error(type.exists() ? type.path() : n.path(), "missing event \"type\"");
            return;
        }
        bool known = false;
        for (auto& [name, t] : kTypes)
            if (type.asString() == name) {
                e.type = t;
                known = true;
            }
        if (!known) {
            Error(type, "unknown event type '" + type.asString() + "'");
            return;
        }
        // One list for all event types: "radius" on a tap is accepted here and then not read.
        static const std::vector<std::string> kKeys = {
            "type",   "frame",   "time",  "finger", "at",        "from", "to",    "frames",
            "radius", "degrees", "scale", "euler",  "supported", "text", "submit"};
        for (const std::string& k : n.keys())
            if (std::find(kKeys.begin(), kKeys.end(), k) == kKeys.end())
                Error(n[k], "unknown key '" + k + "'");
        bool ok = true;
        // Equal answers mean both or neither were given, and both cases are wrong.
        if (n.has("frame") == n.has("time")) {
            Error(n, "an event needs exactly one of \"frame\" and \"time\"");
            ok = false;
        } else if (n.has("frame")) {
            ok &= Int(n["frame"], e.frame, 0);
        } else {
            float t = 0;
            ok &= Float(n["time"], t);
            if (ok && t < 0) {
                Error(n["time"], "time must not be negative");
                // Seconds are turned into frames here only to test the limit. At 0.02 s a frame,
                // 100000000 frames are 2000000 s, so any later time is refused. The event itself
                // keeps its time in seconds.
                ok = false;
            } else if (ok && static_cast<double>(t) / r.frameTime > kMaxReplayFrame) {
                Error(n["time"], "time is beyond frame " + std::to_string(kMaxReplayFrame));
                ok = false;
            }
            e.time = t;
        }
        if (n.has("finger")) ok &= Int(n["finger"], e.finger, 0);
        using T = ReplayEvent::Type;
        switch (e.type) {
            case T::Down:
            case T::Move:
            case T::Tap:
                ok &= Point(n, "at", e.at);
                break;
            case T::Drag:
            case T::Swipe:
                ok &= Point(n, "from", e.from);
                ok &= Point(n, "to", e.to);
                // The default goes in first, so it stands when "frames" is missing; a given value
                // must be at least 1.
                e.frames = e.type == T::Drag ? 30 : 6;
                if (n.has("frames")) ok &= Int(n["frames"], e.frames, 1);
                break;
            case T::Twist:
                ok &= Point(n, "at", e.at);
                e.frames = 20;
                if (n.has("frames")) ok &= Int(n["frames"], e.frames, 1);
                if (n.has("radius")) ok &= Float(n["radius"], e.radius);
                if (n.has("degrees")) ok &= Float(n["degrees"], e.degrees);
                if (n.has("scale")) ok &= Float(n["scale"], e.scale);
                // Tests the final values, whether read or default. The degrees are not limited, so
                // a twist may turn either way or only scale.
                if (e.radius <= 0 || e.scale <= 0) {
                    Error(n, "radius and scale must be above 0");
                    ok = false;
                }
                break;
            case T::Tilt: {
                DataNode eu = n["euler"];
                if (!eu.isArray() || eu.size() != 3) {
                    Error(eu.exists() ? eu.path() : n.path(), "expected \"euler\": [x, y, z]");
                    ok = false;
                    break;
                }
                // Goes through all three even after a bad one, so each wrong angle gets its own
                // message.
                for (int i = 0; i < 3; ++i) ok &= Float(eu.at(i), e.euler[i]);
                break;
            }
            case T::Gyroscope:
                if (!n["supported"].isBool()) {
                    Error(n, "expected \"supported\": true or false");
                    ok = false;
                } else {
                    e.supported = n["supported"].asBool();
                }
                break;
            case T::Text:
                if (!n["text"].isString()) {
                    Error(n["text"].exists() ? n["text"].path() : n.path(),
                          "expected \"text\": the characters to type");
                    ok = false;
                } else {
                    e.text = n["text"].asString();
                }
                // Optional, but a value of the wrong type still drops the event rather than
                // falling back to the default.
                if (n.has("submit")) {
                    if (n["submit"].isBool()) {
                        e.submit = n["submit"].asBool();
                    } else {
                        Error(n["submit"], "expected true or false");
                        ok = false;
                    }
                }
                break;
            // Up, back, pause and resume need nothing beyond their timing and finger.
            default:
                break;
        }
        // Events stay in file order and are not sorted by frame or time. One whose only mistake is
        // an unknown key is still added, with the error on the list.
        if (ok) r.events.push_back(std::move(e));
    }
};

}  // namespace

// A drag with the default 30 frames gives 31 and a swipe with its 6 gives 7, while a tap gives 1.
// Types that happen at a single moment give 0.
int ReplayEvent::span() const {
    switch (type) {
        case Type::Tap:
            return 1;
        case Type::Drag:
        case Type::Swipe:
        case Type::Twist:
            return frames + 1;
        default:
            return 0;
    }
}

// Stops early only when the text is not JSON, the root is not an object or "events" is not a list.
// The Replay returned then holds the file name and whatever was read before.
Replay ParseReplay(std::string_view file, std::string_view text, std::vector<std::string>& errors) {
    Replay r;
    r.file = std::string(file);
    Parser p{r.file, errors};
    std::string parseError;
    DataNode root = DataNode::Parse(text, &parseError);
    if (!root.exists()) {
        errors.push_back(r.file + ": /: not valid JSON: " + parseError);
        return r;
    }
    if (!root.isObject()) {
        p.Error(root, "expected an object, found " + std::string(root.kindName()));
        return r;
    }
    for (const std::string& k : root.keys())
        if (k != "scene" && k != "frameTime" && k != "end" && k != "events")
            p.Error(root[k], "unknown key '" + k + "'");
    if (root.has("scene")) {
        if (root["scene"].isString())
            r.scene = root["scene"].asString();
        else
            p.Error(root["scene"], "expected a scene name");
    }
    // Float stores the number before its sign is tested, so a zero or negative one has to be
    // replaced here: the events below divide by it.
    if (root.has("frameTime") && p.Float(root["frameTime"], r.frameTime) && r.frameTime <= 0) {
        p.Error(root["frameTime"], "frameTime must be above 0");
        r.frameTime = 1.0f / 60.0f;
    }
    if (root.has("end")) p.Int(root["end"], r.end, 0);
    DataNode events = root["events"];
    if (!events.isArray()) {
        p.Error(events.exists() ? events.path() : "/", "expected an \"events\" list");
        return r;
    }
    for (size_t i = 0; i < events.size(); ++i) p.Event(events.at(i), r);
    return r;
}

Replay LoadReplay(const std::string& path, std::vector<std::string>& errors) {
    // Binary mode passes the bytes on unchanged, with no line-ending conversion.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // The caller still gets a Replay that carries the path but has no events read into it.
        errors.push_back(path + ": cannot be read");
        Replay r;
        r.file = path;
        return r;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseReplay(path, text.str(), errors);
}

}  // namespace pw
