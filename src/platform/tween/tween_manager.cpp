/*
 * Runs tweens from creation to removal and implements the handle that configures them. A frame
 * hook calls Step, which passes each active slot to Advance; that turns elapsed time into a loop
 * and a local progress, has the driver write the value and runs the callbacks. User code can kill
 * or create tweens at such points, so Remove only marks a slot dead and raises its generation, and
 * Compact later cleans it and returns it to the free list. Handles carry an index and a
 * generation, so an old handle no longer finds a slot once its tween is removed.
 */
#include "platform/tween/tween_manager.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/time/time.h"

namespace pw {

namespace {
// Frame times add up in floats; this keeps 12 frames of 1/60 s from missing a 0.2 s mark.
constexpr double kTimeSlack = 1e-6;
}  // namespace

TweenManager::TweenManager(Engine& engine) {
    engine.AddFrameHook(FramePhase::Tweens, hook_order::kTweenStep,
                        [this] { Step(Time::deltaTime(), Time::unscaledDeltaTime()); });
    // Tweens whose drivers do not poll their target depend on this notification to be dropped when
    // the object goes.
    destroyed_ =
        engine.componentDestroyed().Subscribe([this](Component* c) { OnComponentDestroyed(c); });
}

TweenManager::~TweenManager() {
    // A slot holds its driver through a raw pointer, often built inside its own storage, so
    // destroying the slot arrays would not run the driver's destructor. Slots without a driver are
    // skipped by DestroyDriver.
    for (uint32_t i = 0; i < capacity_; ++i) At(i).DestroyDriver();
}

TweenManager& TweenManager::Get() {
    return Engine::Current().Service<TweenManager>();
}

TweenSlot& TweenManager::At(uint32_t index) const {
    // Index 300 is entry 44 of chunk 1. Adding a chunk moves only the pointers to the arrays, so a
    // TweenSlot reference stays valid when a callback creates tweens.
    return chunks_[index / kChunk][index % kChunk];
}

uint32_t TweenManager::SlotGeneration(uint32_t index) const {
    return At(index).generation;
}

TweenSlot* TweenManager::Find(uint32_t index, uint32_t generation) const {
    if (index >= capacity_) return nullptr;
    TweenSlot& s = At(index);
    // The generation rejects a handle whose slot has since been given to another tween.
    return s.alive && s.generation == generation ? &s : nullptr;
}

std::pair<uint32_t, TweenSlot*> TweenManager::Allocate() {
    if (free_.empty()) {
        chunks_.push_back(std::make_unique<TweenSlot[]>(kChunk));
        coldChunks_.push_back(std::make_unique<TweenCold[]>(kChunk));
        for (uint32_t i = 0; i < kChunk; ++i) chunks_.back()[i].cold = &coldChunks_.back()[i];
        // Pushed in descending order so that the lowest index is taken first: an empty manager
        // hands out 0, then 1, up to 255 before it grows again.
        for (uint32_t i = kChunk; i > 0; --i) free_.push_back(capacity_ + i - 1);
        capacity_ += kChunk;
    }
    const uint32_t index = free_.back();
    free_.pop_back();
    TweenSlot& s = At(index);
    s.alive = true;
    // Everything the previous tween may have changed is reset here or in Create. The generation is
    // deliberately left alone, since resetting it could make old handles match again; the driver
    // and callbacks were already cleared by Compact.
    s.started = s.complete = s.paused = s.relative = s.snapping = s.ignoreTimeScale = false;
    s.autoKill = true;
    s.ease = kDefaultEase;
    s.loopType = LoopType::Restart;
    s.loops = 1;
    s.completedLoops = 0;
    s.lastWaypoint = -1;
    s.delay = s.duration = 0;
    s.elapsed = 0;
    s.hasTarget = false;
    s.callbacks = 0;
    ++alive_;
    active_.push_back(index);
    return {index, &s};
}

void TweenManager::RetainObject(ObjectTable::Id id) {
    // Counts uses, not tweens: one that names the same object as both its target and its id adds
    // two, and Remove gives both back.
    ++objectRefs_[id.index];
}

void TweenManager::ReleaseObject(ObjectTable::Id id) {
    auto it = objectRefs_.find(id.index);
    if (it != objectRefs_.end() && --it->second <= 0) objectRefs_.erase(it);
}

void TweenManager::Remove(uint32_t index) {
    TweenSlot& s = At(index);
    if (!s.alive) return;
    s.alive = false;
    // From here Find fails for every handle to this tween, and callers further up the stack that
    // saved the old generation know to stop.
    ++s.generation;
    if (s.hasTarget) ReleaseObject(s.cold->target);
    if (s.cold->id.isObject()) ReleaseObject(s.cold->id.objectId());
    --alive_;
    // The driver and callbacks may be running right now (a setter or callback that kills
    // its own tween): they are released when the slot is reused.
    dirty_ = true;
}

void TweenManager::ApplyAt(TweenSlot& s, int loopIndex, double local) {
    // Odd yoyo loops mirror the time before easing: loop 1 at local 0.25 is eased at 0.75, so the
    // way back retraces the way out.
    double lin = (s.loopType == LoopType::Yoyo && (loopIndex & 1)) ? 1.0 - local : local;
    // The ends bypass the ease, so a tween lands on exactly 0 or 1 whatever the curve returns
    // there.
    float p = lin >= 1.0 ? 1.0f : lin <= 0.0 ? 0.0f : EaseValue(s.ease, static_cast<float>(lin));
    s.driver->Apply(p, s.snapping);
}

bool TweenManager::FireWaypoints(TweenSlot& s, uint32_t generation) {
    if (!(s.callbacks & TweenSlot::kOnWaypoint)) return true;
    const int w = s.driver->waypoint();
    // A long frame may pass several waypoints, and each is reported in order. Counting starts from
    // -1, so the first report on a path is index 0, the start.
    while (s.lastWaypoint < w) {
        ++s.lastWaypoint;
        if (s.cold->onWaypoint) {
            s.cold->onWaypoint(s.lastWaypoint);
            // Remove raises the generation, so a mismatch means the callback ended this tween and
            // the slot must not be used further.
            if (s.generation != generation) return false;
        }
    }
    if (w < s.lastWaypoint) s.lastWaypoint = w;  // a restarted loop
    return true;
}

bool TweenManager::Fire(TweenSlot& s, uint8_t which, const std::function<void()>& fn,
                        uint32_t generation) {
    if (!(s.callbacks & which)) return true;
    if (fn) fn();
    // False tells the caller to stop at once: the callback killed the tween, and carrying on would
    // write a value or fire callbacks for a dead one.
    return s.alive && s.generation == generation;
}

void TweenManager::Advance(uint32_t index, float dt) {
    TweenSlot& s = At(index);
    if (!s.alive || s.paused || s.complete) return;
    if (s.pollTarget && !s.driver->TargetAlive()) {
        Remove(index);
        return;
    }
    // Paused and complete tweens returned above, so their time stands still, the delay included.
    s.elapsed += dt;
    if (s.elapsed + kTimeSlack < s.delay) return;
    // Saved before any user code runs, to detect a kill made from inside a setter or callback.
    const uint32_t gen = s.generation;
    if (!s.started) {
        s.started = true;
        // The start value is read only once the delay has passed, so changes made to the target
        // while waiting are taken into account.
        s.driver->Begin(s.relative);
        if (!Fire(s, TweenSlot::kOnStart, s.cold->onStart, gen)) return;
    }
    // The slack can let a tween begin up to a microsecond early, which would otherwise give a
    // negative time.
    const double t = std::max(0.0, s.elapsed - s.delay);
    // The common case: one run, not at its end yet.
    if (s.loops == 1 && s.duration > 0 && t + kTimeSlack < s.duration) {
        const float lin = static_cast<float>(t / s.duration);
        s.driver->Apply(lin <= 0 ? 0.0f : EaseValue(s.ease, lin), s.snapping);
        if (!FireWaypoints(s, gen)) return;
        Fire(s, TweenSlot::kOnUpdate, s.cold->onUpdate, gen);
        return;
    }
    const bool infinite = s.loops < 0;
    const int loops = infinite ? INT_MAX : std::max(1, s.loops);
    int done;
    double local;
    if (s.duration <= 0) {
        // A zero-length endless tween has no time to divide by, so it counts one loop per step
        // instead of looping forever within one.
        done = infinite ? s.completedLoops + 1 : loops;
        local = 1.0;
    } else {
        const double d = s.duration;
        // With a duration of 0.5, three loops and t = 1.2, q is about 2.4: two loops are done and
        // local is 0.4. At t = 1.6 done is 3 and the tween finishes.
        const double q = (t + kTimeSlack) / d;
        done = q >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(std::floor(q));
        // The slack may round done up just before a boundary, leaving t / d - done slightly below
        // zero; the clamp starts the new loop at 0.
        local = std::clamp(t / d - done, 0.0, 1.0);
    }
    const bool finished = !infinite && done >= loops;
    // The last loop is held back for Finish, so that its step callback runs after the end value
    // has been written.
    const int passed = finished ? loops - 1 : done;
    while (s.completedLoops < passed) {
        // Counted before the callback, so completedLoops() read inside it includes the loop just
        // ended. A frame that spans several loops fires once for each.
        ++s.completedLoops;
        if (!Fire(s, TweenSlot::kOnStep, s.cold->onStepComplete, gen)) return;
    }
    if (!finished) {
        if (s.duration <= 0) {
            // Shows the end of the loop just counted; with yoyo the value therefore alternates
            // between end and start on successive steps.
            ApplyAt(s, done - 1, 1.0);
        } else {
            ApplyAt(s, done, local);
        }
        if (!FireWaypoints(s, gen)) return;
        Fire(s, TweenSlot::kOnUpdate, s.cold->onUpdate, gen);
        return;
    }
    Finish(index, true);
}

void TweenManager::Finish(uint32_t index, bool fire) {
    TweenSlot& s = At(index);
    const uint32_t gen = s.generation;
    // An endless tween has no last loop, so it ends as if it had a single run.
    const int loops = s.loops < 0 ? 1 : std::max(1, s.loops);
    // The last loop's index decides where a yoyo tween stops: two loops end at index 1, which is
    // back at the start value.
    ApplyAt(s, loops - 1, 1.0);
    s.completedLoops = loops;
    if (fire) {
        if (!FireWaypoints(s, gen)) return;
        if (!Fire(s, TweenSlot::kOnUpdate, s.cold->onUpdate, gen)) return;
        if (!Fire(s, TweenSlot::kOnStep, s.cold->onStepComplete, gen)) return;
        if (!Fire(s, TweenSlot::kOnComplete, s.cold->onComplete, gen)) return;
    }
    // Read after the callbacks, so onComplete can still choose whether the tween is kept. A kept
    // tween remains alive, but Advance skips it.
    if (s.autoKill)
        Remove(index);
    else
        s.complete = true;
}

void TweenManager::CompleteNow(uint32_t index) {
    TweenSlot& s = At(index);
    if (!s.alive || s.complete) return;
    // Completing writes to the target, so its existence is checked first; a tween whose target is
    // gone is removed without callbacks.
    if (!s.driver->TargetAlive() || (s.hasTarget && !ObjectTable::Get().Find(s.cold->target))) {
        Remove(index);
        return;
    }
    const uint32_t gen = s.generation;
    // Completing during the delay still needs the start value, because the end may be relative to
    // it.
    if (!s.started) {
        s.started = true;
        s.driver->Begin(s.relative);
        if (!Fire(s, TweenSlot::kOnStart, s.cold->onStart, gen)) return;
    }
    Finish(index, true);
}

void TweenManager::Compact() {
    if (!dirty_) return;
    dirty_ = false;
    // The order of the remaining entries is preserved, which keeps active_ in creation order.
    std::erase_if(active_, [this](uint32_t index) {
        TweenSlot& s = At(index);
        if (s.alive) return false;
        s.DestroyDriver();
        s.cold->onStart = nullptr;
        s.cold->onUpdate = nullptr;
        s.cold->onComplete = nullptr;
        s.cold->onStepComplete = nullptr;
        s.cold->onWaypoint = nullptr;
        // Only cleared, not released: Remove has already given back the reference held by an
        // object id.
        s.cold->id = TweenId();
        free_.push_back(index);
        return true;
    });
}

void TweenManager::Step(float dt, float unscaledDt) {
    if (stepping_) return;  // a callback stepping the manager again would recurse
    stepping_ = true;
    // Clears tweens killed since the last step; the call at the end clears those that ended in
    // this one. In between, dead entries keep their place so that the loop's indexes stay right.
    Compact();
    // Callbacks may append to active_, so the loop uses a fixed count and indexes rather than
    // iterators, which a reallocation would invalidate.
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        const uint32_t index = active_[i];
        Advance(index, At(index).ignoreTimeScale ? unscaledDt : dt);
    }
    stepping_ = false;
    Compact();
}

template <class Pred>
int TweenManager::KillWhere(Pred pred, bool complete) {
    int count = 0;
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        const uint32_t index = active_[i];
        TweenSlot& s = At(index);
        if (!s.alive || !pred(s)) continue;
        ++count;
        if (complete) CompleteNow(index);
        // Needed even after completing, because a tween with auto-kill off would otherwise be
        // kept; it does nothing if the slot is already dead.
        Remove(index);
    }
    return count;
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const TweenSlot&) { return true; }, complete);
}

int TweenManager::Kill(const TweenId& id, bool complete) {
    if (id.empty()) return 0;
    return KillWhere([&id](const TweenSlot& s) { return s.cold->id == id; }, complete);
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    if (!target) return 0;
    const ObjectTable::Id oid = target->id();
    return KillWhere([oid](const TweenSlot& s) { return s.hasTarget && s.cold->target == oid; },
                     complete);
}

int TweenManager::KillPaths(const Object* target) {
    if (!target) return 0;
    const ObjectTable::Id oid = target->id();
    return KillWhere(
        [oid](const TweenSlot& s) {
            return s.hasTarget && s.cold->target == oid && s.driver && s.driver->followsPath();
        },
        false);
}

int TweenManager::Complete(const TweenId& id) {
    if (id.empty()) return 0;
    int count = 0;
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        const uint32_t index = active_[i];
        TweenSlot& s = At(index);
        // Unlike a kill, this passes over tweens that are already complete and leaves those with
        // auto-kill off alive.
        if (!s.alive || s.complete || !(s.cold->id == id)) continue;
        ++count;
        CompleteNow(index);
    }
    return count;
}

bool TweenManager::IsTweening(const TweenId& id) const {
    for (uint32_t index : active_) {
        const TweenSlot& s = At(index);
        if (s.alive && !s.complete && !s.paused && s.cold->id == id) return true;
    }
    return false;
}

bool TweenManager::IsTweeningTarget(const Object* target) const {
    if (!target) return false;
    const ObjectTable::Id oid = target->id();
    for (uint32_t index : active_) {
        const TweenSlot& s = At(index);
        if (s.alive && !s.complete && !s.paused && s.hasTarget && s.cold->target == oid)
            return true;
    }
    return false;
}

void TweenManager::OnComponentDestroyed(Component* c) {
    const ObjectTable::Id oid = c->id();
    // Avoids scanning all tweens for each destroyed component. The count is keyed by slot index
    // alone, so the full ids are still compared below.
    if (!objectRefs_.contains(oid.index)) return;
    // Not completed first, since that would write an end value to an object being destroyed.
    KillWhere(
        [oid](const TweenSlot& s) {
            return (s.hasTarget && s.cold->target == oid) ||
                   (s.cold->id.isObject() && s.cold->id.objectId() == oid);
        },
        false);
}

// ---- handle ----

TweenSlot* Tween::slot() const {
    // The handle's methods go through this check, so on an ended tween the setters do nothing and
    // the numeric getters return 0.
    return manager_ ? manager_->Find(index_, generation_) : nullptr;
}

bool Tween::IsActive() const {
    return slot() != nullptr;
}
bool Tween::IsPlaying() const {
    TweenSlot* s = slot();
    return s && !s->complete && !s->paused;
}
bool Tween::IsComplete() const {
    TweenSlot* s = slot();
    return s && s->complete;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto* s = slot()) s->delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::SetEase(Ease ease) {
    if (auto* s = slot()) s->ease = ease;
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* s = slot()) {
        s->loops = loops;
        s->loopType = type;
    }
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    if (auto* s = slot()) s->relative = relative;
    return *this;
}
Tween& Tween::SetSnapping(bool snap) {
    if (auto* s = slot()) s->snapping = snap;
    return *this;
}
Tween& Tween::SetId(TweenId id) {
    if (auto* s = slot()) {
        // The old reference must be released before the id is overwritten, and the new one taken
        // from the stored id, as the argument has been moved from by then.
        if (s->cold->id.isObject()) manager_->ReleaseObject(s->cold->id.objectId());
        s->cold->id = std::move(id);
        if (s->cold->id.isObject()) manager_->RetainObject(s->cold->id.objectId());
    }
    return *this;
}
Tween& Tween::SetTarget(const Object* target) {
    if (auto* s = slot()) {
        if (s->hasTarget) manager_->ReleaseObject(s->cold->target);
        // A game object has no destroy notification of its own: its transform stands in.
        if (auto* go = dynamic_cast<const GameObject*>(target)) target = go->transform();
        // A null target detaches the tween; cold->target then keeps its old value, which is why
        // readers test hasTarget first.
        s->hasTarget = target != nullptr;
        if (target) {
            s->cold->target = target->id();
            manager_->RetainObject(s->cold->target);
        }
    }
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto* s = slot()) s->autoKill = autoKill;
    return *this;
}
Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    if (auto* s = slot()) s->ignoreTimeScale = ignore;
    return *this;
}
Tween& Tween::OnStart(std::function<void()> fn) {
    if (auto* s = slot()) {
        // The bit mirrors whether a function is set, letting Fire skip empty callbacks. It is
        // worked out before the move, which may leave fn empty. The other callback setters do the
        // same.
        s->callbacks =
            fn ? (s->callbacks | TweenSlot::kOnStart) : (s->callbacks & ~TweenSlot::kOnStart);
        s->cold->onStart = std::move(fn);
    }
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (auto* s = slot()) {
        s->callbacks =
            fn ? (s->callbacks | TweenSlot::kOnUpdate) : (s->callbacks & ~TweenSlot::kOnUpdate);
        s->cold->onUpdate = std::move(fn);
    }
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto* s = slot()) {
        s->callbacks =
            fn ? (s->callbacks | TweenSlot::kOnComplete) : (s->callbacks & ~TweenSlot::kOnComplete);
        s->cold->onComplete = std::move(fn);
    }
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
    if (auto* s = slot()) {
        s->callbacks =
            fn ? (s->callbacks | TweenSlot::kOnStep) : (s->callbacks & ~TweenSlot::kOnStep);
        s->cold->onStepComplete = std::move(fn);
    }
    return *this;
}
Tween& Tween::OnWaypointChange(std::function<void(int)> fn) {
    if (auto* s = slot()) {
        s->callbacks =
            fn ? (s->callbacks | TweenSlot::kOnWaypoint) : (s->callbacks & ~TweenSlot::kOnWaypoint);
        s->cold->onWaypoint = std::move(fn);
    }
    return *this;
}

void Tween::Kill(bool complete) {
    // The calls below take only an index, so the generation has to be checked here first.
    if (!slot()) return;
    if (complete) manager_->CompleteNow(index_);
    manager_->Remove(index_);
}
void Tween::Complete() {
    if (slot()) manager_->CompleteNow(index_);
}
void Tween::Pause() {
    if (auto* s = slot()) s->paused = true;
}
void Tween::Play() {
    if (auto* s = slot()) s->paused = false;
}
float Tween::delay() const {
    auto* s = slot();
    return s ? s->delay : 0;
}
float Tween::duration() const {
    auto* s = slot();
    return s ? s->duration : 0;
}
float Tween::elapsed() const {
    auto* s = slot();
    // Runs on across loops and is not moved forward by Complete(), so it can be less than delay
    // plus duration on a completed tween.
    return s ? static_cast<float>(s->elapsed) : 0;
}
int Tween::completedLoops() const {
    auto* s = slot();
    return s ? s->completedLoops : 0;
}

}  // namespace pw
