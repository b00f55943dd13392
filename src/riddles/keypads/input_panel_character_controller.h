#pragma once
// InputPanelCharacterController: one character field of a keypad panel (see
// CharacterFieldController).
#include "riddles/keypads/character_field_controller.h"

namespace pw {

class InputPanelController;

class InputPanelCharacterController : public CharacterFieldController {
public:
    // Fades and empties this field in its turn; the `last` one reopens the owner's input
    // with the cursor on field 0.
    void AnimateOnWrong(int inputNumber, bool last, InputPanelController* owner);

    static void Declare(TypeBuilder<InputPanelCharacterController>& t);
};

}  // namespace pw
