#pragma once
// The drawn path: how a drawn line is compared with the level's key points, and how a
// rejected line fades.
#include <vector>

#include "platform/math/math.h"

namespace pw::riddles {

// The line point nearest to one key point.
struct PathFollowerKeyPointsCompareData {
    int linePointId = -1;
    float linePointDistanceToKey = 0;
    bool operator==(const PathFollowerKeyPointsCompareData&) const = default;
};

// For each key point in order, its nearest line point (the lower index on equal distances).
std::vector<PathFollowerKeyPointsCompareData> NearestLinePoints(const std::vector<Vector3>& line,
                                                                const std::vector<Vector3>& keys);

// The line passes within maxDistance of every key point, and (with keepOrder) meets them in
// their order; a line with fewer points than there are keys fails. No keys: any line passes.
bool LineFollowsKeyPoints(const std::vector<Vector3>& line, const std::vector<Vector3>& keys,
                          float maxDistance, bool keepOrder);

// The alpha of a rejected line `age` seconds after its finger lifted, from the colour's own
// alpha; fadeTime <= 0 is gone at once.
float FadedAlpha(float baseAlpha, float age, float fadeTime);

}  // namespace pw::riddles
