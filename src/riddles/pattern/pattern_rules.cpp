/*
 * Models drawing an unlock pattern: Enter grows the recorded points dot by dot, and PatternMatches
 * compares the result with the target. The constructor prepares the turns of the target once, and
 * LegalMoves uses them to drop dots that lead away from it. CountStrokes walks strokes without
 * that pruning, to tell how many of the target's length are accepted. Its walk relies on Enter
 * only appending points.
 */
#include "riddles/pattern/pattern_rules.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unordered_set>
#include <utility>

namespace pw::riddles {
namespace {

int Sign(int v) {
    return (v > 0) - (v < 0);
}

bool Contains(const PatternPoints& points, PatternPoint p) {
    return std::find(points.begin(), points.end(), p) != points.end();
}

// The points' bytes: distinct patterns, distinct keys, and cheap to hash.
std::string PointsKey(const PatternPoints& points) {
    // PatternPoint is two int32_t, so its bytes hold no padding and equal patterns give equal
    // keys.
    std::string key(points.size() * sizeof(PatternPoint), '\0');
    if (!points.empty()) std::memcpy(key.data(), points.data(), key.size());
    return key;
}

}  // namespace

PatternPoints MissedPoints(PatternPoint previous, PatternPoint current) {
    const int dx = current.x - previous.x, dy = current.y - previous.y;
    if (std::abs(dx) <= 1 && std::abs(dy) <= 1) return {};
    // A row, a column or an exact diagonal: one step per dot passed.
    if (dx != 0 && dy != 0 && std::abs(dx) != std::abs(dy)) return {};
    // From (0,0) to (3,3) there are 3 steps and the loop gives (1,1) and (2,2), leaving out both
    // ends.
    const int steps = std::max(std::abs(dx), std::abs(dy));
    PatternPoints between;
    for (int i = 1; i < steps; ++i)
        between.push_back({previous.x + Sign(dx) * i, previous.y + Sign(dy) * i});
    return between;
}

PatternPoints MissedDots(const PatternGrid& grid, PatternPoint previous, PatternPoint current) {
    PatternPoints dots = MissedPoints(previous, current);
    std::erase_if(dots, [&](PatternPoint p) { return !grid.Has(p); });
    return dots;
}

PatternPoints RotatedToStart(const PatternPoints& drawn, size_t k) {
    const size_t n = drawn.size();
    PatternPoints rotated;
    rotated.reserve(n);
    for (size_t i = 0; i < n; ++i) rotated.push_back(drawn[(k + i) % n]);
    return rotated;
}

bool PatternMatches(const PatternPoints& drawn, const PatternTarget& target) {
    const PatternPoints& t = target.points;
    const size_t n = t.size();
    if (n == 0 || drawn.size() != n) return false;
    // A point can be recorded twice, since jumped dots are added even when already used. The first
    // occurrence settles the start and later ones are not tried.
    const auto first = std::find(drawn.begin(), drawn.end(), t.front());
    if (first == drawn.end()) return false;
    const size_t k = static_cast<size_t>(first - drawn.begin());
    if (k != 0 && !target.anyStartingPoint) return false;
    const PatternPoints copy = RotatedToStart(drawn, k);
    if (copy == t) return true;
    if (!target.anyDirection) return false;
    // Backwards from the same start: copy[0], copy[n-1], ..., copy[1]. (n - i) % n keeps
    // the index in range where (-i) % n would not.
    for (size_t i = 0; i < n; ++i)
        if (!(t[i] == copy[(n - i) % n])) return false;
    return true;
}

PatternStrokeRules::PatternStrokeRules(PatternGrid grid, PatternTarget target)
    : grid_(std::move(grid)), target_(std::move(target)) {
    const PatternPoints& t = target_.points;
    // The first point keeps its place and the rest is reversed, so A B C D becomes A D C B, the
    // same cycle walked backwards.
    PatternPoints reversed = t;
    if (!t.empty()) std::reverse(reversed.begin() + 1, reversed.end());
    // Turns are stored whatever the two flags allow: they only narrow the moves offered, and
    // PatternMatches applies the flags.
    for (size_t k = 0; k < t.size(); ++k) {
        turns_.push_back(RotatedToStart(t, k));
        turns_.push_back(RotatedToStart(reversed, k));
    }
    for (size_t r = 0; r < grid_.rowLengths.size(); ++r)
        for (int c = 0; c < grid_.rowLengths[r]; ++c)
            dots_.push_back({static_cast<int32_t>(r), static_cast<int32_t>(c)});
}

PatternStrokeRules::State PatternStrokeRules::Start() const {
    return {};
}

bool PatternStrokeRules::Enter(State& s, const Move& dot) const {
    if (!grid_.Has(dot)) return false;
    if (!Contains(s.pattern, dot)) {
        if (s.pattern.empty()) {
            s.firstCanClose = true;
        } else {
            // Jumped dots go in before the dot itself, so the record follows the line: from (0,0)
            // to (0,2) it gains (0,1), then (0,2).
            for (PatternPoint p : MissedDots(grid_, s.pattern.back(), dot)) s.pattern.push_back(p);
        }
        s.pattern.push_back(dot);
        return true;
    }
    // Closing needs a second point and records just the jumped dots, not the first dot again.
    // Clearing firstCanClose lets it happen only once.
    if (s.firstCanClose && s.pattern.size() > 1 && dot == s.pattern.front()) {
        for (PatternPoint p : MissedDots(grid_, s.pattern.back(), dot)) s.pattern.push_back(p);
        s.firstCanClose = false;
        return true;
    }
    return false;
}

std::optional<PatternStrokeRules::State> PatternStrokeRules::Apply(const State& s,
                                                                   const Move& dot) const {
    State next = s;
    if (!Enter(next, dot)) return std::nullopt;
    return next;
}

// True when the points so far are the beginning of some turn; a pattern longer than the target
// fits none.
bool PatternStrokeRules::OnTheWay(const PatternPoints& pattern) const {
    return std::any_of(turns_.begin(), turns_.end(), [&](const PatternPoints& turn) {
        return pattern.size() <= turn.size() &&
               std::equal(pattern.begin(), pattern.end(), turn.begin());
    });
}

std::vector<PatternStrokeRules::Move> PatternStrokeRules::LegalMoves(const State& s) const {
    std::vector<Move> moves;
    for (PatternPoint dot : dots_)
        if (auto next = Apply(s, dot); next && OnTheWay(next->pattern)) moves.push_back(dot);
    return moves;
}

// The flag is part of the key because closing without jumped dots changes nothing else.
std::string PatternStrokeRules::StateKey(const State& s) const {
    return PointsKey(s.pattern) + (s.firstCanClose ? "o" : "c");
}

namespace {

// Depth first over the dots entered, on one state changed in place and put back.
struct StrokeWalk {
    const PatternStrokeRules& rules;
    const PatternTarget& target;
    std::vector<PatternPoint> dots;
    size_t n = 0;
    size_t nodeLimit = 0;
    size_t nodes = 0;
    // The same pattern can come from different moves, such as (0,0) to (0,2) directly or through
    // (0,1), so the keys seen are kept.
    std::unordered_set<std::string> strokes;
    StrokeCount count;

    // False once the limit is passed.
    bool Walk(StrokeState& s) {
        for (PatternPoint dot : dots) {
            const size_t before = s.pattern.size();
            const bool couldClose = s.firstCanClose;
            if (!rules.Enter(s, dot)) continue;
            bool goOn = true;
            // Counted before going deeper; the entry that passes the limit ends the whole walk, so
            // nodes can finish one above nodeLimit.
            if (++nodes > nodeLimit) {
                goOn = false;
            } else if (s.pattern.size() < n) {
                goOn = Walk(s);
            } else if (s.pattern.size() == n && strokes.insert(PointsKey(s.pattern)).second) {
                // Closing a full stroke records nothing more: each pattern counts once.
                ++count.strokes;
                if (PatternMatches(s.pattern, target)) ++count.accepted;
            }
            // Cutting back to the old length restores the points, also when jumped dots carried
            // the pattern past n and it was not counted.
            s.pattern.resize(before);
            s.firstCanClose = couldClose;
            if (!goOn) return false;
        }
        return true;
    }
};

}  // namespace

StrokeCount CountStrokes(const PatternGrid& grid, const PatternTarget& target, size_t nodeLimit) {
    const PatternStrokeRules rules(grid, target);
    StrokeWalk walk{rules, target, {}, target.points.size(), nodeLimit, 0, {}, {}};
    // An empty target returns zero counts with complete still true.
    if (walk.n == 0) return walk.count;
    for (size_t r = 0; r < grid.rowLengths.size(); ++r)
        for (int c = 0; c < grid.rowLengths[r]; ++c)
            walk.dots.push_back({static_cast<int32_t>(r), c});
    StrokeState s = rules.Start();
    walk.count.complete = walk.Walk(s);
    walk.count.dotsEntered = walk.nodes;
    return walk.count;
}

}  // namespace pw::riddles
