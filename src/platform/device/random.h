#pragma once
// The shared random generator: all game randomness comes from here, so a seed from the
// command line makes a run repeatable.
#include <cstdint>

namespace pw {

class Random {
public:
    static void InitState(int32_t seed);
    // Uniform in [0, 1].
    static float value();
    // Uniform in [min, max).  max <= min gives min.
    static int Range(int min, int maxExclusive);
    // Uniform in [min, max].
    static float Range(float min, float max);
    static uint32_t NextUInt();
};

}  // namespace pw
