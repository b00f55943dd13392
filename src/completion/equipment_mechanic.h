#pragma once
// EquipmentMechanic: a collectable item that scripted moves carry into the player's
// equipment and back out to where it is used.
#include "platform/scene/registry.h"

namespace pw {

class TweeningMoveEventNewBase;
class TweeningRotateEventNewBase;
class TweeningScaleObjectEventNew;

class EquipmentMechanic : public Component {
public:
    // Each move is optional.
    Handle<TweeningMoveEventNewBase> collectEquipmentPositionAnimation;
    Handle<TweeningRotateEventNewBase> collectEquipmentRotationAnimation;
    Handle<TweeningScaleObjectEventNew> collectEquipmentScaleAnimation;
    Handle<TweeningMoveEventNewBase> moveToEquipmentPositionAnimation;
    Handle<TweeningRotateEventNewBase> moveToEquipmentRotationAnimation;
    Handle<TweeningScaleObjectEventNew> moveToEquipmentScaleAnimation;
    bool isLocked = false;
    SceneEvent<> OnCollectItemToEqEvent, OnMoveBackToEqItemEvent, OnRemoveFromEqItemEvent;

    bool IsLocked() const { return isLocked; }
    void SetIsLocked(bool v) { isLocked = v; }
    void CollectItem();
    void MoveBackToEquipment();
    void RemoveFromEquipment();
    static void Declare(TypeBuilder<EquipmentMechanic>& t);
};

}  // namespace pw
