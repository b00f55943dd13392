#pragma once
// What the game accepts from a player file: any 32-bit value may be in the file (another
// build or a hand-edited file wrote it), but the game plays only with values it can use.
#include <string>
#include <vector>

#include "core/save/player_data.h"

namespace pw {

// The most coins a balance holds; adding beyond it saturates.
inline constexpr int kMaxMoney = 999'999'999;

// Replaces values the game cannot use (currentHint outside 0..3, completedLevels below 0,
// money below 0 or above kMaxMoney) and returns one warning per replaced field.
std::vector<std::string> ClampForPlay(PlayerData& data);

}  // namespace pw
