/*
 * Holds the constant table that ties each field name of the player record to its kind and member
 * pointer. The serialiser and the full reader walk this table instead of naming the members
 * themselves.
 */
#include "core/save/player_data.h"

#include <array>

namespace pw {
namespace {

using Kind = PlayerDataField::Kind;

// Sets just the pointer that matches the kind; users of the table choose by kind and leave the
// null ones alone.
constexpr PlayerDataField Bool(std::string_view name, bool PlayerData::*field) {
    return {name, Kind::Bool, field, nullptr, nullptr};
}
constexpr PlayerDataField Int(std::string_view name, std::int32_t PlayerData::*field) {
    return {name, Kind::Int32, nullptr, field, nullptr};
}
constexpr PlayerDataField Text(std::string_view name, std::string PlayerData::*field) {
    return {name, Kind::Text, nullptr, nullptr, field};
}

// The order is the file order. ParseCanonical in player_data_format.cpp names the fields itself in
// this same order, so both must change together.
constexpr std::array kFields = {
    Bool("sound", &PlayerData::sound),
    Bool("music", &PlayerData::music),
    Bool("vibrations", &PlayerData::vibrations),
    Text("userId", &PlayerData::userId),
    Text("saveDate", &PlayerData::saveDate),
    Int("completedLevels", &PlayerData::completedLevels),
    Int("money", &PlayerData::money),
    Int("currentHint", &PlayerData::currentHint),
    Bool("adsDisabled_IAP", &PlayerData::adsDisabled_IAP),
    Bool("RODOAccepted", &PlayerData::RODOAccepted),
    Bool("gameCompleted", &PlayerData::gameCompleted),
    Bool("gameRated", &PlayerData::gameRated),
};

}  // namespace

std::span<const PlayerDataField> PlayerDataFields() {
    return kFields;
}

const PlayerDataField* FindPlayerDataField(std::string_view name) {
    for (const auto& field : kFields) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

}  // namespace pw
