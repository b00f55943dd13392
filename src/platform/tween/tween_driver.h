#pragma once
// What a tween drives: reads its start value when it starts and writes the value for a
// given eased progress. One subclass per kind of value.
#include <cmath>

#include "platform/math/math.h"

namespace pw {

class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    // Drivers of objects end with them through the engine's destroy notification; drivers
    // of other values (materials) set this and are asked TargetAlive every step.
    static constexpr bool kPollsTarget = false;
    // False once the driven object or value is gone; the tween is then dropped silently.
    virtual bool TargetAlive() const { return true; }
    // Reads the start value; with `relative` the end value counts from the start.
    virtual void Begin(bool relative) = 0;
    // Writes the value at eased progress p (0 start, 1 end; may overshoot). With `snap`
    // values are rounded to whole units.
    virtual void Apply(float p, bool snap) = 0;
    // The last waypoint reached by a path, or -1.
    virtual int waypoint() const { return -1; }
    // Moves its target along a path (a new path on the same target replaces it).
    virtual bool followsPath() const { return false; }
};

// Interpolation of the value types that getter/setter tweens accept.
template <class T>
struct TweenValue;

template <>
struct TweenValue<float> {
    static float Lerp(float a, float b, float p) { return a + (b - a) * p; }
    static float Add(float a, float b) { return a + b; }
    static float Snap(float v) { return std::round(v); }
};
template <>
struct TweenValue<Vector2> {
    static Vector2 Lerp(Vector2 a, Vector2 b, float p) {
        return {a.x + (b.x - a.x) * p, a.y + (b.y - a.y) * p};
    }
    static Vector2 Add(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    static Vector2 Snap(Vector2 v) { return {std::round(v.x), std::round(v.y)}; }
};
template <>
struct TweenValue<Vector3> {
    static Vector3 Lerp(Vector3 a, Vector3 b, float p) { return Vector3::LerpUnclamped(a, b, p); }
    static Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
    static Vector3 Snap(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
};
template <>
struct TweenValue<Color> {
    static Color Lerp(Color a, Color b, float p) { return a + (b - a) * p; }
    static Color Add(Color a, Color b) { return a + b; }
    static Color Snap(Color v) { return v; }  // colours are not snapped
};
template <>
struct TweenValue<Quaternion> {
    static Quaternion Lerp(Quaternion a, Quaternion b, float p) {
        return Quaternion::SlerpUnclamped(a, b, p);
    }
    static Quaternion Add(Quaternion a, Quaternion b) { return b * a; }
    static Quaternion Snap(Quaternion v) { return v; }
};

}  // namespace pw
