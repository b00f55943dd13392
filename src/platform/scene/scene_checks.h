#pragma once
// Runs every component's data checks over a loaded scene (references resolved, not in play).
#include "platform/scene/component_check.h"

namespace pw {

class Scene;

// Checks every component of every object, inactive ones included, depth first.
CheckReport RunComponentChecks(const Scene& scene);

}  // namespace pw
