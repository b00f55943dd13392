/*
 * Calculations for the scale and cup riddles, working from their arguments alone and keeping no
 * state. The scale part turns two arm totals into a tilt, decides whether they balance, and
 * searches for a placement using that same test. The cup part builds trigger names and follows a
 * cup through a list of swaps, forwards or backwards.
 */
#include "riddles/cups_scales/cups_scales_rules.h"

#include <cmath>

namespace pw::riddles {

float ScaleArmAngle(float left, float right, float maxWeigth, float maxArmRotation) {
    // Leaving here for maxWeigth of 0 or less also keeps the division below valid. With 3 on the
    // left, 1 on the right, maxWeigth 10 and maxArmRotation 30, the angle is 2 * 30 / 10 = 6.
    if (left == 0 || right == 0 || maxWeigth <= 0) return maxArmRotation;
    return (left - right) * maxArmRotation / maxWeigth;
}

bool ScaleBalanced(float left, float right) {
    return left != 0 && right != 0 && std::fabs(left - right) <= kScaleBalanceTolerance;
}

std::optional<std::vector<ScaleSide>> FindBalancedPlacement(const std::vector<ScaleWeight>& weights,
                                                            int leftPlaces, int rightPlaces) {
    std::vector<ScaleSide> sides(weights.size(), ScaleSide::Off);
    // Depth first over the weights; each is off, left or right where it may go.
    auto place = [&](auto&& self, size_t i, float left, float right, int freeLeft,
                     int freeRight) -> bool {
        if (i == weights.size()) return ScaleBalanced(left, right);
        const ScaleWeight& w = weights[i];
        sides[i] = ScaleSide::Off;
        // Off is tried first: weights 2, 2, 2 with one free place per arm give Off, Left, Right.
        if (self(self, i + 1, left, right, freeLeft, freeRight)) return true;
        for (ScaleSide side : {ScaleSide::Left, ScaleSide::Right}) {
            if (w.ownSide && *w.ownSide != side) continue;
            const bool own = w.ownSide.has_value();
            const bool isLeft = side == ScaleSide::Left;
            // A weight with its own place neither needs nor uses up a free one.
            if (!own && (isLeft ? freeLeft : freeRight) == 0) continue;
            sides[i] = side;
            if (self(self, i + 1, left + (isLeft ? w.weigth : 0), right + (isLeft ? 0 : w.weigth),
                     freeLeft - (!own && isLeft), freeRight - (!own && !isLeft)))
                return true;
        }
        sides[i] = ScaleSide::Off;
        return false;
    };
    if (place(place, 0, 0.0f, 0.0f, leftPlaces, rightPlaces)) return sides;
    return std::nullopt;
}

std::string CupTrigger(int cupId, const std::string& step) {
    return "Cup" + std::to_string(cupId + 1) + "_" + step;
}

int CupPlaceAfterShuffle(int startPlace, const std::vector<CupSwap>& swaps) {
    int place = startPlace;
    for (const CupSwap& s : swaps) {
        // The else matters: two separate ifs would move the cup to b and straight back to a.
        if (place == s.a)
            place = s.b;
        else if (place == s.b)
            place = s.a;
    }
    return place;
}

// With swaps (0,1) then (1,2), place 2 goes back to 1 and then to 0, so the cup from 0 stands
// there.
int CupAtPlaceAfterShuffle(int place, const std::vector<CupSwap>& swaps) {
    // Swaps are their own inverse: walk them backwards.
    for (auto it = swaps.rbegin(); it != swaps.rend(); ++it) {
        if (place == it->a)
            place = it->b;
        else if (place == it->b)
            place = it->a;
    }
    return place;
}

}  // namespace pw::riddles
