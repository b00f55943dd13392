#pragma once
// Level ids: a level scene's name is three characters followed by its decimal id.
#include <optional>
#include <string_view>

namespace pw {

inline constexpr int kEndOfLevelsId = 100000;

// The id in a scene name ("Lvl12" -> 12); nullopt when the rest is not a decimal number.
std::optional<int> LevelIdFromSceneName(std::string_view sceneName);

// The active scene's level id, -1 when its name carries none (the loading scene).
int CurrentLevelIdOrMinusOne();

}  // namespace pw
