/*
 * Moves items in and out of slots and reports each step through scene events. An item enters
 * through SlotTarget::SlotAddItem, which hands it to Slot::AddNewItem; it leaves through
 * SlotMenagerRemove, which lets the group ask its slots in order until one answers. The box
 * collider is the open or closed state of a single-item slot: adding disables it, removing enables
 * it again. Events run in the middle of these steps, so items are held by handle and looked up
 * again after listeners have run.
 */
#include "completion/slot.h"

#include "completion/place_checks.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"

namespace pw {

void Slot::Declare(TypeBuilder<Slot>& t) {
    t.field("enableMultipleItems", &Slot::enableMultipleItems)
        .field("targetItem", &Slot::targetItem)
        .event("OnItemAdd", &Slot::OnItemAdd)
        .event("OnTargetItemAdd", &Slot::OnTargetItemAdd)
        .event("OnNotTargetItemAdd", &Slot::OnNotTargetItemAdd)
        .op("RemoveCurrent", &Slot::RemoveCurrent)
        .check(CheckSlot);
}

void Slot::Awake() {
    boxCollider = GetComponent<BoxCollider>();
    if (boxCollider.empty())
        Log::Warning("Slot on '" + gameObject()->name + "' has no box collider to close");
}

void Slot::SetColliderEnabled(bool enabled) {
    // A slot without a box collider still takes and releases items; opening and closing it just
    // has no effect.
    if (BoxCollider* c = boxCollider.get()) c->SetEnabled(enabled);
}

void Slot::AddNewItem(SlotTarget* item) {
    if (!item) return;
    // The listeners below may destroy the item, so later steps go through this handle and not the
    // raw pointer.
    Handle<SlotTarget> keep(item);
    OnItemAdd.Invoke();
    // Set after OnItemAdd, whose listeners therefore still see the previous currentItem; listeners
    // of the item's OnAdd already see the new one.
    currentItem = keep;
    // An enabled item listens to its own OnAdd, and this is what sets its inSlot flag.
    if (SlotTarget* i = keep.get()) i->OnAdd.Invoke();
    if (!enableMultipleItems) SetColliderEnabled(false);
    // An item destroyed by a listener comes back as null here and counts as not the target.
    if (IsTargetItem(keep.get()))
        OnTargetItemAdd.Invoke();
    else
        OnNotTargetItemAdd.Invoke();
}

bool Slot::IsTargetItem(const SlotTarget* item) const {
    // The null test comes first so that a missing item never matches an unset targetItem; with no
    // target set, every item is a wrong one.
    return item && item == targetItem.get();
}

bool Slot::RemoveItem(SlotTarget* item) {
    // A multi-item slot keeps no list of its contents, so it answers for whatever item it is asked
    // about and changes nothing. Placed ahead of other slots in a group, it answers before they
    // are asked.
    if (enableMultipleItems) return true;
    if (!item || currentItem.get() != item) return false;
    SetColliderEnabled(true);
    currentItem.reset();
    return true;
}

void Slot::RemoveCurrent() {
    SetColliderEnabled(true);
    currentItem.reset();
}

void SlotMenager::Declare(TypeBuilder<SlotMenager>& t) {
    t.event("OnTryRemoveItem", &SlotMenager::OnTryRemoveItem)
        .field("slots", &SlotMenager::slots)
        .op("EnableSlotsBoxColliders", &SlotMenager::EnableSlotsBoxColliders)
        .check(CheckSlotMenager);
}

void SlotMenager::Start() {
    if (slots.empty()) Log::Error("SlotMenager on '" + gameObject()->name + "' has no slots");
}

void SlotMenager::Remove(SlotTarget* item) {
    Handle<SlotTarget> keep(item);
    // Raised for each attempt, before it is known whether a slot will answer.
    OnTryRemoveItem.Invoke();
    for (auto& h : slots) {
        Slot* s = h.get();
        // The item is looked up again because OnTryRemoveItem listeners may have destroyed it. A
        // successful RemoveItem has already reopened a single-item slot and emptied it before
        // OnRemoved runs.
        if (!s || !keep.get() || !s->RemoveItem(keep.get())) continue;
        keep->OnRemoved.Invoke();
        if (SlotTarget* i = keep.get()) i->ConditionRemove();
        // Still works after the slot was emptied, since the comparison is with targetItem and not
        // currentItem. A destroyed item gives false, which keeps the call on keep valid.
        if (s->IsTargetItem(keep.get())) keep->OnRemovedFromTargetSlot.Invoke();
        // One removal is answered by one slot at most.
        return;
    }
}

// Looks the collider up afresh instead of using the handle cached in Slot::Awake, and leaves
// currentItem alone.
void SlotMenager::EnableSlotsBoxColliders(bool value) {
    for (auto& h : slots)
        if (Slot* s = h.get())
            if (auto* c = s->GetComponent<BoxCollider>()) c->SetEnabled(value);
}

void SlotTarget::Declare(TypeBuilder<SlotTarget>& t) {
    t.field("slotMenager", &SlotTarget::slotMenager)
        .event("OnAdd", &SlotTarget::OnAdd)
        .event("OnRemoved", &SlotTarget::OnRemoved)
        .event("OnRemovedFromTargetSlot", &SlotTarget::OnRemovedFromTargetSlot)
        .event("OnRemoveCondition", &SlotTarget::OnRemoveCondition)
        .op("SlotAddItem", &SlotTarget::SlotAddItem)
        .op("SlotMenagerRemove", &SlotTarget::SlotMenagerRemove)
        .op("SaveSlot", &SlotTarget::SaveSlot)
        .op("ParentToSlotMenager", &SlotTarget::ParentToSlotMenager);
}

void SlotTarget::OnEnable() {
    // The flag follows OnAdd only between OnEnable and OnDisable, while this subscription is held.
    listening_ = OnAdd.Listen([this] { InSlot(); });
}

void SlotTarget::OnDisable() {
    listening_.reset();
}

void SlotTarget::SlotAddItem(Slot* s) {
    if (!s) {
        Log::Warning("SlotTarget on '" + gameObject()->name + "': no slot to add the item to");
        return;
    }
    s->AddNewItem(this);
}

void SlotTarget::SlotMenagerRemove() {
    SlotMenager* m = slotMenager.get();
    if (!m) {
        Log::Warning("SlotTarget on '" + gameObject()->name + "' has no slot group");
        return;
    }
    m->Remove(this);
}

void SlotTarget::SaveSlot(Slot* s) {
    slot = s;
}

void SlotTarget::ParentToSlotMenager() {
    if (SlotMenager* m = slotMenager.get()) transform()->SetParent(m->transform(), true);
}

void SlotTarget::ConditionRemove() {
    // Taking out an item that was not marked as added raises no condition event, for example when
    // a multi-item slot answers for it.
    if (!inSlot) return;
    OnRemoveCondition.Invoke();
    // Cleared last, so OnRemoveCondition listeners still find inSlot true.
    inSlot = false;
}

void MultipleObjectsManager::Declare(TypeBuilder<MultipleObjectsManager>& t) {
    t.field("colliders", &MultipleObjectsManager::colliders)
        .op("EnableColliders", &MultipleObjectsManager::EnableColliders);
}

void MultipleObjectsManager::EnableColliders(bool enabled) {
    for (auto& h : colliders)
        if (Collider* c = h.get())
            if (auto* first = c->GetComponent<Collider>()) first->SetEnabled(enabled);
}

PW_REGISTER_COMPONENT(Slot)
PW_REGISTER_COMPONENT(SlotMenager)
PW_REGISTER_COMPONENT(SlotTarget)
PW_REGISTER_COMPONENT(MultipleObjectsManager)

}  // namespace pw
