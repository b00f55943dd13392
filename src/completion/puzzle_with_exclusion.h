#pragma once
// PuzzleWithExclusion: elements dropped near a free target snap onto it when the target's
// rules allow them there; solved when every element lies on a target.
#include <vector>

#include "completion/exclusion_rules.h"
#include "completion/puzzle_with_exclusion_target.h"
#include "platform/scene/registry.h"

namespace pw {

class PuzzleWithExclusion : public Component {
public:
    std::vector<Handle<PuzzleWithExclusionElement>> puzzleElements;
    std::vector<Handle<PuzzleWithExclusionTarget>> puzzleTargets;
    float maxSnapDistance = 0;
    Vector3Int axesToCalculateDistance{1, 1, 1};
    float moveDuration = 0.5f;
    bool tweenSnapping = false;
    SceneEvent<> OnAllPlacedEvent, OnNotPlacedEvent, OnDisplacedEvent, OnSnapEndEvent;
    bool allPlaced = false;

    // After a drop: onto the nearest target if it is close enough, free and allows it.
    void SnapToTargetIfPossible(PuzzleWithExclusionElement* element);
    void CheckIfAllPlaced();

    // The riddle as indices into the lists, for the solver.
    ExclusionRules Rules() const;
    ExclusionState State() const;

    void OnDestroy() override;

    static void Declare(TypeBuilder<PuzzleWithExclusion>& t);

private:
    void SnapFromData(Object* o);
};

}  // namespace pw
