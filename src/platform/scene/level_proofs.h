#pragma once
// Whether a level scene is proven solvable and finishes the level: a data check proved its
// riddle from the scene data (CheckReport::Proven), or it has a solve replay; and some
// scene event calls the operation that completes the level.
#include <string>
#include <vector>

#include "platform/scene/component_check.h"

namespace pw {

class Scene;

struct LevelProofRules {
    // Solve replays are <replaysDir>/<scene>.solve.json.
    std::string replaysDir = "replays";
    // The relay operation a riddle's solved event must reach.
    std::string completionType = "LevelManagerEvents";
    std::string completionOperation = "ExecuteOnLevelCompleted";
};

struct LevelProof {
    // "solver: <object>: <Component>: <how>" or "replay: <file>"; empty when not proven.
    std::string how;
    std::vector<std::string> errors;
};

// `checks` is what RunComponentChecks reported for the loaded `scene`.
LevelProof ProveLevel(const Scene& scene, const CheckReport& checks, const LevelProofRules& rules);

}  // namespace pw
