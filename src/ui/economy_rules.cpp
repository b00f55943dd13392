#include "ui/economy_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pw {

std::optional<int> BalanceAfterSpending(int money, int value) {
    if (money < value) return std::nullopt;
    return std::max(0, money - value);
}

std::vector<int> CountingSteps(int from, int to, int steps) {
    std::vector<int> out;
    if (steps <= 0) {
        out.push_back(to);  // nothing to animate: show the balance at once
        return out;
    }
    const int d = std::abs(to - from);
    const int sign = from < to ? 1 : -1;
    const float stepSize = static_cast<float>(d) / static_cast<float>(steps);
    for (int i = 1; i <= steps; ++i) {
        const int r = static_cast<int>(std::nearbyint(stepSize * static_cast<float>(i)));
        out.push_back(from + sign * r);
    }
    return out;
}

HintPurchase DecideHintPurchase(int bought, int money, int price) {
    if (bought > 2) return {HintPurchase::Outcome::AllBought, 0};
    if (!BalanceAfterSpending(money, price))
        return {HintPurchase::Outcome::NotEnoughMoney, bought + 1};
    return {HintPurchase::Outcome::Bought, bought + 1};
}

HintSlotState HintSlotStateFor(int slot, int bought) {
    if (slot < bought) return HintSlotState::Unlocked;
    if (slot == bought) return HintSlotState::FirstLocked;
    return HintSlotState::Locked;
}

std::vector<ProgressImageState> ProgressImageStates(int levelInWorld, int images) {
    std::vector<ProgressImageState> out;
    for (int i = 0; i < images; ++i)
        out.push_back(i < levelInWorld    ? ProgressImageState::Completed
                      : i == levelInWorld ? ProgressImageState::Current
                                          : ProgressImageState::Locked);
    return out;
}

}  // namespace pw
