#pragma once
// Builds scenes and templates from their JSON files, in fixed phases: create every object
// and component, set every field, resolve every reference; only then do lifecycle calls run.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/load_context.h"

namespace pw {

class Scene;
class GameObject;
class Transform;

struct SceneLoadResult {
    std::unique_ptr<Scene> scene;  // not yet in play
    std::vector<LoadError> errors;
};

class SceneLoader {
public:
    // `file` names the source in errors ("scenes/Lvl1.json").
    static SceneLoadResult FromText(std::string_view file, std::string_view text, int buildIndex);
    // assets/scenes/<name>.json.
    static SceneLoadResult FromBuild(const std::string& name, int buildIndex);
};

// A template's objects built ahead of time (fields set, references resolved, assets loaded)
// and kept outside every scene: nothing of theirs runs until they are instantiated.
class PreparedTemplate {
public:
    PreparedTemplate();
    ~PreparedTemplate();
    PreparedTemplate(PreparedTemplate&&) noexcept;
    PreparedTemplate& operator=(PreparedTemplate&&) noexcept;

    // Built without errors and not yet used.
    bool ready() const { return staged_ != nullptr; }
    const std::string& path() const { return path_; }

private:
    friend PreparedTemplate PrepareTemplate(std::string_view, std::vector<LoadError>*);
    friend GameObject* Instantiate(PreparedTemplate&&, Transform*);
    std::unique_ptr<Scene> staged_;
    std::string path_;
};

// Builds templates/<path>.json ahead; not ready when it is missing or broken, with the
// errors appended to `errors` (nothing is logged).
PreparedTemplate PrepareTemplate(std::string_view templatePath,
                                 std::vector<LoadError>* errors = nullptr);

// Puts prepared objects in play exactly as Instantiate(path) makes them, and returns the
// first root; nullptr when it is not ready. The prepared template is used up.
GameObject* Instantiate(PreparedTemplate&& prepared, Transform* parent = nullptr);

// Makes the objects of templates/<path>.json under parent (or as roots of the active
// scene) and returns the first root; nullptr when the template is missing or broken, with
// the errors logged (and appended to `errors` when given).
GameObject* Instantiate(std::string_view templatePath, Transform* parent = nullptr,
                        std::vector<LoadError>* errors = nullptr);

// Checks a template without keeping it.
std::vector<LoadError> CheckTemplate(std::string_view templatePath);

}  // namespace pw
