#pragma once
// Choice sequences as plain values: numbered choices tested step by step against a target
// sequence, or collected and compared once the picked list is as long as the target.
#include <vector>

namespace pw {

enum class ChoiceOutcome {
    Ignored,    // nothing to test against
    Right,      // a right step, or a pick added without a verdict yet
    Wrong,      // the sequence starts again
    Completed,  // the last step of the sequence was right
};

// One choice against `targets` at `curId`: a right one advances curId (back to 0 when the
// sequence is done), a wrong one sets it to 0.
ChoiceOutcome StepChoice(const std::vector<int>& targets, int& curId, int id);

// Adds `id` to `picked` (a full list starts over first); once as long as the target and
// `check` is set, compares them.
ChoiceOutcome PickChoice(const std::vector<int>& target, std::vector<int>& picked, int id,
                         bool check);

}  // namespace pw
