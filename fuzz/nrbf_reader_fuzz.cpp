// Feeds arbitrary bytes to the player file reader. Anything it accepts as a player record
// must write out and read back as the same record, and the shortcut for the game's own
// layout must answer exactly what the general reader answers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/save/player_data_format.h"
#include "platform/serialization/nrbf_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const pw::PlayerDataParse direct = pw::ParsePlayerData(bytes);
    pw::nrbf::ParseResult parsed = pw::nrbf::ParseMessage(bytes, pw::kPlayerFileLimits);
    if (!parsed) {
        if (parsed.error.empty() || direct.data) std::abort();
        return 0;
    }
    pw::PlayerDataParse record = pw::PlayerDataFromMessage(*parsed.message);
    if (direct.data != record.data) std::abort();
    if (!record.data) return 0;
    pw::PlayerDataParse again = pw::ParsePlayerData(pw::SerializePlayerData(*record.data));
    if (!again.data || !(*again.data == *record.data)) std::abort();
    return 0;
}
