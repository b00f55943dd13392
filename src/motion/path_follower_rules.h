#pragma once
// Whether a drawn line follows a path of key points: each key point's nearest line point
// must lie within a distance, and, when the order counts, those nearest points must come
// in the keys' order along the line.
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/registry.h"

namespace pw {

// The line point nearest to one key point.
struct PathFollowerKeyPointsCompareData {
    int linePointId = -1;
    float linePointDistanceToKey = 0;

    bool operator==(const PathFollowerKeyPointsCompareData&) const = default;
    static void Declare(RecordBuilder<PathFollowerKeyPointsCompareData>& r) {
        r.field("linePointId", &PathFollowerKeyPointsCompareData::linePointId)
            .field("linePointDistanceToKey",
                   &PathFollowerKeyPointsCompareData::linePointDistanceToKey);
    }
};

// For every key in order, its nearest line point (on equal distances the lower index).
std::vector<PathFollowerKeyPointsCompareData> NearestLinePoints(const std::vector<Vector3>& keys,
                                                                const std::vector<Vector3>& line);

enum class PathVerdict { Follows, TooFewPoints, TooFar, OutOfOrder };

// The check on an already simplified line. No keys: any line follows.
PathVerdict JudgeLine(const std::vector<Vector3>& keys, const std::vector<Vector3>& line,
                      float maxDistance, bool keepPathOrder);

}  // namespace pw
