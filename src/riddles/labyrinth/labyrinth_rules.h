#pragma once
// The mirrored labyrinth's rules: a grid of points on a board, a straight run from the
// path's last point to a touched one, the mirror run from the other start, and the contacts
// that fail an attempt (a barrier, or the player's path touching the mirror's). Geometry is
// in the board's own plane: its local x and z, as (x, y) here.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/math.h"

namespace pw::riddles {

// Row (x) and column (y) of a grid point.
struct LabirynthCoord {
    int x = 0;
    int y = 0;
    bool operator==(const LabirynthCoord&) const = default;
};

enum class LabirynthKind { start = 0, mid = 1, end = 2 };

struct LabirynthCell {
    LabirynthKind kind = LabirynthKind::mid;
    Vector2 position;  // board-local (x, z)
};

// Row r holds the cells of row r by column; an empty cell holds no point.
struct LabirynthGrid {
    std::vector<std::vector<std::optional<LabirynthCell>>> rows;
    // The point at c, or nullptr for an empty cell or a coordinate outside the grid.
    const LabirynthCell* At(LabirynthCoord c) const;
};

// The points passed going straight from `current` to `target` along a row or a column,
// without current and with target, in walking order. Empty for the same point, any other
// direction, or a run that leaves the grid or crosses an empty cell.
std::vector<LabirynthCoord> PointsOnTheWay(const LabirynthGrid& grid, LabirynthCoord current,
                                           LabirynthCoord target);

// The mirror image of p: (P - p) * f + S with f = -1 on the axis on which the starts agree
// (that coordinate is kept) and 1 on the other (turned about the starts' midpoint).
LabirynthCoord MirrorCoord(LabirynthCoord p, LabirynthCoord playerStart,
                           LabirynthCoord mirrorStart);
// The same rule on positions, per axis; the starts agree on an axis when their difference
// is below a millionth of the larger magnitude (or a few times the smallest float).
Vector3 MirrorPosition(Vector3 p, Vector3 playerStart, Vector3 mirrorStart);

// An oriented rectangle in the board plane.
struct BoardRect {
    Vector2 centre;
    Vector2 axis{1, 0};  // unit direction of the first half extent
    Vector2 half;        // half extents along axis and across it
};
// The area a segment from `from` to `to` covers: it starts at `from`, ends at `to`, and is
// `thickness` wide. A segment of no length is a line across.
BoardRect SegmentRect(Vector2 from, Vector2 to, float thickness);
// Whether two rectangles overlap or come closer than `slack`.
bool RectsTouch(const BoardRect& a, const BoardRect& b, float slack);

// What is wrong with a layout: not exactly two distinct start points, or a point whose
// mirror (for either start chosen) is outside the grid or an empty cell.
std::vector<std::string> LayoutErrors(const LabirynthGrid& grid,
                                      const std::vector<LabirynthCoord>& starts);

// An attempt: the start the player chose (-1 before one), both paths, whether it is solved.
struct LabirynthRun {
    int start = -1;
    std::vector<LabirynthCoord> player, mirror;
    bool solved = false;
};

// A touch on a grid point: a start point begins the attempt, a later point runs to it.
struct LabirynthMove {
    LabirynthCoord point;
};

// Physics reports a contact a little before the shapes meet.
inline constexpr float kLabirynthContactSlack = 0.02f;

struct LabirynthRules {
    using State = LabirynthRun;
    using Move = LabirynthMove;

    LabirynthGrid grid;
    std::array<LabirynthCoord, 2> starts{};
    std::vector<BoardRect> barriers;
    float thickness = 0.1f;  // of a path segment

    // The run after a touch; nullopt when the touch adds nothing (refused) or the new
    // segments touch a barrier or the other path (the attempt fails). The run that reaches
    // the end counts too: a solution never leans on a contact that came too late.
    std::optional<LabirynthRun> Apply(const LabirynthRun& run, const LabirynthMove& move) const;
    bool IsSolved(const LabirynthRun& run) const { return run.solved; }
    // The starts, then the free neighbours of the path's end (longer runs are these steps
    // one after another).
    std::vector<LabirynthMove> LegalMoves(const LabirynthRun& run) const;
    std::string StateKey(const LabirynthRun& run) const;

    // The segments a path has drawn: one per step, or the start alone.
    std::vector<BoardRect> Segments(const std::vector<LabirynthCoord>& path) const;
    // Whether the paths as they stand touch a barrier or each other.
    bool Touches(const LabirynthRun& run) const;
};

}  // namespace pw::riddles
