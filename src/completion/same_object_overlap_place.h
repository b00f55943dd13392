#pragma once
// SameObjectOverlapPlace: one peg or tube of a stack sorting riddle, holding its stack bottom
// first. It lifts its top object to the manager and takes dropped objects onto its top.
#include <vector>

#include "completion/stack_sorting_rules.h"
#include "platform/scene/registry.h"

namespace pw {

class SameObject;
class SameObjectOverlapManager;

class SameObjectOverlapPlace : public Component {
public:
    Vector3 zeroPlacePositionOffset;
    Vector3 moveUpPlace;
    Vector3 sameObjectsPlaceOffset;
    std::vector<Handle<SameObject>> objects;
    Handle<SameObjectOverlapManager> objectOverlayMaganer;
    int objectWinCount = 0;
    int maxObjects = 0;
    std::vector<SameObjectsColors> order;
    bool SamePlaced = false;
    Vector3 worldZeroPlacePosition;
    Vector3 worldMoveUpPlace;
    SceneEvent<> OnObjectUpEvent;
    SceneEvent<> OnObjectDownEvent;
    SceneEvent<> OnSameObjectPlaced;

    void MoveUp();
    // Drops the manager's lifted object onto this stack.
    void AddObject();
    bool isObjectOnTop(const SameObject* object) const;
    Vector3 ReturnWorldHighestPosition() const;
    // The stack's colours, bottom first (objects that are gone are left out).
    std::vector<SameObjectsColors> Colors() const;
    StackPlaceRules Rules() const { return {maxObjects, objectWinCount, order}; }

    void Awake() override;

    static void Declare(TypeBuilder<SameObjectOverlapPlace>& t);

private:
    void Place(SameObject* object);
    void Complete(SameObject* object);
    void CheckCompleted();
};

}  // namespace pw
