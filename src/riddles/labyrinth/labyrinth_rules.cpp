/*
 * Plays the mirrored labyrinth on plain values, without scene objects. Apply takes a run and a
 * touch, extends the player's path by the cells from PointsOnTheWay and the mirror's path towards
 * the MirrorCoord image, and returns the new run only if Touches finds no contact. Touches turns
 * both paths into rectangles through Segments and compares them with RectsTouch. Apply relies on a
 * grid in which each point has a mirror point, which LayoutErrors checks beforehand.
 */
#include "riddles/labyrinth/labyrinth_rules.h"

#include <algorithm>
#include <cmath>

namespace pw::riddles {

const LabirynthCell* LabirynthGrid::At(LabirynthCoord c) const {
    if (c.x < 0 || c.x >= static_cast<int>(rows.size())) return nullptr;
    const auto& row = rows[static_cast<size_t>(c.x)];
    if (c.y < 0 || c.y >= static_cast<int>(row.size())) return nullptr;
    const auto& cell = row[static_cast<size_t>(c.y)];
    // The pointer leads into rows, so it holds only until the grid is changed.
    return cell ? &*cell : nullptr;
}

std::vector<LabirynthCoord> PointsOnTheWay(const LabirynthGrid& grid, LabirynthCoord current,
                                           LabirynthCoord target) {
    std::vector<LabirynthCoord> way;
    // The direction test is needed for exact diagonals: (0, 0) to (2, 2) would otherwise be walked
    // cell by cell and accepted.
    if (!grid.At(current) || current == target || (current.x != target.x && current.y != target.y))
        return way;
    const int dx = target.x > current.x ? 1 : target.x < current.x ? -1 : 0;
    const int dy = target.y > current.y ? 1 : target.y < current.y ? -1 : 0;
    for (LabirynthCoord c = current; !(c == target);) {
        c = {c.x + dx, c.y + dy};
        // Also ends the loop for a target outside the grid: the walk meets the edge first, and the
        // cells collected so far are dropped.
        if (!grid.At(c)) return {};
        way.push_back(c);
    }
    return way;
}

LabirynthCoord MirrorCoord(LabirynthCoord p, LabirynthCoord playerStart,
                           LabirynthCoord mirrorStart) {
    // With starts (0, 0) and (0, 4) the rows agree, so fx is -1 and fy is 1: p = (2, 1) gives row
    // (0 - 2) * -1 + 0 = 2 and column (0 - 1) * 1 + 4 = 3. Swapping the starts takes (2, 3) back
    // to (2, 1).
    const int fx = playerStart.x == mirrorStart.x ? -1 : 1;
    const int fy = playerStart.y == mirrorStart.y ? -1 : 1;
    return {(playerStart.x - p.x) * fx + mirrorStart.x, (playerStart.y - p.y) * fy + mirrorStart.y};
}

Vector3 MirrorPosition(Vector3 p, Vector3 playerStart, Vector3 mirrorStart) {
    Vector3 m;
    for (int i = 0; i < 3; ++i) {
        // An exact comparison could miss starts that differ by rounding alone and flip a
        // coordinate that must be kept: with both starts at 1, p at 3 stays 3, but a factor of 1
        // would send it to -1.
        const float f = Mathf::Approximately(playerStart[i], mirrorStart[i]) ? -1.0f : 1.0f;
        m[i] = (playerStart[i] - p[i]) * f + mirrorStart[i];
    }
    return m;
}

BoardRect SegmentRect(Vector2 from, Vector2 to, float thickness) {
    const Vector2 d = to - from;
    const float length = d.magnitude();
    BoardRect r;
    r.centre = (from + to) * 0.5f;
    // From (0, 0) to (3, 4) the length is 5, the axis (0.6, 0.8) and the half length 2.5. A zero
    // length has no direction to divide out, so the x axis stands in.
    r.axis = length > 0 ? d / length : Vector2{1, 0};
    r.half = {length * 0.5f, thickness * 0.5f};
    return r;
}

namespace {

// Half the width of r seen along the unit direction n.
float Reach(const BoardRect& r, Vector2 n) {
    // The axis turned by a quarter. Each half extent adds its share along n, and the absolute
    // values pick the farthest corner whichever way the axes point.
    const Vector2 across{-r.axis.y, r.axis.x};
    return r.half.x * std::fabs(Vector2::Dot(r.axis, n)) +
           r.half.y * std::fabs(Vector2::Dot(across, n));
}

}  // namespace

bool RectsTouch(const BoardRect& a, const BoardRect& b, float slack) {
    // Separating axes: the two axes of each rectangle.
    const Vector2 axes[4] = {a.axis, {-a.axis.y, a.axis.x}, b.axis, {-b.axis.y, b.axis.x}};
    const Vector2 between = b.centre - a.centre;
    for (const Vector2& n : axes)
        if (std::fabs(Vector2::Dot(between, n)) >= Reach(a, n) + Reach(b, n) + slack) return false;
    return true;
}

namespace {

std::string Name(LabirynthCoord c) {
    return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
}

}  // namespace

std::vector<std::string> LayoutErrors(const LabirynthGrid& grid,
                                      const std::vector<LabirynthCoord>& starts) {
    std::vector<std::string> errors;
    std::vector<LabirynthCoord> startCells;
    for (int r = 0; r < static_cast<int>(grid.rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(grid.rows[r].size()); ++c)
            if (const LabirynthCell* cell = grid.At({r, c});
                cell && cell->kind == LabirynthKind::start)
                startCells.push_back({r, c});
    // Returns at once, because the mirror test below indexes starts[0] and starts[1].
    if (starts.size() != 2 || starts[0] == starts[1]) {
        errors.push_back("the board needs exactly two different start points, it lists " +
                         std::to_string(starts.size()));
        return errors;
    }
    for (const LabirynthCoord& s : starts) {
        const LabirynthCell* cell = grid.At(s);
        if (!cell || cell->kind != LabirynthKind::start)
            errors.push_back("start point " + Name(s) + " is not a start point of the grid");
    }
    if (startCells.size() != 2)
        errors.push_back("the grid holds " + std::to_string(startCells.size()) +
                         " start points, not two");
    // Mirror images worked out from wrong starts would only add misleading errors.
    if (!errors.empty()) return errors;
    for (int first = 0; first < 2; ++first)
        for (int r = 0; r < static_cast<int>(grid.rows.size()); ++r)
            for (int c = 0; c < static_cast<int>(grid.rows[r].size()); ++c) {
                if (!grid.At({r, c})) continue;
                // Either start may be the player's, so the second pass swaps the roles. Only the
                // presence of a mirror point is tested, not its kind.
                const LabirynthCoord m = MirrorCoord({r, c}, starts[first], starts[1 - first]);
                if (!grid.At(m)) {
                    errors.push_back("the grid is not symmetric: point " + Name({r, c}) +
                                     " mirrors onto " + Name(m) + ", which holds no point");
                    // Only the first unmatched point is reported, so correcting it may bring up
                    // another.
                    return errors;
                }
            }
    return errors;
}

std::vector<BoardRect> LabirynthRules::Segments(const std::vector<LabirynthCoord>& path) const {
    std::vector<BoardRect> out;
    auto at = [&](LabirynthCoord c) {
        const LabirynthCell* cell = grid.At(c);
        return cell ? cell->position : Vector2{};
    };
    // A path of one point has no step, but its start still gets a line across, so contacts are
    // tested from the first touch. An empty path gives no rectangles.
    if (path.size() == 1) out.push_back(SegmentRect(at(path[0]), at(path[0]), thickness));
    for (size_t i = 1; i < path.size(); ++i)
        out.push_back(SegmentRect(at(path[i - 1]), at(path[i]), thickness));
    return out;
}

// Segments of one path are not compared with each other: neighbours share a point and would always
// touch.
bool LabirynthRules::Touches(const LabirynthRun& run) const {
    const std::vector<BoardRect> player = Segments(run.player);
    const std::vector<BoardRect> mirror = Segments(run.mirror);
    for (const BoardRect& b : barriers) {
        for (const BoardRect& s : player)
            if (RectsTouch(s, b, kLabirynthContactSlack)) return true;
        for (const BoardRect& s : mirror)
            if (RectsTouch(s, b, kLabirynthContactSlack)) return true;
    }
    for (const BoardRect& p : player)
        for (const BoardRect& m : mirror)
            if (RectsTouch(p, m, kLabirynthContactSlack)) return true;
    return false;
}

std::optional<LabirynthRun> LabirynthRules::Apply(const LabirynthRun& run,
                                                  const LabirynthMove& move) const {
    if (run.solved) return std::nullopt;
    const LabirynthCell* q = grid.At(move.point);
    if (!q) return std::nullopt;
    // Changes go into a copy, so a refused touch leaves the caller's run as it was.
    LabirynthRun next = run;
    if (run.player.empty()) {
        if (q->kind != LabirynthKind::start) return std::nullopt;
        // A start cell that is not listed in starts has no partner for the mirror, so it is
        // refused.
        const int i = move.point == starts[0] ? 0 : move.point == starts[1] ? 1 : -1;
        if (i < 0) return std::nullopt;
        next.start = i;
        next.player = {starts[i]};
        next.mirror = {starts[1 - i]};
    } else {
        auto used = [&](LabirynthCoord c) {
            return std::find(run.player.begin(), run.player.end(), c) != run.player.end() ||
                   std::find(run.mirror.begin(), run.mirror.end(), c) != run.mirror.end();
        };
        // Tests only the touched point. A crossed point that the mirror path holds is caught by
        // Touches below, since the segments then meet.
        if (used(move.point) || q->kind == LabirynthKind::start) return std::nullopt;
        const std::vector<LabirynthCoord> way = PointsOnTheWay(grid, run.player.back(), move.point);
        if (way.empty()) return std::nullopt;
        for (const LabirynthCoord& c : way) {
            next.player.push_back(c);
            // The rest of a run that passes over an end point is dropped.
            if (grid.At(c)->kind == LabirynthKind::end) {
                // Not final yet: the contact test at the end can still refuse the run that reaches
                // the end point.
                next.solved = true;
                break;
            }
        }
        // The mirror takes its whole run, also after a solve.
        const LabirynthCoord target =
            MirrorCoord(move.point, starts[run.start], starts[1 - run.start]);
        // Before a solve, the mirror's last point is the image of the player's, so on a symmetric
        // grid this way is straight and as long as the player's full run.
        for (const LabirynthCoord& c : PointsOnTheWay(grid, run.mirror.back(), target))
            next.mirror.push_back(c);
    }
    if (Touches(next)) return std::nullopt;
    return next;
}

// Contacts are not looked at here, so Apply can still refuse a move from this list.
std::vector<LabirynthMove> LabirynthRules::LegalMoves(const LabirynthRun& run) const {
    std::vector<LabirynthMove> moves;
    if (run.solved) return moves;
    if (run.player.empty()) return {{starts[0]}, {starts[1]}};
    const LabirynthCoord last = run.player.back();
    const LabirynthCoord steps[4] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    for (const LabirynthCoord& d : steps) {
        const LabirynthCoord c{last.x + d.x, last.y + d.y};
        const LabirynthCell* cell = grid.At(c);
        if (!cell || cell->kind == LabirynthKind::start) continue;
        if (std::find(run.player.begin(), run.player.end(), c) != run.player.end()) continue;
        if (std::find(run.mirror.begin(), run.mirror.end(), c) != run.mirror.end()) continue;
        moves.push_back({c});
    }
    return moves;
}

std::string LabirynthRules::StateKey(const LabirynthRun& run) const {
    // Both paths go in whole and in order, because the points already used decide later moves, not
    // just the last ones. A run from start 0 may read "0:(0, 0)(1, 0)|(0, 4)(1, 4)"; a solved one
    // begins "0S:".
    std::string key = std::to_string(run.start) + (run.solved ? "S" : "") + ":";
    for (const LabirynthCoord& c : run.player) key += Name(c);
    key += "|";
    for (const LabirynthCoord& c : run.mirror) key += Name(c);
    return key;
}

}  // namespace pw::riddles
