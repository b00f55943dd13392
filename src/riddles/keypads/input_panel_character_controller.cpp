/*
 * Ties the shared clear-down to a keypad panel by supplying the step that puts the cursor on field
 * 0 and unblocks input.
 */
#include "riddles/keypads/input_panel_character_controller.h"

#include "riddles/keypads/input_panel_controller.h"

namespace pw {

void InputPanelCharacterController::Declare(TypeBuilder<InputPanelCharacterController>& t) {
    t.base<CharacterFieldController>();
}

void InputPanelCharacterController::AnimateOnWrong(int inputNumber, bool last,
                                                   InputPanelController* owner) {
    // The lambda captures nothing, so it converts to the plain function pointer Reopen. The
    // downcast holds because the owner passed along is an InputPanelController.
    StartClearDown(inputNumber, last, owner, [](Component& o) {
        auto& panel = static_cast<InputPanelController&>(o);
        panel.SetActiveInputPanelId(0);
        panel.SetBlockInput(false);
    });
}

PW_REGISTER_COMPONENT(InputPanelCharacterController)

}  // namespace pw
