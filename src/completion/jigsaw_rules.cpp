/*
 * Reorders a pile of ranks and tests whether pieces coincide.
 */
#include "completion/jigsaw_rules.h"

namespace pw {

bool BringToTop(std::vector<int>& ranks, size_t picked) {
    if (picked >= ranks.size() || ranks[picked] == 0) return false;
    const int old = ranks[picked];
    // Picking index 2 of {2, 0, 1} has old = 1: rank 0 becomes 1, rank 2 stays, giving {2, 1, 0}.
    for (size_t i = 0; i < ranks.size(); ++i)
        if (i != picked && ranks[i] <= old) ++ranks[i];
    ranks[picked] = 0;
    return true;
}

bool PiecesFitTogether(const std::vector<Vector3>& localPositions, float maxApproximation) {
    if (localPositions.size() < 2) return false;
    for (size_t i = 1; i < localPositions.size(); ++i)
        if (!((localPositions[i] - localPositions[0]).sqrMagnitude() < maxApproximation))
            return false;
    return true;
}

}  // namespace pw
