/*
 * Works out a wire's points from bead positions alone, and compares the summed points of wire
 * groups with their targets.
 */
#include "riddles/numbers/abacus_rules.h"

#include <numeric>

namespace pw::riddles {

int AbacusPoints(const std::vector<Vector3>& beads, Vector3 oneSide, Vector3 zeroSide,
                 float maxDiffBetweenClose) {
    int points = 0;
    // With ends at 0 and 4, beads at 0.4, 0.8 and 3, and a limit of 0.5, the first two count; the
    // third is 2.2 from the second but 1 from the zero end, so the result is 2.
    for (size_t b = 0; b < beads.size(); ++b) {
        Vector3 zeroRef = zeroSide;
        for (size_t f = b + 1; f < beads.size(); ++f)
            if (Vector3::Distance(beads[f], beads[b]) > maxDiffBetweenClose) {
                zeroRef = beads[f];
                break;
            }
        const Vector3 oneRef = b == 0 ? oneSide : beads[b - 1];
        if (!(Vector3::Distance(beads[b], oneRef) < Vector3::Distance(beads[b], zeroRef))) break;
        ++points;
    }
    return points;
}

bool AbacusSolved(const std::vector<AbacusGroup>& groups) {
    if (groups.empty()) return false;
    for (const AbacusGroup& g : groups)
        if (std::accumulate(g.wirePoints.begin(), g.wirePoints.end(), 0) != g.target) return false;
    return true;
}

}  // namespace pw::riddles
