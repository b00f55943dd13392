/*
 * Tears down a scene's objects and looks them up by name or slash-separated path, answering null
 * when nothing matches.
 */
#include "platform/scene/scene.h"

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace pw {

// The loop ends only because destroying a root also takes it out of `roots_`; the last root goes
// first.
Scene::~Scene() {
    // Through the engine, so that its lists forget the objects' components.
    while (!roots_.empty()) Engine::Current().DestroyImmediate(roots_.back().get());
}

GameObject* Scene::FindRoot(std::string_view name) const {
    for (auto& r : roots_)
        if (r->name == name) return r.get();
    return nullptr;
}

GameObject* Scene::FindByPath(std::string_view path) const {
    // "A/B/C" becomes root "A" and "B/C" for the transform search. Without a slash the whole path
    // is the root's name.
    const size_t slash = path.find('/');
    GameObject* root = FindRoot(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    Transform* t = root->transform()->Find(path.substr(slash + 1));
    return t ? t->gameObject() : nullptr;
}

}  // namespace pw
