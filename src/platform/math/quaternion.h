#pragma once
// Unit quaternion rotations. Angles in degrees. Positive angles turn the way Euler angles do:
// about y, forward turns towards right; about x, forward towards down; about z, right towards up.
#include <iosfwd>

#include "platform/math/vector3.h"

namespace pw {

struct Quaternion {
    // A default-constructed quaternion is the identity, never the zero quaternion.
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Turns about z first, then x, then y, each about the fixed axes: qy * qx * qz.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler);
    // The Euler angles of this rotation, each in [0, 360). x comes back in 0..90 or 270..360;
    // at x = +-90 (gimbal lock) z is 0 and y carries the whole turn about the vertical.
    Vector3 eulerAngles() const;

    // angle degrees about axis (need not be unit); identity for a zero axis.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // angle in [0, 180] and a unit axis; for the identity, 0 about (1, 0, 0).
    void ToAngleAxis(float& angle, Vector3& axis) const;

    // Angle in degrees, 0..180, between two rotations; q and -q are the same rotation.
    static float Angle(Quaternion a, Quaternion b);
    static float Dot(Quaternion a, Quaternion b);
    // The inverse rotation (conjugate divided by the squared norm); identity for zero.
    static Quaternion Inverse(Quaternion q);
    // Unit length; the identity when q is (near) zero.
    static Quaternion Normalize(Quaternion q);
    Quaternion normalized() const { return Normalize(*this); }

    // Spherical interpolation along the shortest arc; t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear interpolation along the shortest arc; t clamped to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);

    // The rotation whose forward (+z) is `forward` and whose up is as near to `up` as it can
    // be. Identity for a zero forward; when forward is parallel to up, the shortest turn from
    // +z to forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    // The shortest turn taking the direction of `from` to the direction of `to`.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // Turns from towards to by at most maxDegreesDelta, landing exactly on to.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    // "The same rotation": |Dot| > 1 - 1e-6 (about 0.16 degrees), q and -q alike.
    friend bool operator==(const Quaternion& a, const Quaternion& b);
};

// a * b applies b first, then a.
Quaternion operator*(const Quaternion& a, const Quaternion& b);
// Rotates v by q (q must be unit).
Vector3 operator*(const Quaternion& q, const Vector3& v);

std::ostream& operator<<(std::ostream& os, const Quaternion& q);

}  // namespace pw
