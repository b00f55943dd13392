#pragma once
// The build's scenes (assets/build.json) and loading them, at once or in the background.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/notification.h"
#include "platform/scene/load_context.h"
#include "platform/time/routine.h"
#include "platform/time/time.h"

namespace pw {

class Engine;
class Scene;

// A scene load in progress. Progress stops at 0.9 while activation is held back.
class AsyncOperation {
public:
    AsyncOperation() = default;
    // Waiters keep its address: never copied.
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    bool allowSceneActivation = true;
    float progress() const { return progress_; }
    bool isDone() const { return done_; }

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
};

// What the frame loop knows of the active scene.
struct SceneInfo {
    std::string name;
    int buildIndex = -1;
};

// A build scene that could not be loaded. An empty scene of its name and index is active
// instead of a half-built one, so that no object runs with broken wiring.
struct SceneLoadFailure {
    std::string name;
    int buildIndex = -1;
    std::vector<LoadError> errors;
    // "Scene 'Lvl3' could not be loaded:" and one line per error.
    std::string text() const;
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    // Reads assets/build.json; false (and an error logged) when it is missing or broken.
    bool LoadBuildList();
    void SetBuildList(std::vector<std::string> names) { build_ = std::move(names); }
    const std::vector<std::string>& buildList() const { return build_; }
    int sceneCountInBuildSettings() const { return static_cast<int>(build_.size()); }
    // -1 when the name is not in the build.
    int BuildIndexOf(const std::string& name) const;

    // Replaces the loaded scenes at the start of the next frame.
    void LoadScene(int buildIndex);
    void LoadScene(const std::string& name);
    // Loads during the next frame; activates when allowSceneActivation is true.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    SceneInfo GetActiveScene() const;
    // Raised after a scene became active and its objects woke.
    Notification<const SceneInfo&>& sceneLoaded() { return sceneLoaded_; }
    // Raised after a scene that failed to load was replaced by an empty one (and after
    // sceneLoaded for it).
    Notification<const SceneLoadFailure&>& sceneLoadFailed() { return sceneLoadFailed_; }
    // Load errors of every scene loaded so far in this run.
    const std::vector<LoadError>& loadErrors() const { return errors_; }
    // How many scenes were built from their files so far (an async load builds in one
    // frame and activates in a later one).
    int64_t scenesBuilt() const { return scenesBuilt_; }

    // Frame step 2 (called by the engine).
    void ProcessPending();

private:
    struct Pending {
        int buildIndex;
        std::shared_ptr<AsyncOperation> operation;
        std::unique_ptr<Scene> built;
        std::optional<SceneLoadFailure> failure;
    };
    void Activate(std::unique_ptr<Scene> scene);
    std::unique_ptr<Scene> Build(int buildIndex, std::optional<SceneLoadFailure>& failure);

    Engine& engine_;
    std::vector<std::string> build_;
    std::vector<Pending> pending_;
    Notification<const SceneInfo&> sceneLoaded_;
    Notification<const SceneLoadFailure&> sceneLoadFailed_;
    std::vector<LoadError> errors_;
    int64_t scenesBuilt_ = 0;
};

// For routines: `co_await *operation` (or `co_await operation`) resumes once the scene is
// active. The awaiter holds the operation by address; the operation itself is never copied.
struct AsyncOperationAwaiter {
    const AsyncOperation* operation;
    bool await_ready() const noexcept { return operation->isDone(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        RoutineWait& wait = h.promise().wait;
        wait = {};
        wait.kind = RoutineWait::Kind::Until;
        wait.frame = Time::frameCount();
        const AsyncOperation* op = operation;
        wait.predicate = [op] { return op->isDone(); };
    }
    void await_resume() const noexcept {}
};
inline AsyncOperationAwaiter operator co_await(const AsyncOperation& op) {
    return {&op};
}
inline AsyncOperationAwaiter operator co_await(const std::shared_ptr<AsyncOperation>& op) {
    return {op.get()};
}

}  // namespace pw
