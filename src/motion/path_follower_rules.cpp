/*
 * Judges a line against key points without touching the scene. NearestLinePoints pairs each key
 * with its closest line point, and JudgeLine walks those pairs in key order and stops at the first
 * failure.
 */
#include "motion/path_follower_rules.h"

namespace pw {

std::vector<PathFollowerKeyPointsCompareData> NearestLinePoints(const std::vector<Vector3>& keys,
                                                                const std::vector<Vector3>& line) {
    std::vector<PathFollowerKeyPointsCompareData> out;
    out.reserve(keys.size());
    for (Vector3 key : keys) {
        // The id stays -1 until a point has been looked at, which also makes the first point win
        // whatever its distance.
        PathFollowerKeyPointsCompareData best;
        for (size_t i = 0; i < line.size(); ++i) {
            const float d = Vector3::Distance(key, line[i]);
            // Strictly nearer only, so the lower index keeps a tie.
            if (best.linePointId < 0 || d < best.linePointDistanceToKey) {
                best.linePointId = static_cast<int>(i);
                best.linePointDistanceToKey = d;
            }
        }
        out.push_back(best);
    }
    return out;
}

PathVerdict JudgeLine(const std::vector<Vector3>& keys, const std::vector<Vector3>& line,
                      float maxDistance, bool keepPathOrder) {
    // With at least one key this also rules out an empty line, so no id of -1 reaches the loop
    // below.
    if (line.size() < keys.size()) return PathVerdict::TooFewPoints;
    int previous = -1;
    for (const auto& hit : NearestLinePoints(keys, line)) {
        // A NaN distance is no match either.
        if (!(hit.linePointDistanceToKey <= maxDistance)) return PathVerdict::TooFar;
        // Equal ids pass, so neighbouring keys may share a line point: 2, 2, 5 is in order, while
        // 2, 5, 4 fails at the 4.
        if (keepPathOrder && hit.linePointId < previous) return PathVerdict::OutOfOrder;
        previous = hit.linePointId;
    }
    return PathVerdict::Follows;
}

}  // namespace pw
