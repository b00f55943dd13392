/*
 * Repairs a loaded record in place: each field is tested on its own, and Replace records the
 * warning and overwrites the value, so a record already in range comes back unchanged with an
 * empty list.
 */
#include "core/save/player_data_limits.h"

namespace pw {
namespace {
void Replace(std::int32_t& field, std::int32_t value, const char* name, const char* why,
             std::vector<std::string>& warnings) {
    // The warning is built before the field is overwritten, because it quotes the old value.
    warnings.push_back("Player file: " + std::string(name) + " " + std::to_string(field) + " " +
                       why + "; counted as " + std::to_string(value));
    field = value;
}
}  // namespace

std::vector<std::string> ClampForPlay(PlayerData& data) {
    std::vector<std::string> warnings;
    if (data.currentHint < 0 || data.currentHint > 3)
        Replace(data.currentHint, 0, "currentHint", "is outside 0..3", warnings);
    if (data.completedLevels < 0)
        Replace(data.completedLevels, 0, "completedLevels", "is below 0", warnings);
    if (data.money < 0) Replace(data.money, 0, "money", "is below 0", warnings);
    // For example, 1500000000 becomes 999999999, with one warning.
    if (data.money > kMaxMoney)
        Replace(data.money, kMaxMoney, "money", "is above the cap", warnings);
    return warnings;
}

}  // namespace pw
