#pragma once
// A loaded scene: the root objects it owns, its name and build index.
#include <memory>
#include <string>
#include <vector>

namespace pw {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();

    const std::string& name() const { return name_; }
    // -1 for scenes outside the build (the survive-scene-load scene, test scenes).
    int buildIndex() const { return buildIndex_; }
    // True once activated: its objects get their lifecycle calls.
    bool inPlay() const { return inPlay_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // A root object by name.
    GameObject* FindRoot(std::string_view name) const;
    // An object by slash-separated path from the scene root ("Pieces/Cube").
    GameObject* FindByPath(std::string_view path) const;

private:
    friend class GameObject;
    friend class Engine;
    friend class SceneBuilder;
    friend class ObjectCopier;
    std::string name_;
    int buildIndex_;
    bool inPlay_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace pw
