#include "platform/device/random.h"

namespace pw {
namespace {

// xorshift128: small state, fast, good enough for shuffles and effects.
struct State {
    uint32_t x = 123456789, y = 362436069, z = 521288629, w = 88675123;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

void Random::InitState(int32_t seed) {
    State& s = S();
    // Spread the seed over the four words (an LCG step each) so that near seeds differ.
    uint32_t v = static_cast<uint32_t>(seed);
    s.x = v;
    s.y = s.x * 1812433253u + 1u;
    s.z = s.y * 1812433253u + 1u;
    s.w = s.z * 1812433253u + 1u;
    if ((s.x | s.y | s.z | s.w) == 0) s.w = 1;
}

uint32_t Random::NextUInt() {
    State& s = S();
    uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    return s.w;
}

float Random::value() {
    return static_cast<float>(NextUInt() & 0x7FFFFF) / static_cast<float>(0x7FFFFF);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<int64_t>(NextUInt() % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

}  // namespace pw
