#pragma once
// KeyboardInputCharacterController: one character field of the game's keyboard (see
// CharacterFieldController).
#include "riddles/keypads/character_field_controller.h"

namespace pw {

class KeyboardController;

class KeyboardInputCharacterController : public CharacterFieldController {
public:
    // Fades and empties this field in its turn; the `last` one reopens the owner's input
    // with the cursor on field 0.
    void AnimateOnWrong(int inputNumber, bool last, KeyboardController* owner);

    static void Declare(TypeBuilder<KeyboardInputCharacterController>& t);
};

}  // namespace pw
