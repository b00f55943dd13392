/*
 * Turns one key entry into a labelled button whose press passes the entry's character to the
 * keyboard. The keyboard must have put its own handle into the entry before Initialize, because
 * the press listener takes a copy of it there.
 */
#include "riddles/keypads/keyboard_button_controller.h"

#include "platform/log/log.h"
#include "platform/ui/graphic.h"
#include "platform/ui/widgets.h"
#include "riddles/keypads/keyboard_controller.h"

namespace pw {

void KeyboardButtonController::Declare(TypeBuilder<KeyboardButtonController>& t) {
    t.field("buttonText", &KeyboardButtonController::buttonText)
        .field("button", &KeyboardButtonController::button)
        .check([](const KeyboardButtonController& c, CheckReport& r) {
            if (!c.button.get()) r.Error("button is not set: the key could not be pressed");
            if (!c.buttonText.get()) r.Error("buttonText is not set: the key would show nothing");
        });
}

void KeyboardButtonController::Initialize(const KeyboardButtonInitializeData& initializeData) {
    if (Text* label = buttonText.get()) label->SetText(initializeData.character);
    Button* b = button.get();
    if (!b) {
        Log::Error("KeyboardButtonController: key '" + initializeData.character +
                   "' has no button");
        return;
    }
    // The listener outlives this call, so it gets copies rather than the caller's entry. The
    // keyboard's handle is resolved at each press, and a press after the keyboard has gone does
    // nothing.
    const Handle<KeyboardController> keyboard = initializeData.keyboardController;
    const std::string character = initializeData.character;
    b->onClick.AddListener([keyboard, character] {
        if (KeyboardController* k = keyboard.get()) k->InputNewCharacter(character);
    });
}

PW_REGISTER_COMPONENT(KeyboardButtonController)

}  // namespace pw
