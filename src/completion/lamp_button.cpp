/*
 * Keeps a lamp's on/off state and raises an event on each change, unless switching is disabled.
 */
#include "completion/lamp_button.h"

namespace pw {

void LampButton::Declare(TypeBuilder<LampButton>& t) {
    t.field("LampOn", &LampButton::LampOn)
        .field("canSwitch", &LampButton::canSwitch)
        .event("OnTurnOn", &LampButton::OnTurnOn)
        .event("OnTurnOff", &LampButton::OnTurnOff)
        .op("ButtonCall", &LampButton::ButtonCall)
        .op("ButtonOffCall", &LampButton::ButtonOffCall)
        .op("SetCanSwitch", &LampButton::SetCanSwitch);
}

void LampButton::ButtonCall() {
    if (!canSwitch) return;
    // Flipped before the event, so listeners already read the new state.
    LampOn = !LampOn;
    (LampOn ? OnTurnOn : OnTurnOff).Invoke();
}

void LampButton::ButtonOffCall() {
    // A lamp that is already off raises no second OnTurnOff.
    if (!canSwitch || !LampOn) return;
    LampOn = false;
    OnTurnOff.Invoke();
}

PW_REGISTER_COMPONENT(LampButton)

}  // namespace pw
