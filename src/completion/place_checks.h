#pragma once
// Data checks of target places and slots: every place and slot must be reachable by the
// piece that belongs there, and the sets must count what their pieces can fill.
#include "platform/scene/component_check.h"

namespace pw {

class TargetPlace;
class TargetPlaces;
class Slot;
class SlotMenager;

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
