/*
 * Registers the two carousel relays, which add no behaviour of their own.
 */
#include "completion/slot_carousel.h"

namespace pw {

PW_REGISTER_COMPONENT(SlotTargetMenager)
PW_REGISTER_COMPONENT(SlotTargetCircle3DMenager)

}  // namespace pw
