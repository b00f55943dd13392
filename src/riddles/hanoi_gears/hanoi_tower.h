#pragma once
// The Hanoi tower built from drag components: a ring (HanoiElement) is dragged up its wire,
// across at the top, and snapped onto the nearest wire that takes it; the tower is solved
// when every ring stands on the target wire.
//
// One ring moves at a time: a ring follows only the finger that went down on it, and from
// the moment a ring's drag starts until it has landed on a wire (its snap ended) every
// other ring stays put.
#include <vector>

#include "input/drag_translate_base.h"
#include "input/drag_translate_snap.h"
#include "platform/events/notification.h"
#include "riddles/hanoi_gears/hanoi_gears_rules.h"

namespace pw {

class HanoiTower;

class HanoiElement : public Component {
public:
    int elementSize = 0;
    // The ring's lowest local z when it is alone on its wire.
    float minDragHighestValue = 0;
    // Height of one ring: the floor rises by this much per ring below.
    float minDragStepValue = 0;
    // Seconds the ring takes to settle down to its floor (DropToFloor).
    float dropTime = 0.2f;
    Handle<HanoiTower> hanoiTower;
    Handle<DragTranslateBase> dragTranslateBase;

    // At the top of its drag range the ring may only slide sideways.
    void CheckIfRaised();
    // The floor: the drag range's lowest z above the rings below on the same wire.
    void SetMinVerticalDragValue();
    // Slides the ring down its wire onto its floor.
    void DropToFloor();
    // The wire the ring stands on (its parent).
    Transform* Wire() const;

    void Awake() override;
    void Start() override;
    static void Declare(TypeBuilder<HanoiElement>& t);

private:
    Subscription touched_, lifted_, landed_;
};

struct HanoiTowerWire {
    Handle<Transform> hanoiWire;
    // Where a ring snaps to on this wire, in the wire's own coordinates.
    SnapToClosestPointParentPointData wireSnapToClosestPoint;

    // The rings among the wire's descendants.
    std::vector<HanoiElement*> Elements() const;
    // The top ring (the smallest) may be dragged, no other.
    void UpdateCanDragForElements() const;

    static void Declare(RecordBuilder<HanoiTowerWire>& r) {
        r.field("hanoiWire", &HanoiTowerWire::hanoiWire)
            .field("wireSnapToClosestPoint", &HanoiTowerWire::wireSnapToClosestPoint);
    }
};

class HanoiTower : public Component {
public:
    Handle<Transform> targetWire;
    int hanoiElementsCount = 0;
    std::vector<Handle<HanoiElement>> hanoiElements;
    std::vector<HanoiTowerWire> hanoiWires;
    SceneEvent<> OnAllElementsOnTargetWireEvent;

    // Snaps the ring to the nearest wire that takes it (its own always does).
    void MoveElement(HanoiElement* element);
    void OnHanoiElementRaised(int elementSize);
    void OnHanoiElementReleased(int elementSize);
    void UpdateCanDrag();
    void CheckIfTowerOnTargetWire();

    // A ring's drag started / the ring landed on a wire.
    void OnElementLifted(HanoiElement* element);
    void OnElementLanded(HanoiElement* element);

    // The tower as the rules see it, and the rules; errors in the data instead when it
    // cannot be read.
    riddles::HanoiState State() const;
    riddles::HanoiRules Rules() const;
    std::vector<std::string> DataErrors() const;

    void Start() override;
    static void Declare(TypeBuilder<HanoiTower>& t);

private:
    HanoiElement* FirstOfSize(int size) const;
    Handle<HanoiElement> moving_;
};

}  // namespace pw
