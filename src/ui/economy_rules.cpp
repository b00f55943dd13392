#include "ui/economy_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/save/player_data_limits.h"

namespace pw {

std::optional<int> BalanceAfterSpending(int money, int value) {
    if (money < value) return std::nullopt;
    const std::int64_t after = std::int64_t{money} - value;
    return static_cast<int>(std::clamp<std::int64_t>(after, 0, kMaxMoney));
}

int BalanceAfterEarning(int money, int value) {
    const std::int64_t after = std::int64_t{money} + value;
    return static_cast<int>(std::clamp<std::int64_t>(after, 0, kMaxMoney));
}

std::vector<int> CountingSteps(int from, int to, int steps) {
    std::vector<int> out;
    if (steps <= 0) {
        out.push_back(to);  // nothing to animate: show the balance at once
        return out;
    }
    steps = std::min(steps, kMaxCountingSteps);
    const std::int64_t d = std::abs(std::int64_t{to} - from);
    const int sign = from < to ? 1 : -1;
    const float stepSize = static_cast<float>(d) / static_cast<float>(steps);
    out.reserve(static_cast<size_t>(steps));
    for (int i = 1; i <= steps; ++i) {
        const auto r = static_cast<std::int64_t>(std::nearbyint(stepSize * static_cast<float>(i)));
        out.push_back(static_cast<int>(from + sign * r));
    }
    // Float steps of a large balance overshoot it at the end: the counter stops at it.
    out.back() = to;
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
