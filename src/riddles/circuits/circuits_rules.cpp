/*
 * Works out turns, power and connections on plain tile values, with no scene objects involved.
 * Angles become quarter turns, and quarter turns shift the openings. On the grid, power spreads
 * outward from the sources; in the chain, each tile's answer is derived from the tile before it.
 * Both rule sets offer the same operations for a search: list the moves, apply one to a copy of
 * the state, test for the goal, and give a key that tells states apart.
 */
#include "riddles/circuits/circuits_rules.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace pw::riddles {

// The second wrap is for negative sums, since % keeps the sign: side 0 turned by -1 gives -1, then
// 3.
std::vector<int> TurnOpenings(const std::vector<int>& openings, int k) {
    std::vector<int> out;
    out.reserve(openings.size());
    for (int d : openings) out.push_back((((d + k) % 4) + 4) % 4);
    return out;
}

// Takes the axis component and w as sine and cosine of half the angle: a 90 degree turn about z
// has z = w, so atan2 gives 45, doubled to 90. A quaternion and its negative differ by 360 after
// doubling, so both read the same.
float TurnAngleAbout(Quaternion q, int axis) {
    const float along = axis == 0 ? q.x : (axis == 1 ? q.y : q.z);
    float a = 2.0f * std::atan2(along, q.w) * Mathf::Rad2Deg;
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    // Adding 360 to a tiny negative angle can round to exactly 360, which has to read as 0 to stay
    // in range.
    return a >= 360.0f ? 0.0f : a;
}

int QuarterTurns(float angle) {
    const long q = std::lround(angle / 90.0f);
    return static_cast<int>(((q % 4) + 4) % 4);
}

// Both ends are rounded before subtracting; from 270 to 0 is 0 - 3 = -3, wrapped to 1.
int QuarterTurnsBetween(float fromAngle, float toAngle) {
    return (((QuarterTurns(toAngle) - QuarterTurns(fromAngle)) % 4) + 4) % 4;
}

// --- grid circuit ---

const CircuitTile* CircuitGrid::At(int row, int col) const {
    if (row < 0 || row >= rows || col < 0 || col >= cols) return nullptr;
    const CircuitTile& t = tiles[static_cast<size_t>(row * cols + col)];
    return t.present ? &t : nullptr;
}

// Needs cols above zero. Working in row and column keeps a step right from the end of a row from
// landing in the next one: with 3 columns, index 2 and side 1 give column 3, so -1.
int CircuitNeighbourIndex(const CircuitGrid& g, int index, int side) {
    const int row = index / g.cols, col = index % g.cols;
    int r = row, c = col;
    switch (side) {
        case 0:
            --r;
            break;
        case 1:
            ++c;
            break;
        case 2:
            ++r;
            break;
        case 3:
            --c;
            break;
        default:
            return -1;
    }
    if (r < 0 || r >= g.rows || c < 0 || c >= g.cols) return -1;
    return r * g.cols + c;
}

std::vector<bool> SpreadPower(const CircuitGrid& g) {
    std::vector<bool> powered(g.tiles.size(), false);
    std::deque<int> frontier;
    for (int i = 0; i < static_cast<int>(g.tiles.size()); ++i)
        if (g.tiles[i].present && g.tiles[i].source) {
            powered[i] = true;
            frontier.push_back(i);
        }
    while (!frontier.empty()) {
        const int i = frontier.front();
        frontier.pop_front();
        for (int side : g.tiles[i].openings) {
            const int n = CircuitNeighbourIndex(g, i, side);
            if (n < 0 || powered[n] || !g.tiles[n].present) continue;
            if (!HasOpening(g.tiles[n].openings, OppositeSide(side))) continue;
            // Marked on entering the queue, so a tile is queued at most once and loops of tiles
            // still end.
            powered[n] = true;
            frontier.push_back(n);
        }
    }
    return powered;
}

std::optional<CircuitGrid> CircuitGridRules::Apply(const State& s, const Move& tile) const {
    if (tile < 0 || tile >= static_cast<int>(s.tiles.size())) return std::nullopt;
    const CircuitTile& t = s.tiles[tile];
    if (!t.present || !t.turnable) return std::nullopt;
    State next = s;
    next.tiles[tile].openings = TurnOpenings(t.openings, 1);
    return next;
}

bool CircuitGridRules::IsSolved(const State& s) const {
    if (required.empty()) return false;
    const std::vector<bool> powered = SpreadPower(s);
    // A required index outside the grid counts as unpowered.
    for (int i : required)
        if (i < 0 || i >= static_cast<int>(powered.size()) || !powered[i]) return false;
    return true;
}

std::vector<int> CircuitGridRules::LegalMoves(const State& s) const {
    std::vector<int> moves;
    for (int i = 0; i < static_cast<int>(s.tiles.size()); ++i)
        if (s.tiles[i].present && s.tiles[i].turnable) moves.push_back(i);
    return moves;
}

namespace {
// Works on a copy, sorted and without duplicates, so the order of openings does not matter: {2, 0,
// 2} gives "02|".
std::string OpeningsKey(std::vector<int> openings) {
    std::sort(openings.begin(), openings.end());
    openings.erase(std::unique(openings.begin(), openings.end()), openings.end());
    std::string key;
    for (int d : openings) key += static_cast<char>('0' + d);
    return key + '|';
}
}  // namespace

// Only openings go in, because Apply changes nothing else. An empty cell's "-|" stays distinct
// from the "|" of a tile without openings.
std::string CircuitGridRules::StateKey(const State& s) const {
    std::string key;
    for (const CircuitTile& t : s.tiles) key += t.present ? OpeningsKey(t.openings) : "-|";
    return key;
}

// --- chain circuit ---

bool HasOpening(const std::vector<int>& openings, int side) {
    return std::find(openings.begin(), openings.end(), side) != openings.end();
}

bool ChainTileConnected(const ChainTile& tile, bool previousConnected,
                        const std::vector<int>& previousOpenings) {
    if (tile.previous < 0) return true;
    return HasOpening(tile.openings, tile.previousSide) && previousConnected &&
           HasOpening(previousOpenings, OppositeSide(tile.previousSide));
}

// Follows the previous links recursively and stores each answer, so a tile is worked out once. If
// tiles 0 and 1 name each other, the inner visit to 0 finds it in state 1 and returns false, and
// both end as not connected. A previous index past the end also means not connected.
std::vector<bool> ChainConnections(const std::vector<ChainTile>& chain) {
    const int n = static_cast<int>(chain.size());
    // 0 unknown, 1 being worked out (a loop counts as not connected), 2 no, 3 yes.
    std::vector<int> state(chain.size(), 0);
    auto eval = [&](auto&& self, int i) -> bool {
        if (state[i] >= 2) return state[i] == 3;
        if (state[i] == 1) return false;
        state[i] = 1;
        const ChainTile& t = chain[i];
        bool ok;
        if (t.previous < 0)
            ok = true;
        else if (t.previous >= n)
            ok = false;
        else
            ok = ChainTileConnected(t, self(self, t.previous), chain[t.previous].openings);
        state[i] = ok ? 3 : 2;
        return ok;
    };
    std::vector<bool> out(chain.size());
    for (int i = 0; i < n; ++i) out[i] = eval(eval, i);
    return out;
}

std::optional<ChainRules::State> ChainRules::Apply(const State& s, const Move& tile) const {
    if (tile < 0 || tile >= static_cast<int>(s.size()) || !s[tile].turnable) return std::nullopt;
    State next = s;
    next[tile].openings = TurnOpenings(s[tile].openings, 1);
    return next;
}

bool ChainRules::IsSolved(const State& s) const {
    if (s.empty()) return false;
    for (bool c : ChainConnections(s))
        if (!c) return false;
    return true;
}

std::vector<int> ChainRules::LegalMoves(const State& s) const {
    std::vector<int> moves;
    for (int i = 0; i < static_cast<int>(s.size()); ++i)
        if (s[i].turnable) moves.push_back(i);
    return moves;
}

std::string ChainRules::StateKey(const State& s) const {
    std::string key;
    for (const ChainTile& t : s) key += OpeningsKey(t.openings);
    return key;
}

}  // namespace pw::riddles
