#pragma once
// Checks of a scene's shape that loading alone lets pass: objects that a reference path
// cannot tell apart, a scene with no objects, a scene nothing can be seen through.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/load_context.h"

namespace pw {

class Scene;

// On a scene or template file's text: sibling objects of the same name (a path through
// them finds only the first), and, for a scene, an empty object list. `file`
// names the file in errors ("scenes/Lvl3.json"); a scene file's name starts with "scenes/".
std::vector<LoadError> CheckSceneShape(const std::string& file, std::string_view text);

// On a loaded scene (templates instantiated): an active object tagged "MainCamera" with a
// Camera, or the reason there is none.
std::optional<LoadError> CheckMainCamera(const std::string& file, const Scene& scene);

}  // namespace pw
