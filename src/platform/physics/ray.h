#pragma once
// A half-line: origin and unit direction.
#include "platform/math/vector3.h"

namespace pw {

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();  // unit length

    Ray() = default;
    // The direction is normalised; a zero direction stays zero (such a ray hits nothing).
    Ray(Vector3 o, Vector3 d) : origin(o), direction(d.sqrMagnitude() > 0 ? d.normalized() : d) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace pw
