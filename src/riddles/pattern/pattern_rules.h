#pragma once
// The unlock pattern's rules: the stroke a finger draws over a grid of dots (dots jumped
// over on a row, column or exact diagonal are taken in), and the comparison of the drawn
// points with the target, which may allow any starting point of the cycle and either
// direction. Plain values, no components.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pw::riddles {

// A dot's place: x is the row, y the column.
struct PatternPoint {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(PatternPoint, PatternPoint) = default;
};
using PatternPoints = std::vector<PatternPoint>;

// Which places hold a dot: row r has dots in columns 0 .. rowLengths[r] - 1.
struct PatternGrid {
    std::vector<int> rowLengths;
    bool Has(PatternPoint p) const {
        return p.x >= 0 && static_cast<size_t>(p.x) < rowLengths.size() && p.y >= 0 &&
               p.y < rowLengths[static_cast<size_t>(p.x)];
    }
};

// The places strictly between `previous` and `current` on their row, column or exact
// diagonal, in order from previous; none for a step to a neighbour or any other move.
PatternPoints MissedPoints(PatternPoint previous, PatternPoint current);
// MissedPoints that hold a dot of the grid: a gap in a ragged grid is not jumped over.
PatternPoints MissedDots(const PatternGrid& grid, PatternPoint previous, PatternPoint current);

// `drawn` read as a cycle from index k: element i is drawn[(k + i) mod n].
PatternPoints RotatedToStart(const PatternPoints& drawn, size_t k);

struct PatternTarget {
    PatternPoints points;
    bool anyStartingPoint = false;
    bool anyDirection = false;
};

// The release rule: as many points as the target; the first occurrence of the target's
// first point fixes the start (only index 0 unless anyStartingPoint); then point by point
// forwards, or with anyDirection also backwards round the cycle from that start.
bool PatternMatches(const PatternPoints& drawn, const PatternTarget& target);

// A stroke in progress: the recorded points (a dot is used once it is among them) and
// whether the first dot may still be entered once more to close the figure.
struct StrokeState {
    PatternPoints pattern;
    bool firstCanClose = false;
    friend bool operator==(const StrokeState&, const StrokeState&) = default;
};

// The stroke on the riddle kit's contract. A move is the dot the finger enters next; the
// solved state is one whose release is accepted. The search offers only the dots that keep
// the recorded points on the way to some turn of the target (forwards or backwards),
// since points are never taken back.
class PatternStrokeRules {
public:
    using State = StrokeState;
    using Move = PatternPoint;

    PatternStrokeRules(PatternGrid grid, PatternTarget target);

    State Start() const;
    // Entering a dot: a free dot is taken (with the dots jumped over on the way); the first
    // dot, once, closes the figure (again with the dots jumped over). Anything else only
    // moves the loose line: refused, since nothing is recorded.
    std::optional<State> Apply(const State& s, const Move& dot) const;
    // The same on `s` itself; false (and `s` as it was) when refused.
    bool Enter(State& s, const Move& dot) const;
    bool IsSolved(const State& s) const { return PatternMatches(s.pattern, target_); }
    std::vector<Move> LegalMoves(const State& s) const;
    std::string StateKey(const State& s) const;

    const PatternGrid& grid() const { return grid_; }
    const PatternTarget& target() const { return target_; }

private:
    bool OnTheWay(const PatternPoints& pattern) const;
    PatternGrid grid_;
    PatternTarget target_;
    std::vector<PatternPoints> turns_;  // every rotation of the target and of its reverse
    std::vector<PatternPoint> dots_;
};

// Every stroke of the target's length on the grid: how many distinct recorded patterns of
// that many points a finger can draw, and how many of them the release accepts. The limit
// counts the dots entered along the way.
struct StrokeCount {
    size_t strokes = 0;
    size_t accepted = 0;
    bool complete = true;    // false: the search stopped at its limit, the counts are partial
    size_t dotsEntered = 0;  // the work it took
};
StrokeCount CountStrokes(const PatternGrid& grid, const PatternTarget& target,
                         size_t nodeLimit = 600000);

}  // namespace pw::riddles
