#pragma once
// `check`'s rule for the levels of the build: each is proven (by a data check's solver or a
// solve replay) and its riddle's solved event reaches the level completion.
#include <string>
#include <vector>

#include "platform/scene/component_check.h"
#include "platform/scene/load_context.h"

namespace pw {

class Scene;

// The solve replays beside the assets folder: <assets>/../replays.
std::string DefaultReplaysDir(const std::string& assets);

// Appends to `errors` what keeps the build scene `scene` (loaded from `file`, checked into
// `checks`) from counting as a proven level; nothing for scenes that are not levels (no
// level id in the name, or the end of the levels).
void CheckLevelProof(const Scene& scene, const std::string& file, const CheckReport& checks,
                     const std::string& replaysDir, std::vector<LoadError>& errors);

}  // namespace pw
