#pragma once
// The engine: scenes, the lifecycle of components, and the frame loop.
//
// One frame, in this order (tests rely on it):
//  1. input: fingers updated from the frontend or a test script      (FramePhase::Input)
//  2. activation of a finished scene load; Start of new components
//  3. fixed steps at 50 Hz for the accumulated time: physics, then FixedUpdate
//                                                                     (FramePhase::FixedStep)
//  4. Update
//  5. routines resumed
//  6. tweens stepped                                                  (FramePhase::Tweens)
//  7. LateUpdate, then                                                (FramePhase::Late)
//  8. deferred destruction
//  9. the frontend draws                                              (FramePhase::Draw)
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/events/notification.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"
#include "platform/time/routine.h"

namespace pw {

class GameObject;
class SceneManager;

enum class FramePhase { Input, FixedStep, Tweens, Late, Draw };

// Where each engine service hooks into a phase; lower runs first. One table, so that the
// order between services is read in one place instead of from numbers spread over files.
namespace hook_order {
// Input: physics marks its transforms for re-sync, then recorded input and the simulated
// ad network's callbacks arrive, then work handed over from other threads, then fingers.
inline constexpr int kPhysicsSyncInput = -1000;
inline constexpr int kReplay = -100;
inline constexpr int kSoundAdvance = -100;
inline constexpr int kAdNetworkDelivery = -100;
inline constexpr int kMainThreadQueue = -50;
inline constexpr int kTouchInput = 0;
// FixedStep: the physics step.
inline constexpr int kPhysicsStep = 0;
// Tweens and Late: physics re-syncs transforms moved by code before the phase's work.
inline constexpr int kPhysicsSyncTweens = -1000;
inline constexpr int kTweenStep = 0;
inline constexpr int kPhysicsSyncLate = -1000;
// Late: the immediate-mode developer windows lay themselves out after every LateUpdate.
inline constexpr int kImmediateGui = 100;
}  // namespace hook_order

// An engine-wide facility (physics world, tween manager, touch input) made on first use.
class EngineService {
public:
    virtual ~EngineService() = default;
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this run (the newest one alive).
    static Engine& Current();
    static bool Exists();

    // Runs one frame of dt seconds (nothing while paused).
    void Step(float dt);
    // Runs n frames of dt seconds.
    void Run(int frames, float dt = 1.0f / 60.0f);

    // Pausing stops the clock and every frame; components hear OnApplicationPause.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    // The app asked to quit; the frame loop ends after this frame.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // The scene new objects go to.
    Scene* activeScene() const { return activeScene_; }
    // An empty scene outside the build, made active (tests, tools).
    Scene* CreateScene(std::string name, int buildIndex = -1);
    // Every loaded scene, the survive-scene-load one last.
    std::vector<Scene*> loadedScenes() const;
    Scene* dontDestroyOnLoadScene() const { return dontDestroy_.get(); }

    // Calls fn on every object of every loaded scene, depth first (inactive ones too).
    void ForEachObject(const std::function<void(GameObject*)>& fn) const;
    // Every component of type T among the loaded objects (inactive ones too).
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = true) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;

    // A service of type T, made on first use with this engine.
    template <class T>
    T& Service() {
        auto it = services_.find(typeid(T));
        if (it != services_.end()) return static_cast<T&>(*it->second);
        auto owned = std::make_unique<T>(*this);
        T& ref = *owned;
        services_.emplace(typeid(T), std::move(owned));
        serviceOrder_.push_back(typeid(T));
        return ref;
    }
    template <class T>
    T* FindService() const {
        auto it = services_.find(typeid(T));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    // Adds a hook run in a phase of every frame; lower order runs first.
    void AddFrameHook(FramePhase phase, int order, std::function<void()> hook);

    SceneManager& sceneManager() { return *sceneManager_; }

    // Raised for every component just before it is deleted.
    Notification<Component*>& componentDestroyed() { return componentDestroyed_; }

    // Destroys at once (engine internals and scene unloading).
    void DestroyImmediate(Object* object);
    void QueueDestroy(Object* object);
    // Destroys at the end of the first frame whose game time is `seconds` past now.
    void QueueDestroyAfter(Object* object, float seconds);

    // Lifecycle plumbing used by game objects and the scene builder.
    void Register(Component* c);
    void ActivateScene(Scene* scene);
    void UnloadScene(Scene* scene);
    void MoveToDontDestroy(GameObject* root);
    void SetActiveScene(Scene* scene) { activeScene_ = scene; }
    Scene* AdoptScene(std::unique_ptr<Scene> scene);
    void RunComponentLive(Component* c, bool live);
    void RunAwake(Component* c);
    void StopRoutinesOf(Component* c);

    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    int64_t fixedStepsRun() const { return fixedSteps_; }
    // Differs for every engine made in this process, so that game-wide statics can tell
    // that they belong to an earlier run (tests make many engines).
    uint64_t epoch() const { return epoch_; }

private:
    struct Hook {
        FramePhase phase;
        int order;
        std::function<void()> fn;
    };
    struct RoutineEntry {
        uint64_t id;
        Component* owner;
        Handle<Component> ownerHandle;
        Routine::Handle coroutine;
    };
    void RunHooks(FramePhase phase);
    void RunPhase(uint8_t phase);
    void RunStarts();
    void RunFixedSteps(float dt);
    void RunRoutines();
    void RunDestroys();
    void CompactBehaviours();
    void DestroyObjectNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void Resume(RoutineEntry& entry);
    bool Ready(const RoutineWait& wait) const;

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> dontDestroy_;
    Scene* activeScene_ = nullptr;
    // One list per per-frame call, holding only the components that override it.
    std::vector<Component*> behaviours_[3];
    bool behavioursDirty_ = false;
    void Unregister(Component* c);
    std::vector<Handle<Component>> startQueue_;
    std::vector<ObjectTable::Id> destroyQueue_;
    struct TimedDestroy {
        ObjectTable::Id id;
        double due;
    };
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<RoutineEntry> routines_;
    uint64_t nextRoutineId_ = 0;
    std::unordered_map<std::type_index, std::unique_ptr<EngineService>> services_;
    std::vector<std::type_index> serviceOrder_;  // creation order; torn down in reverse
    std::vector<Hook> hooks_;
    std::unique_ptr<SceneManager> sceneManager_;
    Notification<Component*> componentDestroyed_;
    double fixedAccumulator_ = 0;
    int64_t fixedSteps_ = 0;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool inFrame_ = false;
    Engine* previous_ = nullptr;
    uint64_t epoch_ = 0;
    uint64_t runningRoutine_ = 0;
    bool stopRunningRoutine_ = false;
};

}  // namespace pw

#include "platform/scene/game_object.h"

namespace pw {

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    ForEachObject([&](GameObject* o) {
        if (!includeInactive && !o->activeInHierarchy()) return;
        for (auto& c : o->components())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    });
    return out;
}

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    ForEachObject([&](GameObject* o) {
        if (found || (!includeInactive && !o->activeInHierarchy())) return;
        for (auto& c : o->components()) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                if (includeInactive || c->enabled()) {
                    found = t;
                    return;
                }
            }
        }
    });
    return found;
}

}  // namespace pw
