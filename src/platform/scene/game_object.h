#pragma once
// Game objects: a name, tag, layer, active flag, a transform, components and children.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace pw {

class Scene;

class GameObject final : public Object {
public:
    // Creates a root object in the active scene (or the given one). Owned by the scene.
    static GameObject* Create(std::string name, Scene* scene = nullptr);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs Awake/OnEnable or OnDisable on the subtree as its live state changes.
    void SetActive(bool active);
    // Scene data's way to destroy an object, now (0) or after that many seconds.
    void DestroyAfter(float seconds) { Object::Destroy(this, seconds); }
    bool CompareTag(std::string_view t) const { return tag == t; }

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    // Adds a component; on a live object its Awake and OnEnable run before this returns.
    template <class T>
    T* AddComponent() {
        auto owned = std::make_unique<T>();
        T* c = owned.get();
        Attach(std::move(owned), nullptr, ComponentPhasesOf<T>());
        return c;
    }
    // Adds a component made by the registry (type given by name in scene data).
    Component* AddComponent(const TypeInfo& type);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* parent() const { return parent_; }

    // The first active object with that name among all loaded scenes.
    static GameObject* Find(std::string_view name);
    // The first active object with that tag.
    static GameObject* FindWithTag(std::string_view tag);
    // Keeps the object's root alive across scene loads.
    static void DontDestroyOnLoad(GameObject* object);

private:
    friend class Transform;
    friend class Engine;
    friend class Scene;
    friend class SceneBuilder;
    friend class ObjectCopier;
    GameObject() = default;

    void Attach(std::unique_ptr<Component> component, const TypeInfo* type, uint8_t phases);
    void SetParentInternal(GameObject* parent, Scene* scene, int siblingIndex = -1);
    void RefreshHierarchy(bool parentActive);
    void SetSceneRecursive(Scene* scene);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
    }

    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace pw
