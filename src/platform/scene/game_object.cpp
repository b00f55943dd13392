/*
 * Builds objects, moves them in the tree and keeps each one's live state in step with its own
 * flag, its ancestors and its scene. Ownership runs downwards: a scene or parent holds the object,
 * which holds its components and children. Attach and RefreshHierarchy both start components,
 * running Awake before the enable step, and a change of live state spreads from parent to child.
 */
#include "platform/scene/game_object.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

namespace pw {

GameObject* GameObject::Create(std::string name, Scene* scene) {
    Engine& engine = Engine::Current();
    if (!scene) scene = engine.activeScene();
    if (!scene) scene = engine.CreateScene("Untitled");
    std::unique_ptr<GameObject> owned(new GameObject());
    GameObject* go = owned.get();
    go->name = std::move(name);
    go->scene_ = scene;
    // By the time Attach may run component code, the scene already owns the object and transform_
    // is set.
    scene->roots_.push_back(std::move(owned));
    auto t = std::unique_ptr<Transform>(new Transform());
    go->transform_ = t.get();
    go->activeInHierarchy_ = scene->inPlay();
    go->Attach(std::move(t), nullptr, 0);
    return go;
}

GameObject::~GameObject() {
    // Children first, then components (the transform last: others may use it).
    children_.clear();
    while (components_.size() > 1) components_.pop_back();
    // Create attaches the transform first, so it sits at index 0 and outlasts the loop above.
    components_.clear();
}

void GameObject::Attach(std::unique_ptr<Component> component, const TypeInfo* type,
                        uint8_t phases) {
    Component* c = component.get();
    c->gameObject_ = this;
    c->typeInfo_ = type ? type : Registry::FindByType(typeid(*c));
    c->phases_ = phases;
    components_.push_back(std::move(component));
    Engine& engine = Engine::Current();
    engine.Register(c);
    if (activeInHierarchy_) {
        engine.RunAwake(c);
        // Awake may have switched the object off, so its live state is read again.
        if (c->enabled_ && activeInHierarchy_) engine.RunComponentLive(c, true);
    }
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    auto owned = type.create();
    Component* c = owned.get();
    Attach(std::move(owned), &type, type.phases);
    return c;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    RefreshHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshHierarchy(bool parentActive) {
    const bool now = activeSelf_ && parentActive && scene_ && scene_->inPlay();
    // No change here means none below either, so the subtree is skipped.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    Engine& engine = Engine::Current();
    // A callback can call SetActive and re-enter this method. The nested call then handles all
    // components, and this loop stops because the state no longer equals now. Indexing also
    // survives a callback that adds a component and reallocates the vector.
    for (size_t i = 0; i < components_.size() && activeInHierarchy_ == now; ++i) {
        Component* c = components_[i].get();
        if (now) {
            engine.RunAwake(c);
            if (c->enabled_ && activeInHierarchy_) engine.RunComponentLive(c, true);
        } else {
            engine.RunComponentLive(c, false);
            engine.StopRoutinesOf(c);
        }
    }
    // Children get the current state rather than now, which a nested call may have overturned.
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->RefreshHierarchy(activeInHierarchy_);
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

void GameObject::SetParentInternal(GameObject* parent, Scene* scene, int siblingIndex) {
    // Take ownership from wherever the object is now.
    std::unique_ptr<GameObject> owned;
    auto& from = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [this](auto& o) { return o.get() == this; });
    if (it == from.end()) return;
    owned = std::move(*it);
    from.erase(it);
    auto& to = parent ? parent->children_ : scene->roots_;
    // The index counts siblings after the removal: moving A to 2 in A, B, C first leaves B, C and
    // then gives B, C, A. A negative or too large index appends.
    if (siblingIndex < 0 || siblingIndex > static_cast<int>(to.size()))
        siblingIndex = static_cast<int>(to.size());
    to.insert(to.begin() + siblingIndex, std::move(owned));
    parent_ = parent;
    // The scene is set before the refresh, which asks it whether it is in play.
    SetSceneRecursive(parent ? parent->scene_ : scene);
    RefreshHierarchy(parent ? parent->activeInHierarchy_ : true);
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    Engine::Current().ForEachObject([&](GameObject* o) {
        // The walk goes on after a match, so the check on found keeps the first one.
        if (!found && o->activeInHierarchy_ && o->name == name) found = o;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    Engine::Current().ForEachObject([&](GameObject* o) {
        if (!found && o->activeInHierarchy_ && o->tag == tag) found = o;
    });
    return found;
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    Engine::Current().MoveToDontDestroy(object);
}

}  // namespace pw
