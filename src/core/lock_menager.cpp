/*
 * Keeps two independent flags, each gating one scene event, and drives the lock's collider and
 * animator. Callers arm a flag first and then ask for its event; a request while unarmed does
 * nothing.
 */
#include "core/lock_menager.h"

#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/render/animator.h"
#include "platform/scene/game_object.h"

namespace pw {

PW_REGISTER_COMPONENT(LockMenager)

void LockMenager::Declare(TypeBuilder<LockMenager>& t) {
    t.field("lockZoom", &LockMenager::lockZoom)
        .field("open", &LockMenager::open)
        .event("ZoomConditionEvent", &LockMenager::ZoomConditionEvent)
        .event("OpenConditionEvent", &LockMenager::OpenConditionEvent)
        .op("ZoomEnable", &LockMenager::ZoomEnable)
        .op("OpenEnable", &LockMenager::OpenEnable)
        .op("CallConditionEvent", &LockMenager::CallConditionEvent)
        .op("CallOpenConditionEvent", &LockMenager::CallOpenConditionEvent)
        .op("LockOpenAnim", &LockMenager::LockOpenAnim);
}

void LockMenager::Awake() {
    // Either handle stays empty if the component is absent: ZoomEnable then changes only the flag,
    // and LockOpenAnim logs a warning.
    anim = GetComponent<Animator>();
    boxCollider = GetComponent<BoxCollider>();
}

void LockMenager::ZoomEnable(bool enable) {
    lockZoom = enable;
    // The collider follows this call, not the field, so setting lockZoom directly leaves it as it
    // was.
    if (BoxCollider* box = boxCollider.get()) box->SetEnabled(!enable);
}

void LockMenager::CallConditionEvent() {
    // The flag is not cleared, so every call while armed fires the event again.
    if (lockZoom) ZoomConditionEvent.Invoke();
}

void LockMenager::CallOpenConditionEvent() {
    if (open) OpenConditionEvent.Invoke();
}

// Does not look at open; the caller decides when the animation is due.
void LockMenager::LockOpenAnim() {
    if (Animator* animator = anim.get())
        animator->SetBool("Open", true);
    else
        Log::Warning("LockMenager on '" + gameObject()->name + "' has no animator to open");
}

}  // namespace pw
