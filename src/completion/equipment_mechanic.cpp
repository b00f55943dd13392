/*
 * Starts the optional move, rotate and scale animations of an item and tells the scene which
 * transfer was asked for. Collecting and moving back follow the same path with different
 * animations and events, while removal only raises its event. The lock is tested first in all
 * three, so a locked item neither moves nor reports anything.
 */
#include "completion/equipment_mechanic.h"

#include "motion/tweening_single_events.h"

namespace pw {

namespace {
// Any of the three may be null and is then skipped, so an item can use just some of them.
void Run(TweeningMoveEventNewBase* p, TweeningRotateEventNewBase* r,
         TweeningScaleObjectEventNew* s) {
    if (p) p->CallEvent();
    if (r) r->CallEvent();
    if (s) s->CallEvent();
}
}  // namespace

void EquipmentMechanic::Declare(TypeBuilder<EquipmentMechanic>& t) {
    using E = EquipmentMechanic;
    t.field("collectEquipmentPositionAnimation", &E::collectEquipmentPositionAnimation)
        .field("collectEquipmentRotationAnimation", &E::collectEquipmentRotationAnimation)
        .field("collectEquipmentScaleAnimation", &E::collectEquipmentScaleAnimation)
        .field("moveToEquipmentPositionAnimation", &E::moveToEquipmentPositionAnimation)
        .field("moveToEquipmentRotationAnimation", &E::moveToEquipmentRotationAnimation)
        .field("moveToEquipmentScaleAnimation", &E::moveToEquipmentScaleAnimation)
        .field("isLocked", &E::isLocked)
        .event("OnCollectItemToEqEvent", &E::OnCollectItemToEqEvent)
        .event("OnMoveBackToEqItemEvent", &E::OnMoveBackToEqItemEvent)
        .event("OnRemoveFromEqItemEvent", &E::OnRemoveFromEqItemEvent)
        .op("CollectItem", &E::CollectItem)
        .op("MoveBackToEquipment", &E::MoveBackToEquipment)
        .op("RemoveFromEquipment", &E::RemoveFromEquipment)
        .op("SetIsLocked", &E::SetIsLocked);
}

void EquipmentMechanic::CollectItem() {
    if (isLocked) return;
    Run(collectEquipmentPositionAnimation.get(), collectEquipmentRotationAnimation.get(),
        collectEquipmentScaleAnimation.get());
    // Raised as soon as the animation calls return; nothing here waits for the movement to finish.
    OnCollectItemToEqEvent.Invoke();
}

void EquipmentMechanic::MoveBackToEquipment() {
    if (isLocked) return;
    Run(moveToEquipmentPositionAnimation.get(), moveToEquipmentRotationAnimation.get(),
        moveToEquipmentScaleAnimation.get());
    OnMoveBackToEqItemEvent.Invoke();
}

void EquipmentMechanic::RemoveFromEquipment() {
    // A locked item cannot be removed either; SetIsLocked(false) has to come first.
    if (isLocked) return;
    OnRemoveFromEqItemEvent.Invoke();
}

PW_REGISTER_COMPONENT(EquipmentMechanic)

}  // namespace pw
