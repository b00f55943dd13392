#pragma once
// Matchers and the dial sequence as plain functions: orientations compared as Euler triples
// brought into -180..180 (359 and 1 are 2 apart), positions by their distance from the
// parent's origin.
#include <vector>

#include "platform/math/math.h"

namespace pw {

// Any target within `maxDiff` (strictly) of `euler0360`, axes flagged 0 left out on both
// sides; no targets never match.
bool EulerMatchesAny(Vector3 euler0360, Vector3Int axesToCompare,
                     const std::vector<Vector3>& targets, float maxDiff);

// |L^2 - T^2| < maxDiff: the same sphere around the parent's origin matches.
bool PositionMatches(Vector3 local, Vector3 target, float maxDiff);

struct KnobStep {
    Vector3 targetRotation;  // -180..180
    int targetRepetitons = 1;
    int repetitions = 0;
};

enum class KnobOutcome {
    Ignored,        // nothing happens (inactive, done, or a miss close to the start)
    Correct,        // met, more repetitions needed
    StepCompleted,  // met and the step is done; steps remain
    AllCompleted,   // the last step is done
    Invalid,        // a miss: back to the first step
};

struct KnobCheck {
    Vector3 angles180;  // the dial now
    Vector3 start180;   // the dial at the start
    Vector3Int axesToCheck;
    float targetRotationMaxDistance = 0;
    bool ignoreMoveIfCloseToStart = false;
    float ignoreMaxDistance = 0;
};

// One check of the dial against the step at `current`.
KnobOutcome CheckKnob(std::vector<KnobStep>& steps, int& current, const KnobCheck& c);

}  // namespace pw
