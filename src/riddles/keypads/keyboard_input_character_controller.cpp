#include "riddles/keypads/keyboard_input_character_controller.h"

#include "riddles/keypads/keyboard_controller.h"

namespace pw {

void KeyboardInputCharacterController::Declare(TypeBuilder<KeyboardInputCharacterController>& t) {
    t.base<CharacterFieldController>();
}

void KeyboardInputCharacterController::AnimateOnWrong(int inputNumber, bool last,
                                                      KeyboardController* owner) {
    StartClearDown(inputNumber, last, owner, [](Component& o) {
        auto& keyboard = static_cast<KeyboardController&>(o);
        keyboard.SetActiveInputPanelId(0);
        keyboard.SetBlockInput(false);
    });
}

PW_REGISTER_COMPONENT(KeyboardInputCharacterController)

}  // namespace pw
