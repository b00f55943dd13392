#pragma once
// The balance scale as pure values: the arms' tilt from the weights they carry, when they
// count as level, and a search over placements of weights on the two arms.
#include <optional>
#include <vector>

namespace pw::riddles {

// Sums of floats rarely cancel exactly: arms this close count as equal.
inline constexpr float kScaleBalanceTolerance = 1e-4f;

// The arms' angle in degrees: (left − right) × maxArmRotation / maxWeigth while both arms
// carry weight, maxArmRotation while either is empty. maxWeigth must be above 0.
float ScaleArmAngle(float left, float right, float maxWeigth, float maxArmRotation);
// Both arms carry weight and their totals differ by at most the tolerance.
bool ScaleBalanced(float left, float right);

enum class ScaleSide { Off, Left, Right };

struct ScaleWeight {
    float weigth = 0;
    // A weight with a place of its own goes only there: Off or that place's arm.
    std::optional<ScaleSide> ownSide;
};

// A placement that balances the scale: one side per weight, at most `leftPlaces` /
// `rightPlaces` weights without a place of their own on each arm. Tries every placement.
std::optional<std::vector<ScaleSide>> FindBalancedPlacement(const std::vector<ScaleWeight>& weights,
                                                            int leftPlaces, int rightPlaces);

}  // namespace pw::riddles
