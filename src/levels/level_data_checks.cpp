// Checks of the level data files run by `puzzlewright check`: every hint and goal file has
// an entry at the position of every level id of the build.
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/level_id.h"
#include "levels/level_data.h"
#include "localization/game_language.h"
#include "localization/language_resources.h"
#include "platform/device/system_language.h"
#include "platform/resources/asset_checks.h"
#include "platform/resources/resources.h"

namespace pw {
namespace {

// The level ids of the build that need hints and goals. The end-of-levels scene (id
// 100000) has no riddle: the overlay's lookup falls beyond the lists and finds no hints
// and an empty goal, as it should, so it needs no entry (which would take 100001).
std::set<int> LevelIdsNeedingData(const std::vector<std::string>& scenes) {
    std::set<int> ids;
    for (size_t i = 1; i < scenes.size(); ++i)
        if (auto id = LevelIdFromSceneName(scenes[i]); id && *id != kEndOfLevelsId && *id >= 0)
            ids.insert(*id);
    return ids;
}

template <class Parse, class Valid>
void CheckLevelFile(const std::string& resource, bool required, const std::set<int>& ids,
                    Parse parse, Valid valid, std::vector<LoadError>& errors) {
    auto text = Resources::LoadText(resource);
    if (!text) {
        // Other languages fall back on the English file.
        if (required) errors.push_back({resource + ".json", "", "level data file not found"});
        return;
    }
    auto file = parse(*text);
    if (file.error) {
        errors.push_back({resource + ".json", file.error->path, file.error->message});
        return;
    }
    for (int id : ids) {
        auto [size, ok, listName] = valid(file.root, id);
        if (static_cast<size_t>(id) >= size)
            errors.push_back({resource + ".json", "/" + listName,
                              "no entry at position " + std::to_string(id) + " for level " +
                                  std::to_string(id) + " (the list has " + std::to_string(size) +
                                  ")"});
        else if (!ok)
            errors.push_back({resource + ".json", "/" + listName + "/" + std::to_string(id),
                              "the entry of level " + std::to_string(id) + " is damaged"});
    }
}

std::vector<LoadError> CheckLevelDataFiles(const AssetCheckInput& input) {
    const std::set<int> ids = LevelIdsNeedingData(input.buildScenes);
    std::vector<LoadError> errors;
    for (SystemLanguage language : GameLanguage::availableLanguages) {
        const std::string_view name = SystemLanguageName(language);
        const bool required = language == SystemLanguage::English;
        CheckLevelFile(
            HintsFileResource(name), required, ids, ParseHintsFile,
            [](const HintDataRoot& r, int id) {
                const size_t n = r.HintsData.size();
                return std::tuple{n, static_cast<size_t>(id) < n && r.HintsData[id].valid,
                                  std::string("HintsData")};
            },
            errors);
        CheckLevelFile(
            GoalsFileResource(name), required, ids, ParseGoalsFile,
            [](const GoalDataRoot& r, int id) {
                const size_t n = r.GoalsData.size();
                return std::tuple{n, static_cast<size_t>(id) < n && r.GoalsData[id].valid,
                                  std::string("GoalsData")};
            },
            errors);
    }
    return errors;
}

const bool kRegistered = AssetChecks::Register("hint and goal files", CheckLevelDataFiles);

}  // namespace
}  // namespace pw
