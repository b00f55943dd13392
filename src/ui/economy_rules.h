#pragma once
// The economy's decisions as plain functions: spending, the counter's counting steps,
// buying hints in order, and the states of the hint slots and the world progress bar.
#include <optional>
#include <vector>

namespace pw {

// The balance after spending `value`, or nothing when the balance does not cover it.
// Never below zero.
std::optional<int> BalanceAfterSpending(int money, int value);

// The balance after earning `value`: saturates at kMaxMoney, never wraps.
int BalanceAfterEarning(int money, int value);

// The most steps the counter counts in; more would only allocate.
inline constexpr int kMaxCountingSteps = 1000;

// What the counter shows at each of its `steps` steps while counting from `from` to `to`:
// from + sign * round(step size * i), halves to the even neighbour, never beyond `to`.
// The last is `to`; steps beyond kMaxCountingSteps count as kMaxCountingSteps.
std::vector<int> CountingSteps(int from, int to, int steps);

// Pressing a hint's buy button with `bought` hints of the level bought already.
struct HintPurchase {
    enum class Outcome { AllBought, NotEnoughMoney, Bought } outcome;
    int hintLevel = 0;  // the hint asked for (1 to 3); 0 when all are bought
};
HintPurchase DecideHintPurchase(int bought, int money, int price);

enum class HintSlotState { Unlocked, FirstLocked, Locked };
HintSlotState HintSlotStateFor(int slot, int bought);

enum class ProgressImageState { Completed, Current, Locked };
// One state per image: levels done in this world, the current one, the rest.
std::vector<ProgressImageState> ProgressImageStates(int levelInWorld, int images);

}  // namespace pw
