#pragma once
// Counters of a riddle's parts: MultipleRiddlesToSolveMechanic counts solved parts against a
// target; MultipleRiddlesToSolveSubRiddlesMechanic asks each part of its list whether it is
// solved, re-checking whenever a part's state is written.
#include <vector>

#include "platform/events/notification.h"
#include "platform/scene/registry.h"

namespace pw {

class MultipleRiddlesToSolveMechanic : public Component {
public:
    int RiddlesToSolve = 0;
    int riddlesSolved = 0;
    bool CheckIfSolvedOnEveryRiddleSolved = false;
    SceneEvent<> OnRiddlesSolvedEvent, OnSingleRiddleSolved, OnRiddlesNotSolvedEvent;

    void SolveSingleRiddle();
    void UndoSingleRiddle();
    void ResetRiddlesProgress() { riddlesSolved = 0; }
    void CheckIfRiddlesSolved() { CheckIfRiddlesSolvedReturn(); }
    bool CheckIfRiddlesSolvedReturn();
    static void Declare(TypeBuilder<MultipleRiddlesToSolveMechanic>& t);
};

class MultipleRiddlesToSolveSubRiddlesMechanic;

class MultipleRiddlesToSolveSubRiddle : public Component {
public:
    bool isSolved = false;
    Handle<MultipleRiddlesToSolveSubRiddlesMechanic> riddlesManager;

    bool IsSolved() const { return isSolved; }
    // Stores the state and tells the manager.
    void SetIsSolved(bool v);
    static void Declare(TypeBuilder<MultipleRiddlesToSolveSubRiddle>& t);
};

class MultipleRiddlesToSolveSubRiddlesMechanic : public Component {
public:
    std::vector<Handle<MultipleRiddlesToSolveSubRiddle>> riddlesToSolve;
    bool CheckIfSolvedOnEveryRiddleSolved = false;
    SceneEvent<> OnRiddlesStateUpdate;  // raised by the parts; not scene data
    SceneEvent<> OnRiddlesSolvedEvent, OnRiddlesNotSolvedEvent;

    void CheckIfRiddlesSolved() { CheckIfRiddlesSolvedReturn(); }
    bool CheckIfRiddlesSolvedReturn();

    void Awake() override;
    static void Declare(TypeBuilder<MultipleRiddlesToSolveSubRiddlesMechanic>& t);

private:
    Subscription autoCheck_;  // ends with the component
};

}  // namespace pw
