#pragma once
// The pure choices of the snap components: which entry is nearest, and whether it is near
// enough.
#include <vector>

#include "platform/math/math.h"

namespace pw {

// One candidate of a snap: its distance and whether it may be chosen (a free place, an
// entry that is not disabled).
struct SnapCandidate {
    float range = 0;
    bool eligible = true;
};

struct SnapChoice {
    int index = -1;  // -1: no eligible candidate
    float best = Mathf::Infinity;
};

// The eligible candidate with the smallest range; a tie keeps the earlier one.
SnapChoice ChooseNearestSnap(const std::vector<SnapCandidate>& candidates);

// A choice snaps only when its range is strictly below snapRange.
inline bool SnapsWithin(const SnapChoice& choice, float snapRange) {
    return choice.index >= 0 && choice.best < snapRange;
}

// Distance between a and b counting only the axes whose selector is 1 or -1.
float SnapRange(Vector3 a, Vector3 b, Vector3Int axisToCheck);

}  // namespace pw
