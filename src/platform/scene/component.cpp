/*
 * Passes a component's enabling and coroutines on to the current engine, which runs the callbacks
 * and holds the routines. The owning object gates both: unless it is active in the hierarchy, no
 * callback runs and no routine starts.
 */
#include "platform/scene/component.h"

#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

namespace pw {

Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // On a detached component or an inactive object only the flag changes, and no engine is
    // needed.
    if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
    Engine::Current().RunComponentLive(this, enabled);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

std::string_view Component::typeName() const {
    return typeInfo_ ? std::string_view(typeInfo_->name) : std::string_view();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // Deactivation stops routines, so one started on an inactive object would never end.
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        Log::Warning("Coroutine couldn't be started because the game object '" +
                     (gameObject_ ? gameObject_->name : std::string()) + "' is inactive");
        return {};
    }
    return Engine::Current().StartRoutine(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
    // The engine looks the handle up by id without comparing owners, so it may belong to another
    // component's routine.
    Engine::Current().StopRoutine(handle);
}

void Component::StopAllCoroutines() {
    Engine::Current().StopRoutinesOf(this);
}

}  // namespace pw
