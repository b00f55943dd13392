#include "riddles/drawn_path/drawn_path_rules.h"

#include <algorithm>

namespace pw::riddles {

std::vector<PathFollowerKeyPointsCompareData> NearestLinePoints(const std::vector<Vector3>& line,
                                                                const std::vector<Vector3>& keys) {
    std::vector<PathFollowerKeyPointsCompareData> out;
    for (const Vector3& key : keys) {
        PathFollowerKeyPointsCompareData best;
        for (int i = 0; i < static_cast<int>(line.size()); ++i) {
            const float d = Vector3::Distance(line[i], key);
            if (best.linePointId < 0 || d < best.linePointDistanceToKey) best = {i, d};
        }
        out.push_back(best);
    }
    return out;
}

bool LineFollowsKeyPoints(const std::vector<Vector3>& line, const std::vector<Vector3>& keys,
                          float maxDistance, bool keepOrder) {
    if (line.size() < keys.size()) return false;
    int previous = -1;
    for (const PathFollowerKeyPointsCompareData& m : NearestLinePoints(line, keys)) {
        if (m.linePointDistanceToKey > maxDistance) return false;
        if (keepOrder && m.linePointId < previous) return false;
        previous = m.linePointId;
    }
    return true;
}

float FadedAlpha(float baseAlpha, float age, float fadeTime) {
    if (!(fadeTime > 0)) return 0;
    return baseAlpha * std::max(0.0f, 1.0f - age / fadeTime);
}

}  // namespace pw::riddles
