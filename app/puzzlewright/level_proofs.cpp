/*
 * Decides which scenes count as levels and passes those to the prover, whose errors are filed
 * under the scene's file name.
 */
#include "level_proofs.h"

#include <filesystem>

#include "core/level_id.h"
#include "platform/scene/game_object.h"
#include "platform/scene/level_proofs.h"
#include "platform/scene/scene.h"

namespace pw {

std::string DefaultReplaysDir(const std::string& assets) {
    // Resolved as text only, without the disk: /g/assets gives /g/replays, even where assets is a
    // link to somewhere else.
    return (std::filesystem::path(assets) / ".." / "replays").lexically_normal().generic_string();
}

void CheckLevelProof(const Scene& scene, const std::string& file, const CheckReport& checks,
                     const std::string& replaysDir, std::vector<LoadError>& errors) {
    const auto id = LevelIdFromSceneName(scene.name());
    if (!id || *id == kEndOfLevelsId) return;
    LevelProofRules rules;
    rules.replaysDir = replaysDir;
    // The object part stays empty because these errors concern the level as a whole.
    for (auto& e : ProveLevel(scene, checks, rules).errors) errors.push_back({file, "", e});
}

}  // namespace pw
