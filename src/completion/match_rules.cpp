/*
 * Holds the comparison rules apart from any component, so they work on plain values. Euler
 * comparisons first bring both sides into the same signed range and then test one distance against
 * a strict limit. CheckKnob adds state: it changes the caller's step list and current index, and
 * its return value tells the caller which transition took place.
 */
#include "completion/match_rules.h"

#include <cmath>

#include "core/angle_helpers.h"

namespace pw {

namespace {
// Zeroes the axes flagged 0: axes {0, 1, 0} turn (30, 90, 5) into (0, 90, 0). Doing this to both
// sides makes an ignored axis contribute no difference.
Vector3 Masked(Vector3 v, Vector3Int axes) {
    return {axes.x == 0 ? 0 : v.x, axes.y == 0 ? 0 : v.y, axes.z == 0 ? 0 : v.z};
}
}  // namespace

bool EulerMatchesAny(Vector3 euler0360, Vector3Int axesToCompare,
                     const std::vector<Vector3>& targets, float maxDiff) {
    const Vector3 now =
        EulerAnglesHelper::Euler_0_360_To_180_Minus180(Masked(euler0360, axesToCompare));
    for (const Vector3& target : targets) {
        const Vector3 want =
            EulerAnglesHelper::Euler_0_360_To_180_Minus180(Masked(target, axesToCompare));
        if (EulerAnglesHelper::GetDistanceFor_180_Minus180_Vectors(now, want) < maxDiff)
            return true;
    }
    return false;
}

// maxDiff is in squared units: lengths 5 and 5.1 give 25 and 26.01, a difference of 1.01, so a
// limit of 1 rejects them.
bool PositionMatches(Vector3 local, Vector3 target, float maxDiff) {
    return std::fabs(local.sqrMagnitude() - target.sqrMagnitude()) < maxDiff;
}

KnobOutcome CheckKnob(std::vector<KnobStep>& steps, int& current, const KnobCheck& c) {
    if (current < 0 || current >= static_cast<int>(steps.size())) return KnobOutcome::Ignored;
    KnobStep& step = steps[static_cast<size_t>(current)];
    const float d = EulerAnglesHelper::GetDistanceFor_180_Minus180_Vectors(
        step.targetRotation, c.angles180, c.axesToCheck);
    // With targetRepetitons 2, the first hit returns Correct and leaves current alone; the second
    // moves current on and returns StepCompleted, or AllCompleted after the last step.
    if (d < c.targetRotationMaxDistance) {
        ++step.repetitions;
        if (step.repetitions < step.targetRepetitons) return KnobOutcome::Correct;
        ++current;
        return current < static_cast<int>(steps.size()) ? KnobOutcome::StepCompleted
                                                        : KnobOutcome::AllCompleted;
    }
    // Cleared before the closeness test, so even a miss that is ignored loses the repetitions
    // gathered on this step.
    step.repetitions = 0;
    if (c.ignoreMoveIfCloseToStart &&
        EulerAnglesHelper::GetDistanceFor_180_Minus180_Vectors(c.start180, c.angles180,
                                                               c.axesToCheck) < c.ignoreMaxDistance)
        return KnobOutcome::Ignored;
    current = 0;
    return KnobOutcome::Invalid;
}

}  // namespace pw
