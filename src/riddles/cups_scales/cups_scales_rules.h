#pragma once
// The balance scale as pure values: the arms' tilt from the weights they carry, when they
// count as level, and a search over placements of weights on the two arms.
#include <optional>
#include <string>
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

// --- cups ---

// The animator trigger that plays a cup's step: "Cup" + (id + 1) + "_" + step ("Fall",
// "Opening"), so cup id 1 falls on "Cup2_Fall".
std::string CupTrigger(int cupId, const std::string& step);

// Two places on the table whose cups change places in a shuffle.
struct CupSwap {
    int a = 0, b = 0;
};

// The place the cup that starts at `startPlace` stands on after the swaps, in order.
int CupPlaceAfterShuffle(int startPlace, const std::vector<CupSwap>& swaps);
// The cup (by its start place) standing on `place` after the swaps: the one to tap when the
// die went under the cup at that start place.
int CupAtPlaceAfterShuffle(int place, const std::vector<CupSwap>& swaps);

// --- temple balls ---

// Triggers a ball is inside at once: a ball counts as in a slot while this is above 0, so a
// ball leaving one of two overlapping slot triggers is still in the other.
struct BallSlotContacts {
    int inside = 0;
    void Enter() { ++inside; }
    void Exit() {
        if (inside > 0) --inside;
    }
    bool inSlot() const { return inside > 0; }
};

}  // namespace pw::riddles
