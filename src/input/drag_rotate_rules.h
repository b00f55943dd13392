#pragma once
// The pure rules of the drag-rotate drivers and their limits, apart from any scene object.
#include <vector>

#include "platform/math/math.h"

namespace pw {

// Degrees of the finger around the object on the screen: atan2(P.y - F.y, P.x - F.x), with
// P the object's and F the pointer's viewport point. In -180..180.
float DragFingerAngle(Vector2 objectViewport, Vector2 pointerViewport);

// One axis of DragRotateLimit: keeps `current` inside [lo, hi] (a range wrapping through 0
// when lo > hi, such as 300..60) and refuses a frame that moves more than a quarter of the
// range away from `previous`. Every angle is compared in the 0..360 convention, so a value
// the driver computes as -30 or 390 is the same angle as 330 or 30; outside the range the
// nearer bound wins (ties go to hi).
float LimitAxis(float previous, float current, float lo, float hi);

// True when `angle` lies inside [lo, hi] as LimitAxis reads the range (wrapping through 0
// when lo > hi), within a hundredth of a degree.
bool AngleWithinLimit(float angle, float lo, float hi);

// One axis of DragRotateLimitRotaryDial. `maxEnabled` is shared by the axes of one frame
// and is read and written here.
float RotaryDialLimitAxis(float previous, float current, float lo, float hi, bool& maxEnabled);

// True when, on every axis with a non-zero component, `euler` is within `tolerance`
// (strictly) of `target`, measured as a signed angle difference so that 359.5 is near 0.
// True also when no axis is flagged.
bool AnglesWithin(Vector3 euler, Vector3 target, Vector3Int axes, float tolerance);

// The swipe driver's turn of one frame from a scaled delta: (h, v) in degrees.
Vector2 SwipeTurn(Vector2 scaledDelta, float rotationSpeed, float dt, Vector3Int axesToRotate);

// Index of the rotation nearest to `current` (lowest index on a tie); -1 for an empty list.
int NearestRotationIndex(const std::vector<Vector3>& eulerEntries, Quaternion current);

}  // namespace pw
