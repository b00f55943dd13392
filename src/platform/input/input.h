#pragma once
// Touch input, gestures, the gyroscope, the back key and the pointer of one engine.
//
// Everything comes in through InputFeed (the desktop frontend, tests and replays all use
// it): events queued there are applied in the next FramePhase::Input, in the order given.
// Fingers then are what components read in the rest of the frame. In one Input phase:
//  1. fingers lifted in the previous frame go; the others keep their last position;
//  2. queued events apply (a down and an up in the same frame give a finger that is both
//     down and up: a tap of age 0);
//  3. over-UI flags, taps and swipes are worked out;
//  4. notifications: fingerDown, fingerUpdate (every finger of the frame, lifted ones too),
//     fingerUp, fingerTap, fingerSwipe, then gesture (all fingers, once per frame with at
//     least one); a finger going down first selects the Selectable under it (see
//     selectable.h) before fingerDown, a lifted finger deselects after fingerUp.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/events/notification.h"
#include "platform/input/finger.h"
#include "platform/input/ui_hit_tester.h"
#include "platform/math/math.h"
#include "platform/scene/engine.h"

namespace pw {

class Input;

// The one way in: queue what the hardware (or a script) did.
class InputFeed {
public:
    explicit InputFeed(Input& input) : input_(input) {}
    void FingerDown(int index, Vector2 screen);
    void FingerMove(int index, Vector2 screen);
    void FingerUp(int index);
    // The pointer without a touch (mouse hover on the desktop).
    void PointerMove(Vector2 screen);
    void BackKey();
    void SetGyroscopeSupported(bool supported);
    // The device's orientation as its gyroscope reports it.
    void SetAttitude(Quaternion attitude);

private:
    Input& input_;
};

struct Gyroscope {
    bool supported = false;
    bool enabled = false;
    float updateInterval = 0.0f;  // seconds
    // The last attitude reported while enabled (identity until then).
    Quaternion attitude = Quaternion::identity();
};

class Input final : public EngineService {
public:
    explicit Input(Engine& engine);
    ~Input() override;

    // The running engine's input (made on first use).
    static Input& Get();

    InputFeed& feed() { return feed_; }

    // Every finger of this frame, in the order they went down.
    const std::vector<Finger*>& fingers() const { return fingerPtrs_; }
    // The fingers that pass the usual checks: not started over the UI, not over the UI, and
    // exactly `requiredCount` of them when that is above 0 (otherwise none).
    std::vector<Finger*> GetFingers(bool ignoreStartedOverGui = true, bool ignoreIsOverGui = false,
                                    int requiredCount = 0) const;
    // A live finger by id, or nullptr once it is gone.
    Finger* FindFinger(uint64_t id) const;

    // Gestures over several fingers (of this frame, lifted ones included).
    static Vector2 ScreenCenter(const std::vector<Finger*>& fingers);
    static Vector2 LastScreenCenter(const std::vector<Finger*>& fingers);
    // Average screen and scaled movement of the fingers since the last frame.
    static Vector2 ScreenDelta(const std::vector<Finger*>& fingers);
    static Vector2 ScaledDelta(const std::vector<Finger*>& fingers);
    // Degrees the fingers turned about their centre since the last frame (counterclockwise
    // positive); 0 with fewer than two.
    static float TwistDegrees(const std::vector<Finger*>& fingers);
    // Ratio of the fingers' spread now to the last frame's (1 with fewer than two).
    static float PinchScale(const std::vector<Finger*>& fingers);

    // Device-density scaling: scaled delta = screen delta * this.
    static float ScalingFactor();
    static constexpr float kReferenceDpi = 200.0f;

    // A lift within this time and within swipeThreshold of the start is a tap.
    float tapThreshold = 0.2f;
    // A lift at least this far from the start (scaled pixels) within swipeMaxAge is a swipe.
    float swipeThreshold = 50.0f;
    float swipeMaxAge = 0.5f;
    // Further taps count up tapCount when within this time and distance of the last one.
    float multiTapTime = 0.4f;
    float multiTapDistance = 40.0f;

    // The engine's pointer: the first finger's position while one is down, else the last
    // pointer or finger position.
    Vector2 pointerPosition() const { return pointer_; }
    // The back key was pressed in this frame.
    bool backKeyDown() const { return backKeyDown_; }
    Gyroscope& gyro() { return gyro_; }
    // Switches the gyroscope on (when the device has one) at the given update interval for
    // as long as the token lives; it goes off in the input phase after the last token ends,
    // so a component that holds one turns it off by being destroyed.
    Subscription UseGyroscope(float updateInterval);
    // Some component holds the gyroscope on.
    bool gyroscopeInUse() const { return !gyroUsers_.empty(); }

    void SetUiHitTester(const UiHitTester* tester) { uiHitTester_ = tester; }
    bool IsOverUi(Vector2 screen) const;

    Notification<Finger*> fingerDown, fingerUpdate, fingerUp, fingerTap, fingerSwipe;
    Notification<const std::vector<Finger*>&> gesture;
    Notification<> backKey;

private:
    friend class InputFeed;
    struct Event {
        enum Kind { Down, Move, Up, Pointer, Back, GyroSupported, Attitude } kind;
        int index = 0;
        Vector2 at;
        bool flag = false;
        Quaternion q;
    };
    void Update();
    Finger* ByIndex(int index);
    void SelectUnder(Finger* f);

    Engine& engine_;
    InputFeed feed_;
    std::deque<Event> queue_;
    std::vector<std::unique_ptr<Finger>> fingers_;
    std::vector<Finger*> fingerPtrs_;
    uint64_t nextId_ = 0;
    Vector2 pointer_;
    bool backKeyDown_ = false;
    Gyroscope gyro_;
    Notification<> gyroUsers_;
    const UiHitTester* uiHitTester_ = nullptr;
    double lastTapTime_ = -1e9;
    Vector2 lastTapAt_;
    int lastTapCount_ = 0;
};

}  // namespace pw
