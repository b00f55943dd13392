#pragma once
// The rules of the Hanoi tower and of the gear grid as plain values and functions, apart
// from the rings, gears and tweens that present them.
#include <optional>
#include <string>
#include <vector>

namespace pw::riddles {

// --- Hanoi tower ---

// Each wire's ring sizes (a larger number is a larger ring), in any order: the top ring of a
// wire is always its smallest.
struct HanoiState {
    std::vector<std::vector<int>> wires;
    bool operator==(const HanoiState&) const = default;
};

// Lift the top ring of wire `from` and drop it on wire `to`.
struct HanoiMove {
    int from = 0;
    int to = 0;
    bool operator==(const HanoiMove&) const = default;
};

// The smallest size on a wire, or -1 for an empty wire.
int HanoiTopRing(const std::vector<int>& wire);
// A wire takes a ring when it is empty or its smallest ring is larger than the ring. Judging
// by the largest ring would let a large ring onto a small one.
bool HanoiWireAccepts(const std::vector<int>& wire, int ringSize);

struct HanoiRules {
    using State = HanoiState;
    using Move = HanoiMove;
    int targetWire = 0;
    int ringCount = 0;

    std::optional<State> Apply(const State& s, const Move& m) const;
    // Every ring stands on the target wire.
    bool IsSolved(const State& s) const;
    std::vector<Move> LegalMoves(const State& s) const;
    std::string StateKey(const State& s) const;
};

// --- gear grid ---

enum class GearCell { Gap, Empty, Normal, Gold };

// Row r, column c; (-1, -1) is "nowhere".
struct GridPos {
    int row = -1;
    int col = -1;
    bool operator==(const GridPos&) const = default;
};

// Same values as the components' MoveDirections.
enum class GearPushDirection { up = 0, right = 1, down = 2, left = 3 };

// Rows may differ in length; a Gap holds no field.
struct GearGridState {
    std::vector<std::vector<GearCell>> cells;
    bool operator==(const GearGridState&) const = default;
    GearCell At(GridPos p) const;
};

struct GearPush {
    GridPos gear;
    GearPushDirection direction = GearPushDirection::up;
    bool operator==(const GearPush&) const = default;
};

// The neighbouring cell in a direction; (-1, -1) for an unknown direction.
GridPos GearTarget(GridPos p, int direction);
// Inside the grid (row and column in range for that row) and a field, not a gap.
bool GearFieldInRange(const GearGridState& s, GridPos p);
// Gears on the up, right, down and left neighbours.
int GearNeighbourCount(const GearGridState& s, GridPos p);

struct GearGridRules {
    using State = GearGridState;
    using Move = GearPush;
    int minNeighboursGold = 0;
    int minNeighboursNormal = 0;

    // A gear moves one field into an empty field in range; anything else is refused.
    std::optional<State> Apply(const State& s, const Move& m) const;
    // Every gear has at least its type's minimum of gear neighbours.
    bool IsSolved(const State& s) const;
    std::vector<Move> LegalMoves(const State& s) const;
    std::string StateKey(const State& s) const;
};

}  // namespace pw::riddles
