/*
 * Works out pours between batteries on plain integer vectors, with no scene objects involved.
 * Apply is the centre: it tests the indices, then the allowed pairs, then the amount, and hands
 * back a changed copy. LegalMoves relies on that copy to try each allowed pair without disturbing
 * the state it was given.
 */
#include "riddles/energy_cables/energy_cables_rules.h"

#include <algorithm>

namespace pw::riddles {

int EnergyTransferAmount(int sourceValue, int destValue, int destMax) {
    // A source of 5 pouring into a destination at 6 of 8 finds room for 2, so 2 flow and 3 stay
    // behind.
    return std::min(sourceValue, destMax - destValue);
}

bool EnergyRules::Allows(int from, int to) const {
    if (from == to || from < 0 || to < 0) return false;
    if (from >= static_cast<int>(allowed.size())) return false;
    const std::vector<int>& feeds = allowed[from];
    return std::find(feeds.begin(), feeds.end(), to) != feeds.end();
}

std::optional<EnergyState> EnergyRules::Apply(const EnergyState& s, const EnergyMove& m) const {
    const int n = static_cast<int>(s.values.size());
    // Negative indices pass this test and are refused by Allows, so both must come before the
    // subscripts below.
    if (m.from >= n || m.to >= n || m.to >= static_cast<int>(capacities.size()))
        return std::nullopt;
    if (!Allows(m.from, m.to)) return std::nullopt;
    const int amount = EnergyTransferAmount(s.values[m.from], s.values[m.to], capacities[m.to]);
    if (amount <= 0) return std::nullopt;
    EnergyState next = s;
    next.values[m.from] -= amount;
    next.values[m.to] += amount;
    return next;
}

bool EnergyRules::IsSolved(const EnergyState& s) const {
    return target >= 0 && target < static_cast<int>(s.values.size()) &&
           s.values[target] == targetValue;
}

std::vector<EnergyMove> EnergyRules::LegalMoves(const EnergyState& s) const {
    std::vector<EnergyMove> moves;
    for (int from = 0; from < static_cast<int>(allowed.size()); ++from)
        for (int to : allowed[from]) {
            EnergyMove m{from, to};
            if (Apply(s, m)) moves.push_back(m);
        }
    return moves;
}

std::string EnergyRules::StateKey(const EnergyState& s) const {
    std::string key;
    // The comma keeps {1, 12} and {11, 2} apart, as "1,12," and "11,2,".
    for (int v : s.values) key += std::to_string(v) + ",";
    return key;
}

}  // namespace pw::riddles
