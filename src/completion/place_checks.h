#pragma once
// Data checks of target places and slots: every place and slot must be reachable by the
// piece that belongs there, and the sets must count what their pieces can fill.
#include "platform/scene/component_check.h"

namespace pw {

class TargetPlace;
class TargetPlaces;
class Slot;
class SlotMenager;
class SlotTarget;
class Transform;

// A component that puts pieces on places or into slots from its own code, not through
// scene events, says which ones, so that the checks below count it as a way in.
class PlacesPieces {
public:
    virtual ~PlacesPieces() = default;
    virtual bool CanPlace(const TargetPlace& place, const Transform& piece) const { return false; }
    virtual bool CanAdd(const Slot& slot, const SlotTarget& item) const { return false; }
};

// Its target object must be able to land on it: a snap onto the place on the target that
// some event calls, or a call of PlaceOnTarget with the target.
void CheckTargetPlace(const TargetPlace& place, CheckReport& report);
// Not empty, no place twice, no object needed by two places, a count that can be reached.
void CheckTargetPlaces(const TargetPlaces& set, CheckReport& report);
// A box collider to close, an event that adds its target item, and a group that can take
// the item out of it again.
void CheckSlot(const Slot& slot, CheckReport& report);
// Not empty, no slot twice.
void CheckSlotMenager(const SlotMenager& group, CheckReport& report);

}  // namespace pw
