#pragma once
// SameObjectOverlapManager: one per stack sorting riddle. Holds the lifted object, chooses
// the place a drag ends over, and raises the solved event once enough places are complete.
#include <vector>

#include "completion/stack_sorting_rules.h"
#include "platform/scene/registry.h"

namespace pw {

class SameObject;
class SameObjectOverlapPlace;

class SameObjectOverlapManager : public Component {
public:
    Handle<SameObject> addingObjects;
    std::vector<Handle<SameObjectOverlapPlace>> objectPlaces;
    int sameObjectsPlacedCountWin = 0;
    int tempCount = 0;
    SceneEvent<> OnSameObjectPlacedWin;
    float placesRange = 0;
    std::vector<float> placesXPosition;

    // End of a drag: drops the lifted object on the place it is over, else back on its own.
    void AddAddingObjectToPlace();
    void CheckIfObjectSamePlaced();
    void ChangeCanDragOnAddingObject(bool value);

    // The riddle as the rules see it: each place's capacity, win count and order, and the
    // stacks and completion flags as they are now.
    StackSortingRules Rules() const;
    StackSortingState State() const;

    void Start() override;

    static void Declare(TypeBuilder<SameObjectOverlapManager>& t);
};

}  // namespace pw
