/*
 * Moves a button down on press and back up on release, with an event for each and one more every
 * frame in between. Press and release are separate calls, and the release ends the press tween
 * before it starts its own. Both tweens use the component as id, so Kill reaches whichever is
 * running.
 */
#include "completion/pressed_button_mechanics.h"

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"

namespace pw {

void PressedButtonMechanics::Declare(TypeBuilder<PressedButtonMechanics>& t) {
    using B = PressedButtonMechanics;
    t.field("isDisabled", &B::isDisabled)
        .field("canBePressed", &B::canBePressed)
        .field("isPressed", &B::isPressed)
        .field("buttonPosition", &B::buttonPosition)
        .field("buttonPressedPosition", &B::buttonPressedPosition)
        .field("pressingDownTime", &B::pressingDownTime)
        .field("releasingTime", &B::releasingTime)
        .event("OnButtonPressEvent", &B::OnButtonPressEvent)
        .event("OnButtonPressedUpdate", &B::OnButtonPressedUpdate)
        .event("OnButtonReleaseEvent", &B::OnButtonReleaseEvent)
        .op("OnButtonPress", &B::OnButtonPress)
        .op("OnButtonRelease", &B::OnButtonRelease)
        .op("SetIsDisabled", &B::SetIsDisabled);
}

void PressedButtonMechanics::OnButtonPress() {
    if (!canBePressed || isDisabled) return;
    // Flags change before the event, so a listener that presses again is refused and one that
    // releases is accepted.
    canBePressed = false;
    isPressed = true;
    OnButtonPressEvent.Invoke(gameObject());
    Tweens::LocalMove(transform(), buttonPressedPosition, pressingDownTime).SetId(this);
}

// Does not look at isDisabled, so a button disabled while held can still come up.
void PressedButtonMechanics::OnButtonRelease() {
    // Never pressed, or already back up: nothing to release.
    if (!isPressed) return;
    // A press still on its way down would otherwise finish after the return and leave the
    // button down while it counts as released.
    Tweens::Kill(this);
    OnButtonReleaseEvent.Invoke(gameObject());
    Tweens::LocalMove(transform(), buttonPosition, releasingTime).SetId(this).OnComplete([this] {
        // Until the return ends, isPressed stays true: Update keeps raising its event and a new
        // press is refused.
        canBePressed = true;
        isPressed = false;
    });
}

void PressedButtonMechanics::Update() {
    if (isPressed) OnButtonPressedUpdate.Invoke(gameObject());
}

void PressedButtonMechanics::OnDestroy() {
    // The release callback writes to this component and must not run after it is gone.
    Tweens::Kill(this);
}

PW_REGISTER_COMPONENT(PressedButtonMechanics)

}  // namespace pw
