// `puzzlewright check`: every build scene after the loading scene is a level, and the level
// flow reads its id from the name.
#include "core/level_id.h"
#include "platform/resources/asset_checks.h"

namespace pw {
namespace {

std::vector<LoadError> CheckLevelSceneNames(const AssetCheckInput& input) {
    std::vector<LoadError> errors;
    for (size_t i = 1; i < input.buildScenes.size(); ++i) {
        const std::string& name = input.buildScenes[i];
        if (!LevelIdFromSceneName(name))
            errors.push_back({"scenes/" + name + ".json", "/name",
                              "level scene '" + name +
                                  "' carries no level id after its first three characters "
                                  "(the game would log level id -1 and show no goal)"});
    }
    return errors;
}

const bool kRegistered = AssetChecks::Register("level scene names", CheckLevelSceneNames);

}  // namespace
}  // namespace pw
