/*
 * Turns a press into a tween between two end states and raises one event when the movement begins
 * and another when it has ended. The press handlers clear canBePressed for the length of the tween
 * and its completion sets it again, so one movement runs at a time. isOn changes only on
 * completion, and until then holds the state being left. Tweens carry the component as their id,
 * which lets OnDestroy stop them.
 */
#include "completion/on_off_switch.h"

#include "audio/vibration_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace pw {

void OnOffSwitch::Declare(TypeBuilder<OnOffSwitch>& t) {
    using S = OnOffSwitch;
    t.field("isOn", &S::isOn)
        .field("targetTransform", &S::targetTransform)
        .field("lockEvents", &S::lockEvents)
        .field("rotateMode", &S::rotateMode)
        .field("offRotation", &S::offRotation)
        .field("onRotation", &S::onRotation)
        .field("switchingTime", &S::switchingTime)
        .field("canBePressed", &S::canBePressed)
        .event("OnSwitchingOffEvent", &S::OnSwitchingOffEvent)
        .event("OnSwitchedOffEvent", &S::OnSwitchedOffEvent)
        .event("OnSwitchingOnEvent", &S::OnSwitchingOnEvent)
        .event("OnSwitchedOnEvent", &S::OnSwitchedOnEvent)
        .event("OnSwitchingOffEventIfEventsLocked", &S::OnSwitchingOffEventIfEventsLocked)
        .event("OnSwitchedOffEventIfEventsLocked", &S::OnSwitchedOffEventIfEventsLocked)
        .event("OnSwitchingOnEventIfEventsLocked", &S::OnSwitchingOnEventIfEventsLocked)
        .event("OnSwitchedOnEventIfEventsLocked", &S::OnSwitchedOnEventIfEventsLocked)
        .op("OnButtonPress", &S::OnButtonPress)
        .op("SetLockEvents", &S::SetLockEvents);
}

void OnOffSwitch::Awake() {
    // Filled in before any press, since OnButtonPress does nothing without a target.
    if (targetTransform.empty()) targetTransform = transform();
}

void OnOffSwitch::OnDestroy() {
    // The completion callback captures this, so a tween that outlived the component would call
    // into a destroyed object.
    Tweens::Kill(this);
}

void OnOffSwitch::OnButtonPress() {
    Transform* target = targetTransform.get();
    // The target is tested before canBePressed is cleared; with no tween to complete, nothing here
    // would set it again.
    if (!canBePressed || !target) return;
    if (VibrationSystem* v = VibrationSystem::instance()) v->TapVibrateCustom(150);
    // Cleared before the switching event, so a listener that calls OnButtonPress again is turned
    // back.
    canBePressed = false;
    // The direction is fixed here and captured by the callback, so a later write to isOn does not
    // change where this turn ends.
    const bool goingOn = !isOn;
    if (goingOn)
        (lockEvents ? OnSwitchingOnEventIfEventsLocked : OnSwitchingOnEvent).Invoke();
    else
        (lockEvents ? OnSwitchingOffEventIfEventsLocked : OnSwitchingOffEvent).Invoke();
    Tweens::LocalRotate(target, goingOn ? onRotation : offRotation, switchingTime, rotateMode)
        .SetId(this)
        .OnComplete([this, goingOn] {
            // Both fields are up to date before the event is raised: a listener reads the new
            // state and may start the next turn at once.
            isOn = goingOn;
            canBePressed = true;
            // The set is chosen again now: locking during the turn changes this event.
            if (goingOn)
                (lockEvents ? OnSwitchedOnEventIfEventsLocked : OnSwitchedOnEvent).Invoke();
            else
                (lockEvents ? OnSwitchedOffEventIfEventsLocked : OnSwitchedOffEvent).Invoke();
        });
}

void OnOffSwitchPosition::Declare(TypeBuilder<OnOffSwitchPosition>& t) {
    using S = OnOffSwitchPosition;
    t.field("isDisabled", &S::isDisabled)
        .field("isOn", &S::isOn)
        .field("offPosition", &S::offPosition)
        .field("onPosition", &S::onPosition)
        .field("switchingTime", &S::switchingTime)
        .field("canBePressed", &S::canBePressed)
        .event("OnSwitchingOffEvent", &S::OnSwitchingOffEvent)
        .event("OnSwitchedOffEvent", &S::OnSwitchedOffEvent)
        .event("OnSwitchingOnEvent", &S::OnSwitchingOnEvent)
        .event("OnSwitchedOnEvent", &S::OnSwitchedOnEvent)
        .op("OnButtonPress", &S::OnButtonPress)
        .op("SwitchOnButton", &S::SwitchOnButton)
        .op("SwitchOffButton", &S::SwitchOffButton)
        .op("SetIsDisabled", &S::SetIsDisabled);
}

void OnOffSwitchPosition::OnDestroy() {
    // Stops a slide whose completion would otherwise use this component after its end.
    Tweens::Kill(this);
}

void OnOffSwitchPosition::OnButtonPress() {
    if (!canBePressed || isDisabled) return;
    Move(!isOn);
}

void OnOffSwitchPosition::SwitchOnButton() {
    // Does nothing when already on, so repeated calls raise no events. During a slide isOn still
    // has the old value, and canBePressed is what stops a second start.
    if (!canBePressed || isDisabled || isOn) return;
    Move(true);
}

void OnOffSwitchPosition::SwitchOffButton() {
    if (!canBePressed || isDisabled || !isOn) return;
    Move(false);
}

// Tests nothing itself: the callers must have checked canBePressed and isDisabled. A disable that
// comes during the slide does not stop it, as neither flag is read again.
void OnOffSwitchPosition::Move(bool on) {
    canBePressed = false;
    (on ? OnSwitchingOnEvent : OnSwitchingOffEvent).Invoke();
    Tweens::LocalMove(transform(), on ? onPosition : offPosition, switchingTime)
        .SetId(this)
        .OnComplete([this, on] {
            // State first, event last, so that a listener can ask for the opposite move straight
            // away.
            isOn = on;
            canBePressed = true;
            (on ? OnSwitchedOnEvent : OnSwitchedOffEvent).Invoke();
        });
}

PW_REGISTER_COMPONENT(OnOffSwitch)
PW_REGISTER_COMPONENT(OnOffSwitchPosition)

}  // namespace pw
