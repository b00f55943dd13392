/*
 * Keeps the list of scenes in the build, queues requests to load them and swaps scenes when
 * ProcessPending runs. A load request is resolved to a build index, checked and added to pending_;
 * no scene file is read at that point. ProcessPending later builds the scene, keeps it waiting
 * while its AsyncOperation holds activation back, and then passes ownership to the engine. The
 * build list must be in place before a load is requested, since an index outside it is refused.
 */
#include "platform/scene/scene_manager.h"

#include "platform/log/log.h"
#include "platform/resources/resources.h"
#include "platform/scene/data_node.h"
#include "platform/scene/engine.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"

namespace pw {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}
SceneManager::~SceneManager() = default;

bool SceneManager::LoadBuildList() {
    const std::string file = "build.json";
    auto text = Resources::ReadFile(file);
    if (!text) {
        Log::Error(file + ": file not found in '" + Resources::root() + "'");
        return false;
    }
    std::string err;
    DataNode root = DataNode::Parse(*text, &err);
    if (!root.exists()) {
        Log::Error(file + ": malformed JSON: " + err);
        return false;
    }
    DataNode scenes = root["scenes"];
    if (!scenes.isArray() || scenes.size() == 0) {
        Log::Error(file + ": /scenes: expected a non-empty list of scene names");
        return false;
    }
    // Names are gathered here and moved into build_ only at the end, so a bad entry leaves the
    // previous build list as it was.
    std::vector<std::string> names;
    for (size_t i = 0; i < scenes.size(); ++i) {
        if (!scenes.at(i).isString()) {
            Log::Error(file + ": " + scenes.at(i).path() + ": expected a scene name");
            return false;
        }
        // A scene name becomes a file path: it must not lead out of the assets folder.
        if (!Resources::IsInside(scenes.at(i).asString())) {
            Log::Error(file + ": " + scenes.at(i).path() + ": scene '" + scenes.at(i).asString() +
                       "' leaves the assets folder");
            return false;
        }
        names.push_back(scenes.at(i).asString());
    }
    DataNode layers = root["layers"];
    for (const std::string& name : layers.keys()) {
        DataNode l = layers[name];
        // The kind is tested before the value is read. 0 and 31 are accepted, -1 and 32 are
        // refused, so the cast to int below loses nothing.
        if (l.kind() != DataNode::Kind::Integer || l.asInt() < 0 || l.asInt() > 31) {
            Log::Error(file + ": " + l.path() + ": expected a layer number 0..31");
            return false;
        }
        Layers::SetName(static_cast<int>(l.asInt()), name);
    }
    build_ = std::move(names);
    return true;
}

// The first match wins: in a list A, B, A the name A gives 0, and the entry at 2 can be reached
// only by its index.
int SceneManager::BuildIndexOf(const std::string& name) const {
    for (size_t i = 0; i < build_.size(); ++i)
        if (build_[i] == name) return static_cast<int>(i);
    return -1;
}

void SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it is not in the build");
        return;
    }
    // Without an operation nothing can hold this load back: it is built and activated in the same
    // ProcessPending call.
    pending_.push_back({buildIndex, nullptr, nullptr});
}

void SceneManager::LoadScene(const std::string& name) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not in the build");
        return;
    }
    LoadScene(index);
}

// Returns null for a bad index, so check the result before awaiting it: the awaiter dereferences
// it at once. The queue drops its share once the load is done and an awaiter keeps only the
// address, so the waiting side must hold the pointer too.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it is not in the build");
        return nullptr;
    }
    pending_.push_back({buildIndex, op, nullptr});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not in the build");
        return nullptr;
    }
    return LoadSceneAsync(index);
}

SceneInfo SceneManager::GetActiveScene() const {
    Scene* s = engine_.activeScene();
    if (!s) return {};
    return {s->name(), s->buildIndex()};
}

std::string SceneLoadFailure::text() const {
    std::string out = "Scene '" + name + "' could not be loaded:";
    for (const LoadError& e : errors) out += "\n" + e.text();
    return out;
}

std::unique_ptr<Scene> SceneManager::Build(int buildIndex,
                                           std::optional<SceneLoadFailure>& failure) {
    ++scenesBuilt_;
    SceneLoadResult result = SceneLoader::FromBuild(build_[buildIndex], buildIndex);
    for (auto& e : result.errors) {
        Log::Error(e.text());
        errors_.push_back(e);
    }
    // One error is enough to discard the loaded scene. The caller then gets an empty scene and a
    // filled `failure`, never a null pointer.
    if (result.errors.empty()) return std::move(result.scene);
    failure = SceneLoadFailure{build_[buildIndex], buildIndex, result.errors};
    return std::make_unique<Scene>(build_[buildIndex], buildIndex);
}

// The old scenes go before the new one is adopted; the scene for objects that outlive a load is
// spared. The new scene is made the active one before ActivateScene runs, and sceneLoaded comes
// last.
void SceneManager::Activate(std::unique_ptr<Scene> scene) {
    for (Scene* s : engine_.loadedScenes())
        if (s != engine_.dontDestroyOnLoadScene()) engine_.UnloadScene(s);
    Scene* adopted = engine_.AdoptScene(std::move(scene));
    engine_.SetActiveScene(adopted);
    Log::Info("Active scene: " + adopted->name() + " (build index " +
              std::to_string(adopted->buildIndex()) + ")");
    engine_.ActivateScene(adopted);
    SceneInfo info{adopted->name(), adopted->buildIndex()};
    sceneLoaded_.Raise(info);
}

void SceneManager::ProcessPending() {
    if (pending_.empty()) return;
    // A load started while activating waits for the next frame.
    std::vector<Pending> work;
    // Swapping also keeps the loop valid: a LoadScene call made during activation grows pending_,
    // not the vector being walked.
    work.swap(pending_);
    std::vector<Pending> keep;
    for (auto& p : work) {
        // A held load comes back here on each call with `built` already set, so its file is read
        // once. Held for three frames, it is built in the first and only activated in the last.
        if (!p.built) p.built = Build(p.buildIndex, p.failure);
        if (p.operation) {
            p.operation->progress_ = 0.9f;
            if (!p.operation->allowSceneActivation) {
                keep.push_back(std::move(p));
                continue;
            }
        }
        Activate(std::move(p.built));
        if (p.operation) {
            p.operation->progress_ = 1.0f;
            p.operation->done_ = true;
        }
        // Raised after the operation is marked done, so a handler already sees isDone() as true;
        // sceneLoaded handlers, called inside Activate, still see false.
        if (p.failure) sceneLoadFailed_.Raise(*p.failure);
    }
    for (auto& k : keep) pending_.insert(pending_.begin(), std::move(k));
}

}  // namespace pw
