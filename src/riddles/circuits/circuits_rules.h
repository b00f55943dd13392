#pragma once
// The rules of the rotating-tile circuits as plain values and functions: tiles with openings
// on their four sides, quarter turns read from angles, power spread from the sources over a
// grid, and the chain in which each tile connects to the one before it.
#include <optional>
#include <string>
#include <vector>

#include "platform/math/math.h"

namespace pw::riddles {

// Sides of a grid tile, clockwise: TOP 0, RIGHT 1, DOWN 2, LEFT 3. The chain names its sides
// Left 0, Up 1, Right 2, Down 3: also clockwise, so a quarter turn is +1 for both.
inline int OppositeSide(int side) {
    return (side + 2) % 4;
}
// Every opening moved by k quarter turns (k may be negative), wrapped into 0..3.
std::vector<int> TurnOpenings(const std::vector<int>& openings, int k);

// The angle in degrees, in [0, 360), that the rotation turns about one of its own axes
// (0 x, 1 y, 2 z). Read about the axis itself, because one Euler component does not give
// the angle about x once it passes 90.
float TurnAngleAbout(Quaternion rotation, int axis);
// Quarter turns of an angle: the nearest quarter, in 0..3, so a read-back 89.99999 is one
// quarter and 359.99 none.
int QuarterTurns(float angle);
// Quarter turns from one angle to another, in 0..3.
int QuarterTurnsBetween(float fromAngle, float toAngle);

// --- grid circuit ---

struct CircuitTile {
    bool present = false;  // false: an empty cell
    bool source = false;
    bool turnable = false;
    std::vector<int> openings;
};

// Row-major, every row of the same length.
struct CircuitGrid {
    int rows = 0;
    int cols = 0;
    std::vector<CircuitTile> tiles;
    const CircuitTile* At(int row, int col) const;
};

// The neighbour cell in a direction, or -1 outside the grid (row and column both checked).
int CircuitNeighbourIndex(const CircuitGrid& g, int index, int side);
// Which tiles power reaches: sources, and every tile joined to a powered one by two
// openings that face each other. A plain breadth-first spread.
std::vector<bool> SpreadPower(const CircuitGrid& g);

// Turning tiles until the required tiles are powered. A move turns one tile a quarter
// clockwise; turning the other way is three of them.
struct CircuitGridRules {
    using State = CircuitGrid;
    using Move = int;  // tile index
    std::vector<int> required;

    std::optional<State> Apply(const State& s, const Move& tile) const;
    // Every required tile is powered (never with none required).
    bool IsSolved(const State& s) const;
    std::vector<Move> LegalMoves(const State& s) const;
    // Tiles with the same openings are the same state, whatever their angles.
    std::string StateKey(const State& s) const;
};

// --- chain circuit ---

struct ChainTile {
    int previous = -1;     // index of the tile before this one, -1 for the first
    int previousSide = 0;  // the side of this tile on which the previous one lies
    bool turnable = false;
    std::vector<int> openings;
};

bool HasOpening(const std::vector<int>& openings, int side);
// A tile with no previous tile is connected; any other needs an opening towards the previous
// tile, and that tile connected with an opening back.
bool ChainTileConnected(const ChainTile& tile, bool previousConnected,
                        const std::vector<int>& previousOpenings);
// Every tile's connection, following the previous links (any list order).
std::vector<bool> ChainConnections(const std::vector<ChainTile>& chain);

struct ChainRules {
    using State = std::vector<ChainTile>;
    using Move = int;  // tile index

    std::optional<State> Apply(const State& s, const Move& tile) const;
    // Every tile connected (never for an empty chain).
    bool IsSolved(const State& s) const;
    std::vector<Move> LegalMoves(const State& s) const;
    std::string StateKey(const State& s) const;
};

}  // namespace pw::riddles
