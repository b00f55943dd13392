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
#include "platform/serialization/nrbf_reader.h"

namespace pw {

inline constexpr std::string_view kPlayerDataClassName = "PlayerData";
inline constexpr std::string_view kPlayerDataAssembly =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// A player record is a dozen values; these limits leave room for much larger well-formed
// messages while keeping what a damaged file can make the reader allocate small.
inline constexpr nrbf::ReadLimits kPlayerFileLimits{64, 1u << 16};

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
// Parses a whole file within kPlayerFileLimits.
PlayerDataParse ParsePlayerData(std::span<const std::uint8_t> bytes);

}  // namespace pw
