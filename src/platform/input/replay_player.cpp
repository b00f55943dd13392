/*
 * Turns a loaded replay into calls on the input feed, the keyboard and the engine, one replay
 * frame at a time. Loading sorts the events by start frame; RunFrame then starts those that are
 * due and plays one step of each running event until it reports that it is over. Normally the hook
 * added by Attach triggers RunFrame inside the engine's Input phase, while Step calls it directly
 * when the engine is paused. Player and hook work on the same state, which only the player keeps
 * alive. Load and attach before stepping.
 */
#include "platform/input/replay_player.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/input/replay_gestures.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"
#include "platform/ui/on_screen_keyboard.h"
#include "platform/ui/rect_transform.h"

namespace pw {

struct ReplayPlayer::State {
    Replay replay;
    std::vector<std::string> errors;
    bool loaded = false;
    Engine* engine = nullptr;
    int frame = 0;
    double elapsed = 0;  // replay time at the start of `frame`
    size_t next = 0;     // first event not yet started (events in start order)
    struct Active {
        // Points into replay.events, so that list must stay as it is while an event is active.
        const ReplayEvent* event;
        // The frame the event really began in, which can be later than the one it asks for.
        // Offsets are counted from here, so each event sees offset 0 first and its down is not
        // skipped.
        int start;
        bool ok = true;
        Vector2 from, to, at;
    };
    std::vector<Active> active;
    std::vector<size_t> order;  // events sorted by start
    bool failed = false;

    int StartFrame(const ReplayEvent& e) const { return ReplayEventStartFrame(replay, e); }

    // Timed events are checked against the summed lengths of the frames actually run, not against
    // frameTime, which goes into the sort order and the last frame instead. The slack absorbs
    // rounding in that sum, so time 0.5 still starts in a frame whose elapsed time came out as
    // 0.4999995.
    bool Due(const ReplayEvent& e) const {
        if (e.frame >= 0) return e.frame <= frame;
        return e.time <= elapsed + 1e-6;
    }

    bool Resolve(const ReplayPoint& p, Vector2& out) {
        switch (p.kind) {
            case ReplayPoint::Kind::Screen:
                out = p.value;
                return true;
            case ReplayPoint::Kind::Viewport:
                // Viewport [0.5, 0.25] on a 540 by 960 screen becomes pixel (270, 240). The offset
                // is added only for objects and interface elements.
                out = {p.value.x * Screen::width(), p.value.y * Screen::height()};
                return true;
            case ReplayPoint::Kind::Object: {
                GameObject* o = FindObject(p.object);
                if (!o) {
                    Fail(p.jsonPath, "no object '" + p.object + "'");
                    return false;
                }
                Camera* cam = Camera::main();
                if (!cam) {
                    Fail(p.jsonPath, "no main camera to project '" + p.object + "'");
                    return false;
                }
                const Vector3 s = cam->WorldToScreenPoint(o->transform()->position());
                // The check must come before x and y are used: a point with no positive depth has
                // no meaningful place on screen.
                if (s.z <= 0) {
                    Fail(p.jsonPath, "'" + p.object + "' is behind the camera");
                    return false;
                }
                out = Vector2{s.x, s.y} + p.offset;
                return true;
            }
            case ReplayPoint::Kind::Ui: {
                GameObject* o = FindObject(p.object);
                if (!o) {
                    Fail(p.jsonPath, "no object '" + p.object + "'");
                    return false;
                }
                const RectTransform* rt = o->GetComponent<RectTransform>();
                if (!rt) {
                    Fail(p.jsonPath, "'" + p.object + "' is not an interface element");
                    return false;
                }
                if (!o->activeInHierarchy()) {
                    Fail(p.jsonPath, "'" + p.object + "' is not active");
                    return false;
                }
                Vector2 screen;
                if (!rt->LocalToScreenPoint(rt->rect().center(), screen)) {
                    Fail(p.jsonPath, "'" + p.object + "' cannot be seen by the main camera");
                    return false;
                }
                out = screen + p.offset;
                return true;
            }
        }
        return false;
    }

    // By path in the active scene, then in the other loaded ones (objects kept across
    // loads too), then by name.
    GameObject* FindObject(const std::string& path) const {
        if (Scene* s = engine->activeScene())
            if (GameObject* o = s->FindByPath(path)) return o;
        for (Scene* s : engine->loadedScenes())
            if (GameObject* o = s ? s->FindByPath(path) : nullptr) return o;
        return GameObject::Find(path);
    }

    // Types into the open keyboard; false (logged) when no text field has it.
    void TypeText(const ReplayEvent& e) {
        OnScreenKeyboard& kb = OnScreenKeyboard::Get();
        if (!kb.active()) {
            Fail(e.jsonPath, "no text field has the keyboard to type '" + e.text + "'");
            return;
        }
        kb.Type(e.text);
        if (e.submit) kb.Submit();
    }

    // Marks the whole run as failed but does not stop it: later events and the frame count go on.
    void Fail(const std::string& path, const std::string& message) {
        Log::Error("Replay " + replay.file + ": " + path + ": " + message);
        failed = true;
    }

    // The point at `radius` from c, with 0 degrees to the right and positive angles
    // counterclockwise, as y points up. Around (270, 480) with radius 100, 90 degrees gives (270,
    // 580).
    static Vector2 Around(Vector2 c, float radius, float degrees) {
        const float a = degrees * Mathf::Deg2Rad;
        return {c.x + radius * std::cos(a), c.y + radius * std::sin(a)};
    }

    // Feeds what the active event does at offset k of its run; true when it is over.
    bool Play(Active& a, int k, InputFeed& feed) {
        const ReplayEvent& e = *a.event;
        using T = ReplayEvent::Type;
        switch (e.type) {
            case T::Down:
                if (Resolve(e.at, a.at)) feed.FingerDown(e.finger, a.at);
                return true;
            case T::Move:
                if (Resolve(e.at, a.at)) feed.FingerMove(e.finger, a.at);
                return true;
            case T::Up:
                feed.FingerUp(e.finger);
                return true;
            case T::Tap:
                if (k == 0) {
                    a.ok = Resolve(e.at, a.at);
                    if (a.ok) feed.FingerDown(e.finger, a.at);
                    // A failed point ends the tap at once, so no up is fed for a finger that never
                    // went down. Drags and twists do the same.
                    return !a.ok;
                }
                feed.FingerUp(e.finger);
                return true;
            case T::Drag:
            case T::Swipe:
                if (k == 0) {
                    // Both ends are fixed in the first frame, so a drag does not follow an object
                    // that moves later. If either fails, no touch begins.
                    a.ok = Resolve(e.from, a.from) && Resolve(e.to, a.to);
                    if (a.ok) feed.FingerDown(e.finger, a.from);
                    return !a.ok;
                }
                // A swipe from x 100 to 400 over 6 frames moves 50 pixels a frame: 150 at offset
                // 1, 400 at offset 6, and the finger lifts at offset 7. With 0 frames it lifts at
                // offset 1 and the division is not reached.
                if (k <= e.frames) {
                    const float t = static_cast<float>(k) / static_cast<float>(e.frames);
                    feed.FingerMove(e.finger, a.from + (a.to - a.from) * t);
                    return false;
                }
                feed.FingerUp(e.finger);
                return true;
            case T::Twist: {
                if (k == 0) {
                    a.ok = Resolve(e.at, a.at);
                    if (!a.ok) return true;
                }
                if (k > e.frames) {
                    feed.FingerUp(e.finger);
                    feed.FingerUp(e.finger + 1);
                    return true;
                }
                // Also computed at offset 0, so e.frames must not be zero here. With radius 100,
                // 90 degrees, scale 1.5 and 20 frames, offset 10 gives t 0.5, angle 45 and r 125;
                // offset 20 ends at 90 degrees and 150.
                const float t = static_cast<float>(k) / static_cast<float>(e.frames);
                const float angle = e.degrees * t;
                const float r = e.radius * (1 + (e.scale - 1) * t);
                if (k == 0) {
                    feed.FingerDown(e.finger, Around(a.at, r, angle));
                    feed.FingerDown(e.finger + 1, Around(a.at, r, angle + 180));
                } else {
                    feed.FingerMove(e.finger, Around(a.at, r, angle));
                    feed.FingerMove(e.finger + 1, Around(a.at, r, angle + 180));
                }
                return false;
            }
            case T::Back:
                feed.BackKey();
                return true;
            case T::Gyroscope:
                feed.SetGyroscopeSupported(e.supported);
                return true;
            case T::Tilt:
                feed.SetAttitude(Quaternion::Euler(e.euler));
                return true;
            case T::Pause:
                engine->SetPaused(true);
                return true;
            case T::Resume:
                engine->SetPaused(false);
                return true;
            case T::Text:
                TypeText(e);
                return true;
        }
        return true;
    }

    // One replay frame: start what is due, play what runs, count the frame.
    void RunFrame(float dt) {
        InputFeed& feed = Input::Get().feed();
        // Stops at the first event that is not due, so no event starts ahead of one sorted before
        // it.
        while (next < order.size() && Due(replay.events[order[next]])) {
            active.push_back({&replay.events[order[next]], frame});
            ++next;
        }
        // Events started just above play their offset 0 in this same frame. Erasing shifts the
        // next event into slot i, which is why i then stays put, and it keeps the rest in start
        // order.
        for (size_t i = 0; i < active.size();) {
            if (Play(active[i], frame - active[i].start, feed))
                active.erase(active.begin() + i);
            else
                ++i;
        }
        ++frame;
        elapsed += dt;
    }
};

ReplayPlayer::ReplayPlayer() : state_(std::make_shared<State>()) {}
ReplayPlayer::~ReplayPlayer() = default;

bool ReplayPlayer::LoadFile(const std::string& path) {
    state_->errors.clear();
    state_->replay = LoadReplay(path, state_->errors);
    return Prepare();
}

bool ReplayPlayer::LoadText(std::string_view file, std::string_view text) {
    state_->errors.clear();
    state_->replay = ParseReplay(file, text, state_->errors);
    return Prepare();
}

bool ReplayPlayer::Prepare() {
    State& s = *state_;
    s.loaded = s.errors.empty();
    s.order.clear();
    for (size_t i = 0; i < s.replay.events.size(); ++i) s.order.push_back(i);
    // Stable, so events that share a start frame play in file order, such as an up followed by a
    // down of the same finger.
    std::stable_sort(s.order.begin(), s.order.end(), [&](size_t a, size_t b) {
        return s.StartFrame(s.replay.events[a]) < s.StartFrame(s.replay.events[b]);
    });
    return s.loaded;
}

const std::vector<std::string>& ReplayPlayer::errors() const {
    return state_->errors;
}
const Replay& ReplayPlayer::replay() const {
    return state_->replay;
}

// Call this once per player: every call adds a hook, and each hook would run its own replay frame.
// The engine is kept as a plain pointer and must outlive further stepping.
void ReplayPlayer::Attach(Engine& engine) {
    state_->engine = &engine;
    // The weak pointer lets the hook stay in the engine after the player is destroyed; it then
    // finds no state and does nothing.
    std::weak_ptr<State> weak = state_;
    // Before the input reads its feed in the same phase.
    engine.AddFrameHook(FramePhase::Input, hook_order::kReplay, [weak] {
        auto s = weak.lock();
        // Unscaled time keeps timed events in place when the game slows or stops its time scale.
        if (s && s->loaded && s->engine) s->RunFrame(Time::unscaledDeltaTime());
    });
}

void ReplayPlayer::Step(float dt) {
    State& s = *state_;
    if (!s.engine) return;
    // The hook does not run while paused, so the replay frame is run here, otherwise a resume
    // event would never be reached. The frame that plays the resume returns without an engine
    // step, so it is counted once; the engine runs again from the next Step.
    if (s.engine->paused()) {
        if (s.loaded) s.RunFrame(dt);
        return;
    }
    s.engine->Step(dt);
}

void ReplayPlayer::Run(float dt, int maxFrames) {
    for (int i = 0; i < maxFrames && !finished(); ++i) {
        Step(dt);
        // Checked after the step, so the frame that asks to quit is still completed.
        if (state_->engine && state_->engine->quitRequested()) break;
    }
}

bool ReplayPlayer::DropLastGesture() {
    if (!LastReplayGesture(state_->replay)) return false;
    state_->replay = WithoutLastGesture(state_->replay);
    // The indices in `order` refer to the old event list and must be rebuilt. Errors are kept, so
    // a replay that failed to load stays unloaded.
    Prepare();
    return true;
}

int ReplayPlayer::frame() const {
    return state_->frame;
}

int ReplayPlayer::lastFrame() const {
    return ReplayLastFrame(state_->replay);
}

bool ReplayPlayer::finished() const {
    const State& s = *state_;
    // `frame` is the next frame to run, so the last one is over only when `frame` has passed it.
    // An early end does not cut events off: with end 100 and a tap at 120, the run goes on through
    // the up at 121. A replay that is not loaded counts as finished, which ends Run at once.
    return !s.loaded || (s.next >= s.order.size() && s.active.empty() && s.frame > lastFrame());
}

bool ReplayPlayer::failed() const {
    return state_->failed || !state_->loaded;
}

}  // namespace pw
