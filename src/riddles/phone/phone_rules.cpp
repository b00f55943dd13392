/*
 * Decides from plain angles and strings, without touching the scene, whether a release of the dial
 * counts and whether a dialled number is right.
 */
#include "riddles/phone/phone_rules.h"

#include "input/drag_rotate_rules.h"
#include "platform/math/mathf.h"

namespace pw::riddles {

float DialSnapTolerance(float minZ, float maxZ, float autoSnapPrecisionProgress) {
    // With limits 350 and 50 the range is Repeat(-300, 360) = 60 degrees, so a progress of 0.9
    // leaves a tolerance of 6.
    return Mathf::Repeat(maxZ - minZ, 360.0f) * (1.0f - autoSnapPrecisionProgress);
}

DialRelease JudgeDialRelease(bool holdsHole, Vector3 dialEuler, Vector3 minLimit, Vector3 maxLimit,
                             Vector3Int axes, float precision, float autoSnapPrecisionProgress) {
    if (!holdsHole) return DialRelease::NotPicked;
    // The stop is tested first: a release there can also lie within the snap tolerance and would
    // ask for a snap instead of dialling.
    if (AnglesWithin(dialEuler, maxLimit, axes, precision)) return DialRelease::Picked;
    const float snap = DialSnapTolerance(minLimit.z, maxLimit.z, autoSnapPrecisionProgress);
    if (AnglesWithin(dialEuler, maxLimit, axes, snap)) return DialRelease::Snap;
    return DialRelease::NotPicked;
}

DialledNumber JudgeDialledNumber(const std::string& current, const std::string& target) {
    // A number longer than the target also counts as Incomplete.
    if (current.size() != target.size()) return DialledNumber::Incomplete;
    return current == target ? DialledNumber::Solved : DialledNumber::Wrong;
}

std::optional<int> NextDisplayPlace(int currentId, int placeCount) {
    if (currentId < 0 || currentId >= placeCount) return std::nullopt;
    return currentId;
}

}  // namespace pw::riddles
