#pragma once
// Components: the game's code units, attached to game objects and driven by the engine.
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "platform/scene/object.h"
#include "platform/time/routine.h"

namespace pw {

class GameObject;
class Transform;
struct TypeInfo;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    bool enabled() const { return enabled_; }
    // Runs OnEnable/OnDisable when this changes whether the component is live.
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // The registered type name ("TargetPlace"), or "" for unregistered types.
    std::string_view typeName() const;
    const TypeInfo* typeInfo() const { return typeInfo_; }

    template <class T>
    T* GetComponent() const;

    // Routines belong to the component: they stop when its object is deactivated or
    // destroyed. Runs the routine at once up to its first wait.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Lifecycle, called by the engine in its frame order.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The app went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool paused) {}

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Engine;
    friend struct ComponentAccess;
    GameObject* gameObject_ = nullptr;
    const TypeInfo* typeInfo_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not
    bool startQueued_ = false;
    uint8_t phases_ = 0;  // which of Update/FixedUpdate/LateUpdate the type overrides
    int32_t behaviourSlot_[3] = {-1, -1,
                                 -1};  // in the engine's Update/FixedUpdate/LateUpdate lists
};

// Which per-frame calls a component type overrides, so that the engine skips the rest.
enum ComponentPhase : uint8_t { kPhaseUpdate = 1, kPhaseFixedUpdate = 2, kPhaseLateUpdate = 4 };

template <class T>
constexpr uint8_t ComponentPhasesOf() {
    uint8_t p = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) p |= kPhaseUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
        p |= kPhaseFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
        p |= kPhaseLateUpdate;
    return p;
}

}  // namespace pw
