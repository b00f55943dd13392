#pragma once
// SameObject: one coloured object of a stack sorting riddle. Tapping it lifts the top object
// of its place; only a lifted object may be dragged, and only top objects can be tapped.
#include "completion/stack_sorting_rules.h"
#include "platform/scene/registry.h"

namespace pw {

class BoxCollider;
class DragTranslateDriver;
class SameObjectOverlapPlace;

class SameObject : public Component {
public:
    SameObjectsColors objectColor = SameObjectsColors::Orange;
    bool adding = false;  // lifted, may be dragged
    bool added = true;    // not in the middle of a drop
    Handle<SameObjectOverlapPlace> place;
    Handle<DragTranslateDriver> translate;
    Handle<BoxCollider> boxCollider;

    // Lifts the top object of this object's place (bound to tapping it).
    void PlacePickUp();
    // Drops this object onto its `place`.
    void AddObjectToPlace();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void Declare(TypeBuilder<SameObject>& t);
};

}  // namespace pw
