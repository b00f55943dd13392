#pragma once
// The pure rules of the lever follower and the local swipe drivers, apart from any object.
#include "platform/math/math.h"

namespace pw {

// A driver change of this many degrees or more in one step is the -180/180 seam, not a turn.
inline constexpr float kMaxAngleChangeInOneUpdate = 50;

// The follower's turn for a driver change `change`: (d, d, d) through axisToRotate, times the
// lever factor; zero for no change and for a jump of kMaxAngleChangeInOneUpdate or more.
Vector3 LeverTurn(float change, Vector3Int axisToRotate, float leverMultiplier);

// The local Euler turn of a swipe: horizontal axes times input.x plus vertical axes times
// input.y, reversed when `reverse` (the camera looks along negative z).
Vector3 LocalSwipeTurn(Vector3Int horizontal, Vector3Int vertical, Vector2 input, bool reverse);

struct LimitedRotation {
    Quaternion rotation;
    bool onLimit = false;
};

// One frame of the limited local turn: `candidate` when its Euler angles (-180..180) lie in
// [minRotation, maxRotation]; else, on the first frame out, the rotation clamped onto the
// limits, and on later frames out `current` unchanged.
LimitedRotation LimitLocalRotation(Quaternion current, Quaternion candidate, Vector3 minRotation,
                                   Vector3 maxRotation, bool onLimit);

// The camera-relative simple turn speed: s the side of the camera (+1 or -1), c the sum of
// the input components, a the x of the object's turned right direction, r the speed.
float SimpleRotateSpeed(int s, float c, float a, float r);

}  // namespace pw
