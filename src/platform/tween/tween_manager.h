#pragma once
// The tween manager: every running tween of the engine, stepped once per frame in the
// tween phase of the frame order. Tweens live in stable slots reused after they end, so
// stepping and creating allocate nothing in the steady state.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/events/notification.h"
#include "platform/scene/engine.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_driver.h"
#include "platform/tween/tween_types.h"

namespace pw {

class TweenManager;

inline constexpr size_t kTweenInlineDriver = 128;

// The parts of a tween that stepping reads only when they are set.
struct TweenCold {
    ObjectTable::Id target;
    TweenId id;
    std::function<void()> onStart, onUpdate, onComplete, onStepComplete;
    std::function<void(int)> onWaypoint;
};

// One tween's state. Lives in a stable slot; the driver is built in place when it fits.
struct alignas(64) TweenSlot {
    // Callbacks set, so that stepping reads the cold part of the slot only when needed.
    enum : uint8_t { kOnStart = 1, kOnUpdate = 2, kOnComplete = 4, kOnStep = 8, kOnWaypoint = 16 };

    // Hot: read by every step.
    uint32_t generation = 1;
    bool alive = false;
    bool started = false;
    bool complete = false;
    bool paused = false;
    bool relative = false;
    bool snapping = false;
    bool autoKill = true;
    bool ignoreTimeScale = false;
    bool heapDriver = false;
    bool pollTarget = false;  // the driver's target has no destroy notification
    bool hasTarget = false;
    uint8_t callbacks = 0;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    int completedLoops = 0;
    int lastWaypoint = -1;
    float delay = 0;
    float duration = 0;
    double elapsed = 0;
    TweenDriver* driver = nullptr;
    TweenCold* cold = nullptr;
    alignas(16) unsigned char storage[kTweenInlineDriver];

    void DestroyDriver() {
        if (!driver) return;
        if (heapDriver)
            delete driver;
        else
            driver->~TweenDriver();
        driver = nullptr;
    }
};

// A weak handle to one tween, with the settings that chain after creation:
//   Tweens::Move(t, {0, 1, 0}, 0.5f).SetDelay(0.2f).SetEase(Ease::OutBack).OnComplete(fn);
// Answers "not active" once the tween has ended or been killed. Valid only while the
// engine that made it lives.
class Tween {
public:
    Tween() = default;

    // Still known to the manager (running, waiting for its delay, or complete but kept).
    bool IsActive() const;
    // Running or waiting for its delay, and not paused.
    bool IsPlaying() const;
    // Reached its end (only observable with SetAutoKill(false)).
    bool IsComplete() const;

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // loops < 0 loops forever; 0 and 1 both mean one run.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value counts from the value at the start.
    Tween& SetRelative(bool relative = true);
    // Values rounded to whole units.
    Tween& SetSnapping(bool snap = true);
    Tween& SetId(TweenId id);
    // The object the tween belongs to: it is dropped when that object is destroyed.
    Tween& SetTarget(const Object* target);
    // With false the tween stays (complete, not playing) until killed.
    Tween& SetAutoKill(bool autoKill);
    // Runs on unscaled time.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    // After every loop, the last one included.
    Tween& OnStepComplete(std::function<void()> fn);
    // Paths: the index of each waypoint as it is reached (1 is the first given waypoint).
    Tween& OnWaypointChange(std::function<void(int)> fn);

    // Ends the tween; with `complete` it first jumps to its end and completes.
    void Kill(bool complete = false);
    // Jumps to the end and completes (start callback first if the delay was running).
    void Complete();
    void Pause();
    void Play();

    float delay() const;
    float duration() const;
    // Seconds since creation, delay included.
    float elapsed() const;
    int completedLoops() const;

    bool operator==(const Tween& o) const = default;

private:
    friend class TweenManager;
    Tween(TweenManager* m, uint32_t index, uint32_t generation)
        : manager_(m), index_(index), generation_(generation) {}
    TweenSlot* slot() const;
    TweenManager* manager_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

class TweenManager final : public EngineService {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager() override;

    // The manager of the current engine.
    static TweenManager& Get();

    // A new tween of `duration` seconds driving a D made from args.
    template <class D, class... A>
    Tween Create(float duration, A&&... args) {
        auto [index, slot] = Allocate();
        slot->duration = duration;
        slot->pollTarget = D::kPollsTarget;
        if constexpr (sizeof(D) <= kInlineDriver && alignof(D) <= 16) {
            slot->driver = new (slot->storage) D(std::forward<A>(args)...);
            slot->heapDriver = false;
        } else {
            slot->driver = new D(std::forward<A>(args)...);
            slot->heapDriver = true;
        }
        return Tween(this, index, SlotGeneration(index));
    }

    // Steps every tween alive at the call; tweens made meanwhile start next step.
    void Step(float dt, float unscaledDt);

    // Each answers the number of tweens it ended.
    int KillAll(bool complete = false);
    int Kill(const TweenId& id, bool complete = false);
    int KillTarget(const Object* target, bool complete = false);
    // Ends the path tweens of the target (not completing them).
    int KillPaths(const Object* target);
    int Complete(const TweenId& id);
    // Some tween with this id is playing (its delay counts).
    bool IsTweening(const TweenId& id) const;
    bool IsTweeningTarget(const Object* target) const;
    // Tweens alive (running, waiting or kept complete).
    int activeCount() const { return alive_; }

    static constexpr size_t kInlineDriver = kTweenInlineDriver;

private:
    friend class Tween;
    friend struct TweenSlot;
    std::pair<uint32_t, TweenSlot*> Allocate();
    uint32_t SlotGeneration(uint32_t index) const;
    TweenSlot* Find(uint32_t index, uint32_t generation) const;
    TweenSlot& At(uint32_t index) const;
    void Advance(uint32_t index, float dt);
    void ApplyAt(TweenSlot& s, int loopIndex, double local);
    bool FireWaypoints(TweenSlot& s, uint32_t generation);
    bool Fire(TweenSlot& s, uint8_t which, const std::function<void()>& fn, uint32_t generation);
    void Compact();
    void Finish(uint32_t index, bool fireComplete);
    void Remove(uint32_t index);
    void CompleteNow(uint32_t index);
    void RetainObject(ObjectTable::Id id);
    void ReleaseObject(ObjectTable::Id id);
    void OnComponentDestroyed(Component* c);
    template <class Pred>
    int KillWhere(Pred pred, bool complete);

    static constexpr uint32_t kChunk = 256;
    std::vector<std::unique_ptr<TweenSlot[]>> chunks_;
    std::vector<std::unique_ptr<TweenCold[]>> coldChunks_;
    uint32_t capacity_ = 0;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> active_;                  // in creation order
    std::unordered_map<uint32_t, int> objectRefs_;  // object slot index -> tweens naming it
    int alive_ = 0;
    bool stepping_ = false;
    bool dirty_ = false;
    Subscription destroyed_;
};

}  // namespace pw
