#pragma once
// The one persistent player record.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace pw {

// Fields in declared order, which is also their order in the player file.
struct PlayerData {
    bool sound = true;
    bool music = true;
    bool vibrations = true;
    std::string userId;    // reserved, always empty
    std::string saveDate;  // local date and time of the last save; informational only
    std::int32_t completedLevels = 0;
    std::int32_t money = 100;
    std::int32_t currentHint = 0;  // hints of the current level bought, 0 to 3
    bool adsDisabled_IAP = false;
    bool RODOAccepted = false;
    bool gameCompleted = false;
    bool gameRated = false;

    bool operator==(const PlayerData&) const = default;
};

// One field of the record, for code that walks all of them (file mapping, save tool).
struct PlayerDataField {
    enum class Kind { Bool, Int32, Text };
    std::string_view name;
    Kind kind;
    bool PlayerData::*boolField = nullptr;
    std::int32_t PlayerData::*intField = nullptr;
    std::string PlayerData::*textField = nullptr;
};

// The twelve fields in declared order.
std::span<const PlayerDataField> PlayerDataFields();
// The field of that exact name, or null.
const PlayerDataField* FindPlayerDataField(std::string_view name);

}  // namespace pw
