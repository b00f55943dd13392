#pragma once
// Pure rules of the small input mechanics: quarter-turn counting, turn progress, the
// gyroscope lean, the swipe push and the sphere mover's target.
#include <optional>
#include <vector>

#include "platform/math/math.h"

namespace pw {

struct QuarterTurnStep {
    float totalAngle = 0;  // signed, from the start angle
    int quarterTurns = 0;
    bool changed = false;  // quarterTurns moved
};
// One frame of counting: the wheel's angle `angle` seen from the last counted quarter
// (start + quarters * 90).
QuarterTurnStep CountQuarterTurns(float startAngle, int quarterTurns, float angle);

// The best fraction of any target reached (capped at 1), or nothing when no target was
// passed above zero; targets of 0 quarters are skipped.
std::optional<float> TurnProgress(float totalAngle, const std::vector<int>& targetQuarters);

// The lean of the tilted object: its local Euler angles for a phone orientation `e` (already
// multiplied by the axis factors). Without a distance to cover (maxMagnitude 0) or without a
// shake, it stays at its start.
Vector3 GyroscopeLean(Vector3 startRotation, Vector3 maxRotationShake, float maxMagnitude,
                      Vector3 target, Vector3 e);

// The force of a swipe (dx, dy) on a body: axes keep only components flagged 1; when the
// push follows the camera, a camera turned beyond 90 degrees about y or z flips it.
Vector3 SwipePush(Vector2 delta, Vector3Int moveableAxes, bool cameraDependent,
                  Vector3 cameraEuler);

// Where the sphere mover flies for a hit point: the direction from the origin at
// flightHeight; a point at the origin gives no direction, so nothing.
std::optional<Vector3> SphereFlightTarget(Vector3 hitPoint, float flightHeight);

}  // namespace pw
