/*
 * Reads the level id from a scene name by skipping its first three characters, whatever they are,
 * and parsing the rest.
 */
#include "core/level_id.h"

#include <charconv>

#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"

namespace pw {

std::optional<int> LevelIdFromSceneName(std::string_view name) {
    if (name.size() <= 3) return std::nullopt;
    std::string_view digits = name.substr(3);
    int value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Parsing stops at the first non-digit, so the end check rejects "Lvl12a"; ec catches missing
    // digits and overflow.
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

int CurrentLevelIdOrMinusOne() {
    if (!Engine::Exists()) return -1;
    return LevelIdFromSceneName(Engine::Current().sceneManager().GetActiveScene().name)
        .value_or(-1);
}

}  // namespace pw
