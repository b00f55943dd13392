// `puzzlewright check`: every build scene after the loading scene is a level, and the level
// flow reads its id from the name; the rating scene alone carries none.
#include <string>

#include "core/level_id.h"
#include "platform/resources/asset_checks.h"

namespace pw {
namespace {

// The rating scene sits among the levels but is none: it has no riddle, goal or hints.
bool IsRatingScene(const AssetCheckInput& input, const std::string& name) {
    const std::string file = "scenes/" + name + ".json";
    for (const auto& [path, text] : input.dataFiles)
        if (path == file) return text.find("\"RateGameController\"") != std::string::npos;
    return false;
}

std::vector<LoadError> CheckLevelSceneNames(const AssetCheckInput& input) {
    std::vector<LoadError> errors;
    for (size_t i = 1; i < input.buildScenes.size(); ++i) {
        const std::string& name = input.buildScenes[i];
        if (!LevelIdFromSceneName(name) && !IsRatingScene(input, name))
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
