#pragma once
// The puzzlewright-save command line: show, set and reset a player file.
#include <ctime>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>

#include "core/save/player_data.h"

namespace pw {

// Exit codes of the tool.
inline constexpr int kSaveToolOk = 0;
inline constexpr int kSaveToolFileError = 1;   // missing or unreadable file, failed write
inline constexpr int kSaveToolUsageError = 2;  // bad command, field or value; file untouched

// Runs one command; `args` excludes the program name. `localNow` gives the local time that
// set and reset stamp into saveDate (the clock when empty).
int RunSaveTool(std::span<const std::string> args, std::ostream& out, std::ostream& err,
                const std::function<std::tm()>& localNow = {});

// The record as one JSON object keyed by the field names, in field order.
std::string PlayerDataToJson(const PlayerData& data);

}  // namespace pw
