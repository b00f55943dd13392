#pragma once
// Scalar helpers for gameplay code. Angles are in degrees unless a name says otherwise.
#include <limits>

namespace pw::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest positive float (a denormal), not a tolerance: use Approximately to compare.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

// True when a and b differ by less than a millionth of the larger magnitude (or 8 * Epsilon).
bool Approximately(float a, float b);

float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);

// a + (b - a) * t with t clamped to [0, 1].
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);
// Lerp along the shortest way round the circle; the result is not wrapped.
float LerpAngle(float a, float b, float t);

// Moves current towards target by at most maxDelta (a negative maxDelta moves away).
float MoveTowards(float current, float target, float maxDelta);
// MoveTowards the shortest way round; lands exactly on target when it is within reach.
float MoveTowardsAngle(float current, float target, float maxDelta);

// t wrapped into [0, length); 0 when length <= 0.
float Repeat(float t, float length);
// Goes 0 -> length -> 0 as t grows; period 2 * length.
float PingPong(float t, float length);
// Shortest signed turn from current to target, in (-180, 180].
float DeltaAngle(float current, float target);

// Hermite interpolation from `from` to `to`, t clamped to [0, 1].
float SmoothStep(float from, float to, float t);
// Critically damped spring towards target; velocity is the caller's state between calls.
// No time passes (current returned, velocity kept) when deltaTime <= 0.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);

// 1 for values >= 0 (also +0 and -0), else -1.
float Sign(float f);

// Round half to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
float Round(float f);
// The int conversions saturate at the int range; NaN gives 0.
int FloorToInt(float f);
int CeilToInt(float f);
int RoundToInt(float f);  // half to even, like Round

}  // namespace pw::Mathf
