/*
 * Implements both puzzles as pure functions over state values, so the components and the solver
 * can share them. In each, Apply is the one judge of a move: it returns a changed copy, or nullopt
 * for a refused move, and leaves its input untouched. LegalMoves tries the possible moves through
 * Apply, IsSolved tests the goal, and StateKey turns a state into text so that equal positions can
 * be recognised.
 */
#include "riddles/hanoi_gears/hanoi_gears_rules.h"

#include <algorithm>

namespace pw::riddles {

int HanoiTopRing(const std::vector<int>& wire) {
    if (wire.empty()) return -1;
    return *std::min_element(wire.begin(), wire.end());
}

bool HanoiWireAccepts(const std::vector<int>& wire, int ringSize) {
    // The comparison is strict, so an equal size is refused too: a wire with 3 and 5 takes ring 2
    // but not ring 3.
    return wire.empty() || HanoiTopRing(wire) > ringSize;
}

std::optional<HanoiState> HanoiRules::Apply(const State& s, const Move& m) const {
    const int n = static_cast<int>(s.wires.size());
    // Indices are checked before any wire is read. Dropping a ring back on its own wire is no
    // move.
    if (m.from < 0 || m.from >= n || m.to < 0 || m.to >= n || m.from == m.to) return std::nullopt;
    const std::vector<int>& from = s.wires[m.from];
    if (from.empty()) return std::nullopt;
    const int ring = HanoiTopRing(from);
    if (!HanoiWireAccepts(s.wires[m.to], ring)) return std::nullopt;
    State next = s;
    auto& f = next.wires[m.from];
    // Sizes may stand in any order, so the ring is searched for rather than popped from the end.
    // The search cannot miss, as the size was read from this same wire.
    f.erase(std::find(f.begin(), f.end(), ring));
    next.wires[m.to].push_back(ring);
    return next;
}

bool HanoiRules::IsSolved(const State& s) const {
    if (targetWire < 0 || targetWire >= static_cast<int>(s.wires.size())) return false;
    // Compares the number of rings only. A ringCount of 0 is never solved, even though an empty
    // target wire would match it.
    return ringCount > 0 && static_cast<int>(s.wires[targetWire].size()) == ringCount;
}

std::vector<HanoiMove> HanoiRules::LegalMoves(const State& s) const {
    std::vector<Move> moves;
    const int n = static_cast<int>(s.wires.size());
    for (int from = 0; from < n; ++from)
        for (int to = 0; to < n; ++to)
            if (Apply(s, {from, to})) moves.push_back({from, to});
    return moves;
}

std::string HanoiRules::StateKey(const State& s) const {
    std::string key;
    for (const auto& wire : s.wires) {
        // Sorting a copy gives one key to wires that list the same rings in different order. Wires
        // {3,1}, {2} and {} give "1,3,|2,||"; the bar closing each wire keeps the empty one
        // visible.
        std::vector<int> sorted = wire;
        std::sort(sorted.begin(), sorted.end());
        for (int r : sorted) key += std::to_string(r) + ",";
        key += "|";
    }
    return key;
}

// --- gear grid ---

GearCell GearGridState::At(GridPos p) const {
    // Positions outside the grid read as Gap, so callers can ask for neighbours at the edge
    // without checking bounds. The column is checked against its own row, since rows may differ in
    // length.
    if (p.row < 0 || p.row >= static_cast<int>(cells.size())) return GearCell::Gap;
    const auto& row = cells[p.row];
    if (p.col < 0 || p.col >= static_cast<int>(row.size())) return GearCell::Gap;
    return row[p.col];
}

GridPos GearTarget(GridPos p, int direction) {
    switch (direction) {
        case 0:
            return {p.row - 1, p.col};
        case 1:
            return {p.row, p.col + 1};
        case 2:
            return {p.row + 1, p.col};
        case 3:
            return {p.row, p.col - 1};
        default:
            return {-1, -1};
    }
}

bool GearFieldInRange(const GearGridState& s, GridPos p) {
    return s.At(p) != GearCell::Gap;
}

namespace {
bool IsGear(GearCell c) {
    return c == GearCell::Normal || c == GearCell::Gold;
}
}  // namespace

int GearNeighbourCount(const GearGridState& s, GridPos p) {
    int count = 0;
    for (int d = 0; d < 4; ++d)
        if (IsGear(s.At(GearTarget(p, d)))) ++count;
    return count;
}

std::optional<GearGridState> GearGridRules::Apply(const State& s, const Move& m) const {
    const GearCell gear = s.At(m.gear);
    if (!IsGear(gear)) return std::nullopt;
    const GridPos t = GearTarget(m.gear, static_cast<int>(m.direction));
    // Only a cell inside the grid can read as Empty, so this test also keeps the indices written
    // below in range.
    if (s.At(t) != GearCell::Empty) return std::nullopt;
    State next = s;
    next.cells[t.row][t.col] = gear;
    next.cells[m.gear.row][m.gear.col] = GearCell::Empty;
    return next;
}

bool GearGridRules::IsSolved(const State& s) const {
    int gears = 0;
    for (int r = 0; r < static_cast<int>(s.cells.size()); ++r)
        for (int c = 0; c < static_cast<int>(s.cells[r].size()); ++c) {
            const GearCell cell = s.cells[r][c];
            if (!IsGear(cell)) continue;
            ++gears;
            // A minimum of 0 is met by a gear standing alone. One gear short of its minimum
            // settles the answer for the whole grid.
            const int need = cell == GearCell::Gold ? minNeighboursGold : minNeighboursNormal;
            if (GearNeighbourCount(s, {r, c}) < need) return false;
        }
    // A grid without gears has nothing to solve; calling it solved would hide broken data.
    return gears > 0;
}

std::vector<GearPush> GearGridRules::LegalMoves(const State& s) const {
    std::vector<Move> moves;
    for (int r = 0; r < static_cast<int>(s.cells.size()); ++r)
        for (int c = 0; c < static_cast<int>(s.cells[r].size()); ++c)
            for (int d = 0; d < 4; ++d) {
                Move m{{r, c}, static_cast<GearPushDirection>(d)};
                if (Apply(s, m)) moves.push_back(m);
            }
    return moves;
}

std::string GearGridRules::StateKey(const State& s) const {
    // Indexed by the value of GearCell, so the characters must keep the enum's order. A row of
    // Gap, Normal, Empty becomes "#n./", and the slash keeps rows of different length apart.
    static constexpr char kCell[] = {'#', '.', 'n', 'g'};
    std::string key;
    for (const auto& row : s.cells) {
        for (GearCell c : row) key += kCell[static_cast<int>(c)];
        key += '/';
    }
    return key;
}

}  // namespace pw::riddles
