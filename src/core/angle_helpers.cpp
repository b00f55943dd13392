/*
 * Converts Euler angles between the 0..360 and -180..180 ranges and measures how far apart angles
 * are. Input outside a converter's range is logged but still converted. The vector versions apply
 * the scalar ones to each axis.
 */
#include "core/angle_helpers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/level_id.h"
#include "platform/log/log.h"

namespace pw {

float EulerAnglesHelper::Euler_0_360_To_180_Minus180(float angle) {
    // Rounding tolerates less than one degree of overshoot: 360.5 and -0.5 pass without a warning,
    // 361 does not.
    if (std::floor(angle) > 360 || std::ceil(angle) < 0)
        Log::Warning("Euler should be in <0, 360> range");
    // 270 becomes -90 and 360 becomes 0, while exactly 180 stays 180.
    return angle > 180 ? angle - 360 : angle;
}

Vector3 EulerAnglesHelper::Euler_0_360_To_180_Minus180(Vector3 v) {
    return {Euler_0_360_To_180_Minus180(v.x), Euler_0_360_To_180_Minus180(v.y),
            Euler_0_360_To_180_Minus180(v.z)};
}

float EulerAnglesHelper::Euler_180_Minus180_To_0_360(float angle) {
    if (std::floor(angle) > 180 || std::ceil(angle) < -180)
        Log::Error("Euler should be in <-180, 180> range, level id: " +
                   std::to_string(CurrentLevelIdOrMinusOne()));
    // -90 becomes 270 and -180 becomes 180; zero and positive angles are unchanged.
    return angle < 0 ? angle + 360 : angle;
}

Vector3 EulerAnglesHelper::Euler_180_Minus180_To_0_360(Vector3 v) {
    return {Euler_180_Minus180_To_0_360(v.x), Euler_180_Minus180_To_0_360(v.y),
            Euler_180_Minus180_To_0_360(v.z)};
}

float EulerAnglesHelper::GetEulerAngleDiff(float a, float b) {
    float d = std::fabs(a - b);
    // Takes the shorter way round: 350 and 10 differ by 340, which gives 20, and so do 170 and
    // -170.
    return d > 180 ? std::fabs(360 - d) : d;
}

float EulerAnglesHelper::GetDistanceFor_180_Minus180_Vectors(Vector3 a, Vector3 b) {
    Vector3 d{GetEulerAngleDiff(a.x, b.x), GetEulerAngleDiff(a.y, b.y),
              GetEulerAngleDiff(a.z, b.z)};
    // The length of the three differences as a vector: 3, 4 and 0 degrees give 5.
    return d.magnitude();
}

float EulerAnglesHelper::GetDistanceFor_180_Minus180_Vectors(Vector3 a, Vector3 b,
                                                             Vector3Int axis) {
    // Zeroing both copies makes the axis difference 0. A component of -1 leaves the axis out too.
    if (axis.x != 1) a.x = b.x = 0;
    if (axis.y != 1) a.y = b.y = 0;
    if (axis.z != 1) a.z = b.z = 0;
    return GetDistanceFor_180_Minus180_Vectors(a, b);
}

float EulerAnglesHelper::ClampAngle0360(float angle) {
    // Rounding up leaves r at zero or below, and the next line lifts negatives by one turn: 370
    // gives 370 - 720 = -350, then 10; 360 gives 0.
    float r = angle - std::ceil(angle / 360.0f) * 360.0f;
    return r < 0 ? r + 360 : r;
}

Vector3 VectorHelpers::FilterVector(Vector3 v, Vector3Int f) {
    auto pick = [](float c, int k) { return k == 1 ? c : k == -1 ? -c : 0.0f; };
    return {pick(v.x, f.x), pick(v.y, f.y), pick(v.z, f.z)};
}

bool MathExtension::IsBetweenRange(float value, float value1, float value2) {
    return std::min(value1, value2) <= value && value <= std::max(value1, value2);
}

}  // namespace pw
