#pragma once
// Energy poured between batteries: from the battery on the minus pole into the one on the
// plus pole, until the source is empty or the destination full.
#include <optional>
#include <string>
#include <vector>

namespace pw::riddles {

// Units that flow from a source holding `sourceValue` into a destination holding
// `destValue` of `destMax`; 0 or less means nothing can flow.
int EnergyTransferAmount(int sourceValue, int destValue, int destMax);

struct EnergyState {
    std::vector<int> values;  // per battery, in the controller's order
    bool operator==(const EnergyState&) const = default;
};

struct EnergyMove {
    int from = 0;  // battery on the minus pole
    int to = 0;    // battery on the plus pole
    bool operator==(const EnergyMove&) const = default;
};

struct EnergyRules {
    using State = EnergyState;
    using Move = EnergyMove;

    std::vector<int> capacities;
    // allowed[i]: the batteries battery i may feed.
    std::vector<std::vector<int>> allowed;
    int target = 0;
    int targetValue = 0;

    bool Allows(int from, int to) const;
    // Refused: a battery onto itself, a pair not allowed, or nothing to move.
    std::optional<EnergyState> Apply(const EnergyState& s, const EnergyMove& m) const;
    bool IsSolved(const EnergyState& s) const;
    std::vector<EnergyMove> LegalMoves(const EnergyState& s) const;
    std::string StateKey(const EnergyState& s) const;
};

}  // namespace pw::riddles
