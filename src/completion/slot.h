#pragma once
// Slots: a Slot is a receptacle with a box collider that accepts SlotTarget items; a
// SlotMenager owns a group of slots and takes an item out of whichever slot answers for it.
// MultipleObjectsManager switches a list of colliders on or off.
#include <vector>

#include "platform/events/notification.h"
#include "platform/physics/collider.h"
#include "platform/scene/registry.h"

namespace pw {

class SlotTarget;
class SlotMenager;

class Slot : public Component {
public:
    // The item most recently added, or none.
    Handle<SlotTarget> currentItem;
    // The box collider on this object, looked up at creation.
    Handle<BoxCollider> boxCollider;
    // Accepts any number of items and never closes.
    bool enableMultipleItems = false;
    Handle<SlotTarget> targetItem;
    SceneEvent<> OnItemAdd;
    SceneEvent<> OnTargetItemAdd;
    SceneEvent<> OnNotTargetItemAdd;

    void AddNewItem(SlotTarget* item);
    bool IsTargetItem(const SlotTarget* item) const;
    // True when this slot answers for removing `item`.
    bool RemoveItem(SlotTarget* item);
    // Re-opens the slot and forgets its item, with no events.
    void RemoveCurrent();

    void Awake() override;

    static void Declare(TypeBuilder<Slot>& t);

private:
    void SetColliderEnabled(bool enabled);
};

class SlotMenager : public Component {
public:
    SceneEvent<> OnTryRemoveItem;
    // The order decides which slot answers a removal first.
    std::vector<Handle<Slot>> slots;

    void Remove(SlotTarget* item);
    void EnableSlotsBoxColliders(bool value);

    void Start() override;

    static void Declare(TypeBuilder<SlotMenager>& t);
};

class SlotTarget : public Component {
public:
    // True from being added to a slot until the next removal.
    bool inSlot = false;
    Handle<SlotMenager> slotMenager;
    // The slot last recorded by SaveSlot.
    Handle<Slot> slot;
    SceneEvent<> OnAdd;
    SceneEvent<> OnRemoved;
    SceneEvent<> OnRemovedFromTargetSlot;
    SceneEvent<> OnRemoveCondition;

    void SlotAddItem(Slot* s);
    void SlotMenagerRemove();
    void SaveSlot(Slot* s);
    // Makes the item a child of the slot group's object, keeping its world position.
    void ParentToSlotMenager();
    // Called by SlotMenager.Remove.
    void ConditionRemove();

    void OnEnable() override;
    void OnDisable() override;

    static void Declare(TypeBuilder<SlotTarget>& t);

private:
    void InSlot() { inSlot = true; }
    Subscription listening_;
};

class MultipleObjectsManager : public Component {
public:
    std::vector<Handle<Collider>> colliders;

    // For each listed collider, the first collider on its object.
    void EnableColliders(bool enabled);

    static void Declare(TypeBuilder<MultipleObjectsManager>& t);
};

}  // namespace pw
