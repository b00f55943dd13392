#pragma once
// The persistent "Utilities" object and the find-or-create accessor of the components it
// carries (Globals, UserPreferences, PersistentTimer).
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace pw {

inline constexpr const char* kUtilitiesObjectName = "Utilities";

// The active "Utilities" object, made (and kept across scene loads) when there is none.
GameObject* FindOrCreateUtilitiesObject();

// The accessor: the cached component if it still exists, else one found among the loaded
// objects, else a new one on the Utilities object.
template <class C>
C* UtilitiesInstance(Handle<C>& cached) {
    if (C* c = cached.get()) return c;
    if (C* found = Engine::Current().FindObjectOfType<C>()) {
        cached = found;
        return found;
    }
    GameObject* utilities = FindOrCreateUtilitiesObject();
    C* created = utilities->AddComponent<C>();
    cached = created;
    return created;
}

}  // namespace pw
