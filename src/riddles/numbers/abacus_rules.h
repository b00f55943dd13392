#pragma once
// The abacus count apart from its scene: how many beads of a wire sit on its counting side.
#include <vector>

#include "platform/math/vector3.h"

namespace pw::riddles {

// Beads in list order from the counting end. Bead b counts when it is nearer its one
// reference (bead b-1, or `oneSide` for bead 0) than its zero reference (the first later
// bead farther from it than `maxDiffBetweenClose`, else `zeroSide`); the first bead that
// does not count ends the count.
int AbacusPoints(const std::vector<Vector3>& beads, Vector3 oneSide, Vector3 zeroSide,
                 float maxDiffBetweenClose);

// Every group's wire points must add up to its target; an empty list of groups is never
// solved.
struct AbacusGroup {
    int target = 0;
    std::vector<int> wirePoints;
};
bool AbacusSolved(const std::vector<AbacusGroup>& groups);

}  // namespace pw::riddles
