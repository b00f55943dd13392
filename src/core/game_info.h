#pragma once
#include <string_view>

namespace pw {

// The game's name as players see it, and its version.
inline constexpr std::string_view kGameName = "Puzzlewright";
std::string_view GameVersion();

}  // namespace pw
