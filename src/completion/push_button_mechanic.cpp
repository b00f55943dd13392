/*
 * Runs a button through a full cycle from one press: down, a wait, back up, with an event at each
 * phase. The steps are chained through tween callbacks, the return being created only when the way
 * down completes. canBePressed stays false from the press to the end of the return, so cycles do
 * not overlap. The group component only flips the flag that picks the event set for the next
 * cycle.
 */
#include "completion/push_button_mechanic.h"

#include "audio/vibration_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"

namespace pw {

void PushButtonMechanic::Declare(TypeBuilder<PushButtonMechanic>& t) {
    using B = PushButtonMechanic;
    t.field("isDisabled", &B::isDisabled)
        .field("eventsLocked", &B::eventsLocked)
        .field("buttonPosition", &B::buttonPosition)
        .field("buttonPressedPosition", &B::buttonPressedPosition)
        .field("pressingDownTime", &B::pressingDownTime)
        .field("pressedTime", &B::pressedTime)
        .field("toNormalTime", &B::toNormalTime)
        .field("canBePressed", &B::canBePressed)
        .event("OnButtonPressEvent", &B::OnButtonPressEvent)
        .event("OnButtonPressedEvent", &B::OnButtonPressedEvent)
        .event("OnButtonReturningEvent", &B::OnButtonReturningEvent)
        .event("OnButtonReturnEvent", &B::OnButtonReturnEvent)
        .event("OnButtonPressLockedEvent", &B::OnButtonPressLockedEvent)
        .event("OnButtonPressedLockedEvent", &B::OnButtonPressedLockedEvent)
        .event("OnButtonReturningLockedEvent", &B::OnButtonReturningLockedEvent)
        .event("OnButtonReturnLockedEvent", &B::OnButtonReturnLockedEvent)
        .op("OnButtonPress", &B::OnButtonPress)
        .op("SetIsDisabled", &B::SetIsDisabled)
        .op("SetEventsLocked", &B::SetEventsLocked);
}

void PushButtonMechanic::OnButtonPress() {
    if (!canBePressed || isDisabled) return;
    if (VibrationSystem* v = VibrationSystem::instance()) v->TapVibrateCustom(100);
    // Cleared before the press event, so a listener cannot start a second cycle from inside it.
    canBePressed = false;
    // The whole cycle keeps the set chosen now.
    const bool locked = eventsLocked;
    auto& press = locked ? OnButtonPressLockedEvent : OnButtonPressEvent;
    // Pointers to member events, captured by value: the callbacks run after this function has
    // returned, when its locals are gone, while the members last as long as the component.
    auto* pressed = locked ? &OnButtonPressedLockedEvent : &OnButtonPressedEvent;
    auto* returning = locked ? &OnButtonReturningLockedEvent : &OnButtonReturningEvent;
    auto* returned = locked ? &OnButtonReturnLockedEvent : &OnButtonReturnEvent;
    press.Invoke(gameObject());
    Tweens::LocalMove(transform(), buttonPressedPosition, pressingDownTime)
        .SetId(this)
        .OnComplete([this, pressed, returning, returned] {
            pressed->Invoke(gameObject());
            // With times of 0.1 down, 0.5 pressed and 0.2 back, the button is down at 0.1, starts
            // up at 0.6 and is home at 0.8.
            Tweens::LocalMove(transform(), buttonPosition, toNormalTime)
                .SetDelay(pressedTime)
                .SetId(this)
                .OnStart([this, returning] { returning->Invoke(gameObject()); })
                .OnComplete([this, returned] {
                    // Raised before canBePressed is set, so a listener that presses again from
                    // this event is refused.
                    returned->Invoke(gameObject());
                    canBePressed = true;
                });
        });
}

void PushButtonMechanic::OnDestroy() {
    Tweens::Kill(this);
}

void PushButtonGroupEvents::Declare(TypeBuilder<PushButtonGroupEvents>& t) {
    t.field("pushButtonsMechanic", &PushButtonGroupEvents::pushButtonsMechanic)
        .op("ChangeLockEventsStateForButtons",
            &PushButtonGroupEvents::ChangeLockEventsStateForButtons);
}

void PushButtonGroupEvents::ChangeLockEventsStateForButtons(bool locked) {
    // Empty handles are skipped. A button in mid-cycle finishes with the events it chose at its
    // press, and the new value counts from the next one.
    for (auto& h : pushButtonsMechanic)
        if (PushButtonMechanic* b = h.get()) b->eventsLocked = locked;
}

PW_REGISTER_COMPONENT(PushButtonMechanic)
PW_REGISTER_COMPONENT(PushButtonGroupEvents)

}  // namespace pw
