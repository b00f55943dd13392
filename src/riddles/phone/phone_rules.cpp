#include "riddles/phone/phone_rules.h"

#include <cmath>

#include "platform/math/mathf.h"

namespace pw::riddles {

bool DialAtStop(Vector3 dialEuler, Vector3 stop, Vector3Int axes, float tolerance) {
    bool any = false;
    for (int c = 0; c < 3; ++c) {
        if (axes[c] == 0) continue;
        any = true;
        if (!(std::fabs(Mathf::DeltaAngle(dialEuler[c], stop[c])) < tolerance)) return false;
    }
    return any;
}

float DialSnapTolerance(float minZ, float maxZ, float autoSnapPrecisionProgress) {
    return Mathf::Repeat(maxZ - minZ, 360.0f) * (1.0f - autoSnapPrecisionProgress);
}

DialRelease JudgeDialRelease(bool holdsHole, Vector3 dialEuler, Vector3 minLimit, Vector3 maxLimit,
                             Vector3Int axes, float precision, float autoSnapPrecisionProgress) {
    if (!holdsHole) return DialRelease::NotPicked;
    if (DialAtStop(dialEuler, maxLimit, axes, precision)) return DialRelease::Picked;
    const float snap = DialSnapTolerance(minLimit.z, maxLimit.z, autoSnapPrecisionProgress);
    if (DialAtStop(dialEuler, maxLimit, axes, snap)) return DialRelease::Snap;
    return DialRelease::NotPicked;
}

DialledNumber JudgeDialledNumber(const std::string& current, const std::string& target) {
    if (current.size() != target.size()) return DialledNumber::Incomplete;
    return current == target ? DialledNumber::Solved : DialledNumber::Wrong;
}

std::optional<int> NextDisplayPlace(int currentId, int placeCount) {
    if (currentId < 0 || currentId >= placeCount) return std::nullopt;
    return currentId;
}

}  // namespace pw::riddles
