/*
 * Finds scene data that loads but would not work as meant. CheckSceneShape works on the text of
 * one file and walks its nested object lists, while CheckMainCamera works on a built Scene and
 * walks its live objects. The text check is also registered with AssetChecks, which hands it the
 * data files through CheckAllShapes.
 */
#include "platform/scene/scene_shape_checks.h"

#include <map>

#include "platform/render/camera.h"
#include "platform/resources/asset_checks.h"
#include "platform/scene/data_node.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace pw {
namespace {

// Compares names within one list only, then recurses into each object's children with a fresh map,
// so equal names under different parents are fine. Anything that is not a list passes silently.
void CheckSiblings(const std::string& file, const DataNode& list, const std::string& path,
                   std::vector<LoadError>& errors) {
    if (!list.isArray()) return;
    std::map<std::string, std::string> seen;  // name -> path of its first object
    for (size_t i = 0; i < list.size(); ++i) {
        const DataNode object = list.at(i);
        const std::string here = path + "/" + std::to_string(i);
        if (!object.isObject()) continue;
        if (object["name"].isString()) {
            const std::string name = object["name"].asString();
            // emplace keeps the first entry. With Door, Key, Door under /objects, the error is
            // placed at /objects/2/name and points to /objects/0; a third Door would point to
            // /objects/0 as well.
            auto [it, fresh] = seen.emplace(name, here);
            if (!fresh)
                errors.push_back({file, here + "/name",
                                  "'" + name + "' is also the name of its sibling " + it->second +
                                      ": a reference path to either finds only the first"});
        }
        CheckSiblings(file, object["children"], here + "/children", errors);
    }
}

// An object counts as active when it and every parent are active (the scene is not in
// play yet, so the hierarchy flags are not set).
bool ActiveUpwards(const GameObject* o) {
    for (const Transform* t = o->transform(); t; t = t->parent())
        if (!t->gameObject()->activeSelf()) return false;
    return true;
}

// Depth-first search that stops at the first match. A tagged object whose camera is missing or
// disabled does not end it: its children and siblings are still tried.
bool FindMainCamera(const GameObject& o) {
    if (o.CompareTag("MainCamera") && ActiveUpwards(&o))
        if (const Camera* cam = o.GetComponent<Camera>(); cam && cam->enabled()) return true;
    for (auto& child : o.children())
        if (FindMainCamera(*child)) return true;
    return false;
}

std::vector<LoadError> CheckAllShapes(const AssetCheckInput& input) {
    std::vector<LoadError> errors;
    for (auto& [file, text] : input.dataFiles) {
        auto more = CheckSceneShape(file, text);
        errors.insert(errors.end(), more.begin(), more.end());
    }
    return errors;
}

// Initialising this constant is what registers the check; nothing here calls CheckAllShapes
// directly.
const bool kRegistered = AssetChecks::Register("scene shapes", CheckAllShapes);

}  // namespace

std::vector<LoadError> CheckSceneShape(const std::string& file, std::string_view text) {
    std::vector<LoadError> errors;
    std::string parseError;
    const DataNode root = DataNode::Parse(text, &parseError);
    if (!root.isObject()) return errors;  // loading reports it
    const DataNode objects = root["objects"];
    // rfind with position 0 matches only at the start of the name: "scenes/Lvl3.json" qualifies,
    // "old/scenes/Lvl3.json" does not. Other files may have an empty list.
    if (file.rfind("scenes/", 0) == 0 && objects.isArray() && objects.size() == 0)
        errors.push_back({file, "/objects", "the scene has no objects"});
    CheckSiblings(file, objects, "/objects", errors);
    return errors;
}

// An empty result means success. One usable camera under any root is enough.
std::optional<LoadError> CheckMainCamera(const std::string& file, const Scene& scene) {
    if (scene.roots().empty()) return std::nullopt;  // an empty scene is reported as such
    for (auto& root : scene.roots())
        if (FindMainCamera(*root)) return std::nullopt;
    return LoadError{file, "/objects",
                     "no main camera (an active object tagged \"MainCamera\" with an enabled "
                     "Camera): nothing in the scene would be seen or touched"};
}

}  // namespace pw
