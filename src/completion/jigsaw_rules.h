#pragma once
// Jigsaw pile and fit as plain functions.
#include <vector>

#include "platform/math/math.h"

namespace pw {

// Brings entry `picked` to rank 0; the entries that lay above it move one step back, the
// rest keep theirs. False (and nothing changes) when it is already on top.
bool BringToTop(std::vector<int>& ranks, size_t picked);

// At least two pieces, and every piece from the second on lies (squared distance strictly
// below maxApproximation) at the first one's position.
bool PiecesFitTogether(const std::vector<Vector3>& localPositions, float maxApproximation);

}  // namespace pw
