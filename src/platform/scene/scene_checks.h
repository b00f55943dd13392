#pragma once
// Runs every component's data checks over a loaded scene (references resolved, not in play).
#include <functional>
#include <string>

#include "platform/scene/component_check.h"

namespace pw {

class Component;
class GameObject;
class Object;
class Scene;
struct EventCall;

// Checks every component of every object, inactive ones included, depth first.
CheckReport RunComponentChecks(const Scene& scene);

// Every data call of every scene event in the scene, inside records too, with the component
// whose event holds it. Checks use it to learn what the scene data can call.
void ForEachEventCall(const Scene& scene,
                      const std::function<void(const Component& owner, const EventCall&)>& fn);

// "Riddle/PadRed": the object's path from the scene root, as checks name objects.
std::string ObjectPath(const GameObject* object);
// The game object of an object or of a component; nullptr for none.
const GameObject* GameObjectOf(const Object* o);

// Every component of the scene, depth first, inactive objects included.
void ForEachComponent(const Scene& scene, const std::function<void(const Component&)>& fn);

}  // namespace pw
