/*
 * Judges choices on plain values only; the caller owns the position or the picked list and passes
 * it in by reference to be updated. StepChoice rules on each choice at once, while PickChoice
 * gives its verdict only on a full list.
 */
#include "completion/choices_rules.h"

#include <cstddef>

namespace pw {

ChoiceOutcome StepChoice(const std::vector<int>& targets, int& curId, int id) {
    if (targets.empty()) return ChoiceOutcome::Ignored;
    // A position left outside the list by scene data starts the sequence again.
    if (curId < 0 || curId >= static_cast<int>(targets.size())) curId = 0;
    if (targets[static_cast<size_t>(curId)] != id) {
        curId = 0;
        return ChoiceOutcome::Wrong;
    }
    // For targets {4, 7}, choosing 4 moves curId from 0 to 1 and gives Right; choosing 7 then
    // makes it 2, the size of the list, so it goes back to 0 and gives Completed.
    if (++curId < static_cast<int>(targets.size())) return ChoiceOutcome::Right;
    curId = 0;
    return ChoiceOutcome::Completed;
}

ChoiceOutcome PickChoice(const std::vector<int>& target, std::vector<int>& picked, int id,
                         bool check) {
    if (target.empty()) return ChoiceOutcome::Ignored;
    // A full list stays readable after its verdict and is dropped by the next pick: for target {1,
    // 2}, a pick of 1 after {1, 3} leaves {1}.
    if (picked.empty() || picked.size() >= target.size()) picked.clear();
    picked.push_back(id);
    if (picked.size() < target.size() || !check) return ChoiceOutcome::Right;
    return picked == target ? ChoiceOutcome::Completed : ChoiceOutcome::Wrong;
}

}  // namespace pw
