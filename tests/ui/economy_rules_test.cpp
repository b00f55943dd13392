/*
 * Checks the money, hint and progress rules as plain functions, with no engine or scene running.
 * Most rules are tables of inputs and expected results, chosen around the edges: exactly enough
 * coins, the money cap, zero steps, an empty range. The tests share no state, so they can run in
 * any order.
 */
#include <gtest/gtest.h>

#include "core/save/player_data_limits.h"
#include "ui/animation/slider_texts.h"
#include "ui/economy_rules.h"

namespace pw {
namespace {

TEST(EconomyRules, Spending) {
    struct Case {
        int money, value;
        std::optional<int> after;
    } cases[] = {
        {100, 10, 90}, {10, 10, 0}, {5, 10, std::nullopt}, {0, 1, std::nullopt}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.money) + " - " + std::to_string(c.value));
        EXPECT_EQ(BalanceAfterSpending(c.money, c.value), c.after);
    }
}

TEST(EconomyRules, EarningSaturatesAtTheCap) {
    struct Case {
        int money, value, after;
    } cases[] = {{100, 30, 130},
                 {kMaxMoney - 10, 30, kMaxMoney},
                 {kMaxMoney, 2147483647, kMaxMoney},
                 {2147483647, 30, kMaxMoney},
                 {10, -30, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.money) + " + " + std::to_string(c.value));
        EXPECT_EQ(BalanceAfterEarning(c.money, c.value), c.after);
    }
}

TEST(EconomyRules, CountingNeverPassesTheBalance) {
    for (auto [from, to] :
         {std::pair{0, kMaxMoney}, std::pair{kMaxMoney, 0}, std::pair{kMaxMoney - 7, kMaxMoney}}) {
        SCOPED_TRACE(std::to_string(from) + " -> " + std::to_string(to));
        // The range from 0 to the cap is where rounding or overflow could push a step past either
        // end.
        const std::vector<int> shown = CountingSteps(from, to, 30);
        ASSERT_EQ(shown.size(), 30u);
        for (int v : shown) {
            EXPECT_GE(v, std::min(from, to));
            EXPECT_LE(v, std::max(from, to));
        }
        EXPECT_EQ(shown.back(), to);
    }
    // The step count is limited, so a huge request does not build a list of two thousand million
    // entries.
    EXPECT_EQ(CountingSteps(0, 5, 2147483647).size(), static_cast<size_t>(kMaxCountingSteps));
}

TEST(EconomyRules, CountingUpShowsEveryCoin) {
    std::vector<int> expected;
    // The starting balance is not shown again: the first of the 30 steps is already 101.
    for (int v = 101; v <= 130; ++v) expected.push_back(v);
    EXPECT_EQ(CountingSteps(100, 130, 30), expected);
}

TEST(EconomyRules, CountingTable) {
    struct Case {
        int from, to, steps;
        std::vector<int> shown;
    } cases[] = {
        {130, 120, 5, {128, 126, 124, 122, 120}},    // down
        {0, 5, 10, {0, 1, 2, 2, 2, 3, 4, 4, 4, 5}},  // halves to the even neighbour
        {7, 7, 3, {7, 7, 7}},
        {10, 40, 0, {40}},  // no steps: at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        EXPECT_EQ(CountingSteps(c.from, c.to, c.steps), c.shown);
    }
}

TEST(EconomyRules, HintPurchases) {
    using O = HintPurchase::Outcome;
    struct Case {
        int bought, money, price;
        O outcome;
        int hintLevel;
    } cases[] = {{0, 100, 10, O::Bought, 1},       {2, 10, 10, O::Bought, 3},
                 {0, 5, 10, O::NotEnoughMoney, 1}, {1, 9, 10, O::NotEnoughMoney, 2},
                 {3, 100, 10, O::AllBought, 0},    {3, 0, 10, O::AllBought, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bought) + " bought, " + std::to_string(c.money));
        HintPurchase p = DecideHintPurchase(c.bought, c.money, c.price);
        EXPECT_EQ(p.outcome, c.outcome);
        EXPECT_EQ(p.hintLevel, c.hintLevel);
    }
}

TEST(EconomyRules, HintSlotsAfterOneBought) {
    // The first argument is the slot counted from 0, the second the number bought. Slots below
    // that number are open, and the slot equal to it is the next to buy.
    EXPECT_EQ(HintSlotStateFor(0, 1), HintSlotState::Unlocked);
    EXPECT_EQ(HintSlotStateFor(1, 1), HintSlotState::FirstLocked);
    EXPECT_EQ(HintSlotStateFor(2, 1), HintSlotState::Locked);
    EXPECT_EQ(HintSlotStateFor(2, 3), HintSlotState::Unlocked);
}

TEST(EconomyRules, ProgressBar) {
    using S = ProgressImageState;
    // levelsPerWorld 6, completedLevels 8: two done in this world.
    EXPECT_EQ(ProgressImageStates(2, 6), (std::vector<S>{S::Completed, S::Completed, S::Current,
                                                         S::Locked, S::Locked, S::Locked}));
    EXPECT_EQ(ProgressImageStates(0, 3), (std::vector<S>{S::Current, S::Locked, S::Locked}));
    EXPECT_EQ(ProgressImageStates(5, 6).back(), S::Current);
}

TEST(EconomyRules, SliderPercent) {
    // The percentage is rounded up: 3.01 of 10 is 30.1 percent and shows as 31.
    EXPECT_EQ(SliderPercentText(3.01f, 0, 10), "31%");
    EXPECT_EQ(SliderPercentText(10, 0, 10), "100%");
    EXPECT_EQ(SliderPercentText(5, 5, 5), "0%");  // an empty range does not divide by zero
}

}  // namespace
}  // namespace pw
