#pragma once
// Angle and vector utilities for touch mechanics and riddles. Degrees throughout; Euler
// angles as the engine reports them lie in 0..360.
#include "platform/math/math.h"

namespace pw {

struct EulerAnglesHelper {
    // 0..360 to -180..180 (a warning when the input is outside 0..360).
    static float Euler_0_360_To_180_Minus180(float angle);
    static Vector3 Euler_0_360_To_180_Minus180(Vector3 angles);
    // -180..180 to 0..360 (an error naming the level when outside -180..180).
    static float Euler_180_Minus180_To_0_360(float angle);
    static Vector3 Euler_180_Minus180_To_0_360(Vector3 angles);
    // Shortest distance between two angles within one turn of each other.
    static float GetEulerAngleDiff(float a, float b);
    static float GetDistanceFor_180_Minus180_Vectors(Vector3 a, Vector3 b);
    // Only the axes whose axisToCheck component is exactly 1 count.
    static float GetDistanceFor_180_Minus180_Vectors(Vector3 a, Vector3 b, Vector3Int axisToCheck);
    // Into [0, 360).
    static float ClampAngle0360(float angle);
};

struct VectorHelpers {
    // Per axis: filter 1 keeps, -1 negates, anything else gives 0.
    static Vector3 FilterVector(Vector3 vector, Vector3Int filter);
};

struct MathExtension {
    // min(value1, value2) <= value <= max(value1, value2).
    static bool IsBetweenRange(float value, float value1, float value2);
};

}  // namespace pw
