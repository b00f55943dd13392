#pragma once
// The player record as an MS-NRBF message: one "PlayerData" class record.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/player_data.h"
#include "platform/serialization/nrbf_message.h"

namespace pw {

inline constexpr std::string_view kPlayerDataClassName = "PlayerData";
inline constexpr std::string_view kPlayerDataAssembly =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The whole file for the record, byte for byte as the game has always written it.
std::vector<std::uint8_t> SerializePlayerData(const PlayerData& data);
// Same, appended to `out` (which a caller may reuse between saves).
void SerializePlayerData(const PlayerData& data, std::vector<std::uint8_t>& out);

struct PlayerDataParse {
    std::optional<PlayerData> data;
    std::string error;  // why there is no record
};

// The record held by a parsed message: the root must be a "PlayerData" class record with
// the twelve members (matched by name, in any order, further members ignored). Null
// strings read as empty text.
PlayerDataParse PlayerDataFromMessage(const nrbf::Message& message);
// Parses a whole file.
PlayerDataParse ParsePlayerData(std::span<const std::uint8_t> bytes);

}  // namespace pw
