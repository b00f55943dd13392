#pragma once
// The shapes of punch and shake tweens, as pure functions of progress.
#include <vector>

#include "platform/math/math.h"

namespace pw {

// Offset factor of a punch at progress t in [0, 1]: swings out first, `vibrato` half-swings
// in all, dying away to 0 at t = 1. `elasticity` (0..1) scales the swings back past the
// start: 0 never goes beyond it, 1 swings as far back as out.
float PunchFactor(float t, int vibrato, float elasticity);

// The keyframe offsets of a shake: `count` offsets drawn from the shared random generator,
// each turned away from the previous one by 180 degrees give or take up to `randomness`;
// scaled by `strength` and, with `fadeOut`, shrinking towards the end. The last one is zero.
std::vector<Vector3> ShakeOffsets(int count, Vector3 strength, float randomness, bool fadeOut);

// The offset at progress t in [0, 1] along the keyframes (from zero at t = 0).
Vector3 ShakeOffsetAt(const std::vector<Vector3>& offsets, float t);

}  // namespace pw
