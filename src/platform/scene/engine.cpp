/*
 * Runs the game world: owns the scenes, services, routines and destroy queues and drives them in a
 * fixed order from Step. Components become live through RunComponentLive, which queues their
 * Start, and per-frame callbacks go to those both live and started. Callbacks may add or remove
 * things midway, so walks that call out go by index or over a copy, and a removed behaviour or
 * routine leaves a hole that is swept later. Queued destroys wait until late in the frame. Engines
 * can nest: the newest is current, and its destructor puts back the one before.
 */
#include "platform/scene/engine.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"

namespace pw {
namespace {
Engine* gCurrent = nullptr;
uint64_t gEpochs = 0;
}  // namespace

// Nested engines must be destroyed newest first, because the destructor makes previous_ current
// again. The clock is static state shared by engines, so a new one starts it from the defaults.
// gEpochs only counts up, which gives each engine an epoch of its own, starting at 1.
Engine::Engine() : previous_(gCurrent), epoch_(++gEpochs) {
    gCurrent = this;
    Time::state() = {};
    dontDestroy_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    dontDestroy_->inPlay_ = true;
    sceneManager_ = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
    // Quitting: every object goes, with its OnDisable and OnDestroy, before the services.
    while (!scenes_.empty()) UnloadScene(scenes_.back().get());
    while (!dontDestroy_->roots_.empty()) DestroyObjectNow(dontDestroy_->roots_.back().get());
    // Destroying a suspended coroutine runs the destructors of its locals, so this comes while the
    // services they may use still exist.
    for (auto& r : routines_)
        if (r.coroutine) r.coroutine.destroy();
    routines_.clear();
    sceneManager_.reset();
    // Newest first, each taken out of the map before it goes: a service's destructor may
    // still look up the older ones it used (the interface system unhooks from touch input).
    while (!serviceOrder_.empty()) {
        auto it = services_.find(serviceOrder_.back());
        serviceOrder_.pop_back();
        if (it == services_.end()) continue;
        std::unique_ptr<EngineService> service = std::move(it->second);
        services_.erase(it);
        service.reset();
    }
    gCurrent = previous_;
}

Engine& Engine::Current() {
    if (!gCurrent) {
        Log::Error("No engine is running");
        std::abort();
    }
    return *gCurrent;
}

bool Engine::Exists() {
    return gCurrent != nullptr;
}

Scene* Engine::CreateScene(std::string name, int buildIndex) {
    Scene* s = AdoptScene(std::make_unique<Scene>(std::move(name), buildIndex));
    s->inPlay_ = true;
    activeScene_ = s;
    return s;
}

// Takes ownership without putting the scene in play or making it active; ActivateScene sets
// inPlay_ later. The returned pointer stays valid as scenes_ grows, since the scene itself is on
// the heap.
Scene* Engine::AdoptScene(std::unique_ptr<Scene> scene) {
    scenes_.push_back(std::move(scene));
    return scenes_.back().get();
}

std::vector<Scene*> Engine::loadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_)
        if (s->inPlay_) out.push_back(s.get());
    out.push_back(dontDestroy_.get());
    return out;
}

namespace {
// Visits parents before children. The child list is read again at each step, so children that fn
// appends are visited too; fn must not free o, whose children are read after the call.
void VisitTree(GameObject* o, const std::function<void(GameObject*)>& fn) {
    fn(o);
    for (size_t i = 0; i < o->children().size(); ++i) VisitTree(o->children()[i].get(), fn);
}
}  // namespace

void Engine::ForEachObject(const std::function<void(GameObject*)>& fn) const {
    for (Scene* s : loadedScenes())
        for (size_t i = 0; i < s->roots_.size(); ++i) VisitTree(s->roots_[i].get(), fn);
}

void Engine::AddFrameHook(FramePhase phase, int order, std::function<void()> hook) {
    Hook h{phase, order, std::move(hook)};
    // upper_bound puts a hook behind those of equal phase and order, so ties run in the order they
    // were added. Adding orders 0, 5 and 0 to one phase gives the first 0, the second 0, then 5.
    auto at = std::upper_bound(hooks_.begin(), hooks_.end(), h, [](const Hook& a, const Hook& b) {
        return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
    });
    hooks_.insert(at, std::move(h));
}

void Engine::RunHooks(FramePhase phase) {
    for (size_t i = 0; i < hooks_.size(); ++i)
        if (hooks_[i].phase == phase) hooks_[i].fn();
}

void Engine::Register(Component* c) {
    if (c->phases_ == 0) return;
    for (int k = 0; k < 3; ++k) {
        // Bits 1, 2 and 4 of phases_ stand for lists 0, 1 and 2: a type overriding Update and
        // LateUpdate has phases_ 5 and joins lists 0 and 2. The stored slot lets Unregister clear
        // the entry without a search.
        if (!(c->phases_ & (1 << k))) continue;
        c->behaviourSlot_[k] = static_cast<int32_t>(behaviours_[k].size());
        behaviours_[k].push_back(c);
    }
}

void Engine::RunAwake(Component* c) {
    if (c->awoken_) return;
    // Set before the call, so that an Awake which leads back here does not run twice.
    c->awoken_ = true;
    c->Awake();
}

void Engine::RunComponentLive(Component* c, bool live) {
    if (live == c->live_) return;
    c->live_ = live;
    if (live) {
        c->OnEnable();
        // Start is owed once: started_ rules out later enables, and startQueued_ prevents a second
        // entry when the component is switched off and on before the queue runs.
        if (!c->started_ && !c->startQueued_) {
            c->startQueued_ = true;
            startQueue_.push_back(c);
        }
    } else {
        c->OnDisable();
    }
}

void Engine::ActivateScene(Scene* scene) {
    scene->inPlay_ = true;
    // A root may leave the list while it wakes (kept across scene loads from its Awake):
    // walk a copy so that the roots after it still wake.
    std::vector<Handle<GameObject>> roots;
    roots.reserve(scene->roots_.size());
    for (auto& root : scene->roots_) roots.emplace_back(root.get());
    // A root destroyed by an earlier root's Awake leaves an empty handle and is passed over.
    for (auto& root : roots)
        if (GameObject* o = root.get()) o->RefreshHierarchy(true);
}

// Roots that callbacks add to this scene meanwhile are destroyed as well, since the list is tested
// again each time. The scene is freed at the end, so the caller's pointer is dead afterwards.
void Engine::UnloadScene(Scene* scene) {
    while (!scene->roots_.empty()) DestroyObjectNow(scene->roots_.back().get());
    if (activeScene_ == scene) activeScene_ = nullptr;
    std::erase_if(scenes_, [scene](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
}

void Engine::MoveToDontDestroy(GameObject* object) {
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    if (root->scene_ == dontDestroy_.get()) return;
    Scene* from = root->scene_;
    auto it =
        std::find_if(from->roots_.begin(), from->roots_.end(),
                     [root](const std::unique_ptr<GameObject>& o) { return o.get() == root; });
    if (it == from->roots_.end()) return;
    // Moved out first, because erasing the slot while it still owned the root would free the whole
    // tree.
    std::unique_ptr<GameObject> owned = std::move(*it);
    from->roots_.erase(it);
    dontDestroy_->roots_.push_back(std::move(owned));
    root->SetSceneRecursive(dontDestroy_.get());
    root->RefreshHierarchy(true);
}

void Engine::QueueDestroy(Object* object) {
    // The id is stored instead of the pointer: if the object is already gone when RunDestroys
    // looks it up, or was queued twice, the lookup finds nothing and the entry is dropped.
    destroyQueue_.push_back(object->id());
}

void Engine::QueueDestroyAfter(Object* object, float seconds) {
    timedDestroys_.push_back({object->id(), Time::timeAsDouble() + seconds});
}

void Engine::DestroyImmediate(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object))
        DestroyObjectNow(go);
    else if (auto* c = dynamic_cast<Component*>(object))
        DestroyComponentNow(c);
}

namespace {
void CollectComponents(GameObject* o, std::vector<Component*>& out) {
    for (auto& c : o->components()) out.push_back(c.get());
    for (auto& child : o->children()) CollectComponents(child.get(), out);
}
}  // namespace

void Engine::DestroyObjectNow(GameObject* object) {
    object->destroyRequested_ = true;
    // Disable the subtree first (OnDisable), then OnDestroy, then free.
    if (object->activeInHierarchy_) {
        object->activeSelf_ = false;
        object->RefreshHierarchy(false);
    }
    std::vector<Component*> all;
    CollectComponents(object, all);
    // Routines stop before OnDestroy, which is owed only to components that were awoken. Listeners
    // are told while the component still exists, and Unregister empties its slots so that RunPhase
    // meets null and not freed memory.
    for (Component* c : all) {
        StopRoutinesOf(c);
        if (c->awoken_) c->OnDestroy();
        componentDestroyed_.Raise(c);
        Unregister(c);
    }
    std::unique_ptr<GameObject> owned;
    auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) {
        auto it =
            std::find_if(list.begin(), list.end(), [object](auto& o) { return o.get() == object; });
        if (it != list.end()) {
            // Ownership leaves the list before the erase, so the tree is freed at the end of the
            // function, when the list is consistent again.
            owned = std::move(*it);
            list.erase(it);
        }
    };
    if (object->parent_)
        take(object->parent_->children_);
    else if (object->scene_)
        take(object->scene_->roots_);
    // owned goes out of scope here: components and children are freed.
}

void Engine::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject_;
    if (c == go->transform_) {
        Log::Warning("Destroying the transform component is not possible; destroy the object");
        return;
    }
    // Does nothing if the component is not live, so OnDisable stays paired with an earlier
    // OnEnable.
    RunComponentLive(c, false);
    StopRoutinesOf(c);
    if (c->awoken_) c->OnDestroy();
    componentDestroyed_.Raise(c);
    Unregister(c);
    std::erase_if(go->components_,
                  [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
}

void Engine::Unregister(Component* c) {
    for (int k = 0; k < 3; ++k) {
        if (c->behaviourSlot_[k] < 0) continue;
        // Erasing instead would shift later components under a RunPhase that is walking this list,
        // and their stored slots would no longer match.
        behaviours_[k][c->behaviourSlot_[k]] = nullptr;
        c->behaviourSlot_[k] = -1;
        behavioursDirty_ = true;
    }
}

void Engine::CompactBehaviours() {
    if (!behavioursDirty_) return;
    for (int k = 0; k < 3; ++k) {
        auto& list = behaviours_[k];
        // Squeezes out the holes in place and keeps the order: r reads, w writes. A, null, B
        // becomes A, B, and B's slot goes from 2 to 1. It must not run inside RunPhase, which
        // relies on fixed indexes.
        size_t w = 0;
        for (size_t r = 0; r < list.size(); ++r) {
            if (!list[r]) continue;
            list[r]->behaviourSlot_[k] = static_cast<int32_t>(w);
            list[w++] = list[r];
        }
        list.resize(w);
    }
    behavioursDirty_ = false;
}

void Engine::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    ForEachObject([paused](GameObject* o) {
        for (size_t i = 0; i < o->components().size(); ++i)
            if (o->components()[i]->isActiveAndEnabled())
                o->components()[i]->OnApplicationPause(paused);
    });
}

void Engine::RunStarts() {
    // Starts queued by Start itself run in the same pass, before anyone's first Update.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i].get();
        if (!c) continue;
        // Cleared before the test below: a component disabled since it was queued is dropped here,
        // and RunComponentLive can queue it again when it is next enabled.
        c->startQueued_ = false;
        if (!c->live_ || c->started_) continue;
        c->started_ = true;
        c->Start();
    }
    startQueue_.clear();
}

void Engine::RunFixedSteps(float dt) {
    Time::State& t = Time::state();
    // Time short of a whole step is carried over. With fixedDelta 0.02, a dt of 0.05 runs two
    // steps and leaves 0.01; a following dt of 0.01 then completes a third.
    fixedAccumulator_ += dt;
    const float frameDelta = t.delta;
    // The tolerance counts a step that falls short through rounding alone.
    while (fixedAccumulator_ + 1e-6 >= t.fixedDelta) {
        fixedAccumulator_ -= t.fixedDelta;
        t.inFixedStep = true;
        // During the step delta reads as the fixed step; the frame's own value is put back
        // afterwards for Update.
        t.delta = t.fixedDelta;
        RunHooks(FramePhase::FixedStep);
        RunPhase(kPhaseFixedUpdate);
        ++fixedSteps_;
        t.inFixedStep = false;
        t.delta = frameDelta;
    }
}

void Engine::RunPhase(uint8_t phase) {
    // Components added meanwhile wait for the next frame; removals only null their slot.
    std::vector<Component*>& list = behaviours_[phase == kPhaseUpdate        ? 0
                                                : phase == kPhaseFixedUpdate ? 1
                                                                             : 2];
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        // Components live scattered on the heap: fetch a few ahead to hide the misses.
        if (i + 8 < n) __builtin_prefetch(list[i + 8]);
        Component* c = list[i];
        // Testing started_ as well keeps a component enabled after this frame's RunStarts from
        // getting an Update before its Start.
        if (!c || !c->live_ || !c->started_) continue;
        if (phase == kPhaseUpdate)
            c->Update();
        else if (phase == kPhaseFixedUpdate)
            c->FixedUpdate();
        else
            c->LateUpdate();
    }
}

void Engine::Step(float dt) {
    // Returning here holds everything still while paused: clocks, input, routines, destroys and
    // drawing.
    if (paused_) return;
    inFrame_ = true;
    Time::State& t = Time::state();
    t.unscaledDelta = dt;
    // With dt 0.02 and timeScale 0.5, time advances by 0.01 and unscaledTime by 0.02. Fixed steps
    // are fed the scaled value too.
    t.delta = dt * t.timeScale;
    t.time += t.delta;
    t.unscaledTime += dt;
    ++t.frame;

    RunHooks(FramePhase::Input);      // 1
    // Comes before RunStarts, so that components made live here get their Start ahead of this
    // frame's Update.
    sceneManager_->ProcessPending();  // 2
    RunStarts();
    RunFixedSteps(t.delta);        // 3
    RunPhase(kPhaseUpdate);        // 4
    RunRoutines();                 // 5
    RunHooks(FramePhase::Tweens);  // 6
    RunPhase(kPhaseLateUpdate);    // 7
    RunHooks(FramePhase::Late);
    RunDestroys();  // 8
    // Follows the destroys because they leave holes in the lists, and no phase is being walked at
    // this point.
    CompactBehaviours();
    inFrame_ = false;
    RunHooks(FramePhase::Draw);  // 9
}

void Engine::Run(int frames, float dt) {
    for (int i = 0; i < frames && !quitRequested_; ++i) Step(dt);
}

void Engine::RunDestroys() {
    // Game time, so a paused app or a slowed clock holds them back too.
    if (!timedDestroys_.empty()) {
        const double now = Time::timeAsDouble() + 1e-9;
        std::erase_if(timedDestroys_, [now](const TimedDestroy& d) {
            if (d.due > now) return false;
            if (Object* o = ObjectTable::Get().Find(d.id)) Object::Destroy(o);
            return true;
        });
    }
    while (!destroyQueue_.empty()) {
        std::vector<ObjectTable::Id> batch;
        // Swapped out because OnDestroy may queue more while the batch is walked. The outer loop
        // takes those in the same frame, until nothing new is queued.
        batch.swap(destroyQueue_);
        for (auto id : batch) {
            Object* o = ObjectTable::Get().Find(id);
            if (o) DestroyImmediate(o);
        }
    }
}

// Routines --------------------------------------------------------------------------------

RoutineHandle Engine::StartRoutine(Component* owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    RoutineEntry entry{++nextRoutineId_, owner, Handle<Component>(owner), h};
    // Saved because Resume can move the entry or set its id to 0. A routine that ends in its first
    // run still yields this id, and stopping it later matches no entry.
    const uint64_t id = entry.id;
    routines_.push_back(entry);
    Resume(routines_.back());
    return {id};
}

void Engine::Resume(RoutineEntry& entryRef) {
    const uint64_t id = entryRef.id;
    Routine::Handle h = entryRef.coroutine;
    // A resumed routine may start another, which runs through here at once, so the outer id and
    // stop flag are saved and put back.
    const uint64_t outer = runningRoutine_;
    const bool outerStop = stopRunningRoutine_;
    runningRoutine_ = id;
    stopRunningRoutine_ = false;
    h.resume();  // may start or stop routines: entryRef may move
    // A routine that stops itself cannot be destroyed while its own frame is executing;
    // StopRoutine just sets the flag, and the frame is destroyed below once control is back here.
    const bool stop = stopRunningRoutine_ || h.done();
    runningRoutine_ = outer;
    stopRunningRoutine_ = outerStop;
    if (!stop) return;
    // Looks the entry up by id, as it may have moved and RunRoutines passes a copy. Id 0 marks the
    // hole that RunRoutines sweeps.
    for (auto& r : routines_) {
        if (r.id == id) {
            r.coroutine.destroy();
            r.coroutine = {};
            r.id = 0;
            break;
        }
    }
}

bool Engine::Ready(const RoutineWait& w) const {
    switch (w.kind) {
        case RoutineWait::Kind::None:
            return true;
        // Even a wait of zero or less ends in a later frame: a routine that waits no time
        // and starts itself again must not run for ever within one frame.
        case RoutineWait::Kind::Seconds:
            return Time::frameCount() > w.frame &&
                   Time::timeAsDouble() - w.start + 1e-9 >= w.duration;
        case RoutineWait::Kind::RealSeconds:
            return Time::frameCount() > w.frame &&
                   Time::unscaledTimeAsDouble() - w.start + 1e-9 >= w.duration;
        case RoutineWait::Kind::NextFrame:
            return Time::frameCount() > w.frame;
        case RoutineWait::Kind::Until:
            // The frame test comes first, so the predicate is not called in the frame the wait
            // began.
            return Time::frameCount() > w.frame && w.predicate();
    }
    return true;
}

void Engine::RunRoutines() {
    for (size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i].id == 0) continue;
        if (!routines_[i].ownerHandle) {  // owner gone without going through destroy
            routines_[i].coroutine.destroy();
            routines_[i].id = 0;
            continue;
        }
        if (!Ready(routines_[i].coroutine.promise().wait)) continue;
        RoutineEntry copy = routines_[i];
        Resume(copy);
    }
    // Swept after the walk, since erasing during it would shift entries under the index.
    std::erase_if(routines_, [](const RoutineEntry& r) { return r.id == 0; });
}

void Engine::StopRoutine(RoutineHandle handle) {
    if (!handle) return;
    if (handle.id == runningRoutine_) {
        stopRunningRoutine_ = true;
        return;
    }
    for (auto& r : routines_) {
        if (r.id == handle.id) {
            r.coroutine.destroy();
            r.coroutine = {};
            r.id = 0;
        }
    }
}

void Engine::StopRoutinesOf(Component* c) {
    for (auto& r : routines_) {
        // The raw owner pointer is compared here and not dereferenced.
        if (r.id == 0 || r.owner != c) continue;
        if (r.id == runningRoutine_) {
            stopRunningRoutine_ = true;
            // Goes on instead of returning, as the component may own further routines.
            continue;
        }
        r.coroutine.destroy();
        r.coroutine = {};
        r.id = 0;
    }
}

}  // namespace pw
