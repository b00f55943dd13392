/*
 * Gives one hole of the dial its digit and its turning limits. UpdateRotateLimit copies the hole's
 * limits into the dial's limit component, which the riddle reads when it judges a release, so it
 * has to run for the held hole before that; otherwise the limits set last still apply.
 */
#include "riddles/phone/rotary_dial_phone_single_number.h"

#include "input/drag_rotate_base.h"
#include "input/drag_rotate_limit.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"

namespace pw {

void RotaryDialPhoneSingleNumber::Declare(TypeBuilder<RotaryDialPhoneSingleNumber>& t) {
    t.field("digit", &RotaryDialPhoneSingleNumber::digit)
        .field("minLimit", &RotaryDialPhoneSingleNumber::minLimit)
        .field("maxLimit", &RotaryDialPhoneSingleNumber::maxLimit)
        .op("UpdateRotateLimit", &RotaryDialPhoneSingleNumber::UpdateRotateLimit)
        .check([](const RotaryDialPhoneSingleNumber& hole, CheckReport& r) {
            if (hole.digit < 0 || hole.digit > 9)
                r.Error("digit " + std::to_string(hole.digit) + " is not one of 0 to 9");
            // The same search as in Awake, so the limit that UpdateRotateLimit writes to can be
            // found.
            if (!hole.gameObject()->GetComponentInParent<DragRotateLimitRotaryDial>())
                r.Error("no DragRotateLimitRotaryDial on the hole or its ancestors");
        });
}

void RotaryDialPhoneSingleNumber::Awake() {
    dragRotateBase = gameObject()->GetComponentInParent<DragRotateBase>();
    dragRotateLimitRotaryDial = gameObject()->GetComponentInParent<DragRotateLimitRotaryDial>();
}

void RotaryDialPhoneSingleNumber::UpdateRotateLimit() {
    DragRotateLimitRotaryDial* limit = dragRotateLimitRotaryDial.get();
    if (!limit) {
        Log::Warning("Hole '" + gameObject()->name + "' has no rotary dial limit to set");
        return;
    }
    // Both ends are replaced together, since the snap tolerance comes from their difference; a mix
    // of two holes' limits would give a wrong range.
    limit->minLimit = minLimit;
    limit->maxLimit = maxLimit;
}

PW_REGISTER_COMPONENT(RotaryDialPhoneSingleNumber)

}  // namespace pw
