/*
 * Looks the object up by name on each call, so no pointer is cached here.
 */
#include "core/utilities.h"

namespace pw {

GameObject* FindOrCreateUtilitiesObject() {
    if (GameObject* existing = GameObject::Find(kUtilitiesObjectName)) return existing;
    GameObject* created = GameObject::Create(kUtilitiesObjectName);
    GameObject::DontDestroyOnLoad(created);
    return created;
}

}  // namespace pw
