#pragma once
// The rotary dial apart from its scene: when a release dials, snaps or does nothing, and
// what a dialled number means.
#include <optional>
#include <string>

#include "platform/math/vector3.h"
#include "platform/math/vector3_int.h"

namespace pw::riddles {

// The share of a hole's turning range after which a release snaps to the stop, in degrees;
// the range from min to max is taken positively, wrapping through 0.
float DialSnapTolerance(float minZ, float maxZ, float autoSnapPrecisionProgress);

enum class DialRelease {
    NotPicked,  // no hole held, or let go short of the snap range
    Picked,     // at the stop: the hole's digit is dialled
    Snap,       // close enough: the dial is carried to the stop, nothing dialled yet
};
// Whether the stop is reached is judged on the flagged axes by signed angle difference (a
// stop at 359 is reached at 1); the riddle's data check refuses an empty set of axes.
DialRelease JudgeDialRelease(bool holdsHole, Vector3 dialEuler, Vector3 minLimit, Vector3 maxLimit,
                             Vector3Int axes, float precision, float autoSnapPrecisionProgress);

enum class DialledNumber { Incomplete, Solved, Wrong };
// Judged when the dialled digits reach the target's length; past it, never solved.
DialledNumber JudgeDialledNumber(const std::string& current, const std::string& target);

// The display place of the next shown digit, or none when every place is taken.
std::optional<int> NextDisplayPlace(int currentId, int placeCount);

}  // namespace pw::riddles
