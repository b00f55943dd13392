/*
 * Decides in two ways whether a riddle's parts are done. One component keeps a bare count that
 * scene calls raise and lower, and compares it with a target. The other keeps no count: a part
 * stores its own state and raises its manager's update event, and the subscription the manager
 * makes in Awake then reads the listed parts again if its flag is on. Either check ends by raising
 * the solved or the not-solved event.
 */
#include "completion/multiple_riddles_to_solve.h"

#include "core/level_id.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"

namespace pw {

void MultipleRiddlesToSolveMechanic::Declare(TypeBuilder<MultipleRiddlesToSolveMechanic>& t) {
    using M = MultipleRiddlesToSolveMechanic;
    t.field("RiddlesToSolve", &M::RiddlesToSolve)
        .field("riddlesSolved", &M::riddlesSolved)
        .field("CheckIfSolvedOnEveryRiddleSolved", &M::CheckIfSolvedOnEveryRiddleSolved)
        .event("OnRiddlesSolvedEvent", &M::OnRiddlesSolvedEvent)
        .event("OnSingleRiddleSolved", &M::OnSingleRiddleSolved)
        .event("OnRiddlesNotSolvedEvent", &M::OnRiddlesNotSolvedEvent)
        .op("SolveSingleRiddle", &M::SolveSingleRiddle)
        .op("UndoSingleRiddle", &M::UndoSingleRiddle)
        .op("ResetRiddlesProgress", &M::ResetRiddlesProgress)
        .op("CheckIfRiddlesSolved", &M::CheckIfRiddlesSolved);
}

void MultipleRiddlesToSolveMechanic::SolveSingleRiddle() {
    ++riddlesSolved;
    // With the flag on, the check raises its own event first. For a target of 3, going from 1 to 2
    // raises the not-solved event and then OnSingleRiddleSolved; going from 2 to 3 raises only the
    // solved event, because of the return.
    if (CheckIfSolvedOnEveryRiddleSolved && CheckIfRiddlesSolvedReturn()) return;
    OnSingleRiddleSolved.Invoke();
}

void MultipleRiddlesToSolveMechanic::UndoSingleRiddle() {
    // The count is also a scene field, so it can start below zero; that is brought back to 0 here.
    // Undoing raises no event on either path.
    if (riddlesSolved <= 0) {
        riddlesSolved = 0;
        Log::Warning("Riddles solved count can't be negative, level id: " +
                     std::to_string(CurrentLevelIdOrMinusOne()));
        return;
    }
    --riddlesSolved;
}

bool MultipleRiddlesToSolveMechanic::CheckIfRiddlesSolvedReturn() {
    // The count has no upper limit, so 4 solved of 3 still passes, and a target of 0 passes at
    // once. No earlier result is remembered: repeated checks raise the event again.
    const bool solved = riddlesSolved >= RiddlesToSolve;
    (solved ? OnRiddlesSolvedEvent : OnRiddlesNotSolvedEvent).Invoke();
    return solved;
}

void MultipleRiddlesToSolveSubRiddle::Declare(TypeBuilder<MultipleRiddlesToSolveSubRiddle>& t) {
    t.field("isSolved", &MultipleRiddlesToSolveSubRiddle::isSolved)
        .field("riddlesManager", &MultipleRiddlesToSolveSubRiddle::riddlesManager)
        .op("SetIsSolved", &MultipleRiddlesToSolveSubRiddle::SetIsSolved)
        .check([](const MultipleRiddlesToSolveSubRiddle& s, CheckReport& r) {
            if (!s.riddlesManager.get()) r.Error("no riddlesManager set");
        });
}

void MultipleRiddlesToSolveSubRiddle::SetIsSolved(bool v) {
    // Stored before the event is raised, because the manager's check reads isSolved back from the
    // part. Writing the same value again still raises the event.
    isSolved = v;
    MultipleRiddlesToSolveSubRiddlesMechanic* manager = riddlesManager.get();
    if (!manager) {
        Log::Warning("Sub-riddle '" + gameObject()->name + "' has no riddles manager to tell");
        return;
    }
    manager->OnRiddlesStateUpdate.Invoke();
}

void MultipleRiddlesToSolveSubRiddlesMechanic::Declare(
    TypeBuilder<MultipleRiddlesToSolveSubRiddlesMechanic>& t) {
    using M = MultipleRiddlesToSolveSubRiddlesMechanic;
    t.field("riddlesToSolve", &M::riddlesToSolve)
        .field("CheckIfSolvedOnEveryRiddleSolved", &M::CheckIfSolvedOnEveryRiddleSolved)
        .event("OnRiddlesSolvedEvent", &M::OnRiddlesSolvedEvent)
        .event("OnRiddlesNotSolvedEvent", &M::OnRiddlesNotSolvedEvent)
        .op("CheckIfRiddlesSolved", &M::CheckIfRiddlesSolved);
}

void MultipleRiddlesToSolveSubRiddlesMechanic::Awake() {
    // The flag is read at each update, not at subscription, so changing it later takes effect.
    autoCheck_ = OnRiddlesStateUpdate.Listen([this] {
        if (CheckIfSolvedOnEveryRiddleSolved) CheckIfRiddlesSolved();
    });
}

bool MultipleRiddlesToSolveSubRiddlesMechanic::CheckIfRiddlesSolvedReturn() {
    bool solved = true;
    for (const auto& h : riddlesToSolve) {
        const MultipleRiddlesToSolveSubRiddle* s = h.get();
        // An unset handle counts as an unsolved part; an empty list leaves the result true.
        if (!s || !s->isSolved) solved = false;
    }
    (solved ? OnRiddlesSolvedEvent : OnRiddlesNotSolvedEvent).Invoke();
    return solved;
}

PW_REGISTER_COMPONENT(MultipleRiddlesToSolveMechanic)
PW_REGISTER_COMPONENT(MultipleRiddlesToSolveSubRiddle)
PW_REGISTER_COMPONENT(MultipleRiddlesToSolveSubRiddlesMechanic)

}  // namespace pw
