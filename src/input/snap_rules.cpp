/*
 * Finds the nearest eligible candidate in one pass, and measures a candidate's distance between
 * two points that both went through the same axis filter.
 */
#include "input/snap_rules.h"

#include "core/angle_helpers.h"

namespace pw {

SnapChoice ChooseNearestSnap(const std::vector<SnapCandidate>& candidates) {
    SnapChoice choice;
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (!candidates[i].eligible) continue;
        // The index test admits the first eligible candidate even at infinite range, which is not
        // below the starting best.
        if (choice.index < 0 || candidates[i].range < choice.best) {
            choice.index = static_cast<int>(i);
            choice.best = candidates[i].range;
        }
    }
    return choice;
}

float SnapRange(Vector3 a, Vector3 b, Vector3Int axisToCheck) {
    return Vector3::Distance(VectorHelpers::FilterVector(a, axisToCheck),
                             VectorHelpers::FilterVector(b, axisToCheck));
}

}  // namespace pw
