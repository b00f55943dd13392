#pragma once
// One key of the game's keyboard: the keyboard builds it from a KeyboardButtonInitializeData
// entry, and the key then shows that entry's character and enters it when pressed.
#include <string>

#include "platform/scene/registry.h"

namespace pw {

class Button;
class KeyboardController;
class Text;

struct KeyboardButtonInitializeData {
    // What the key shows and enters.
    std::string character;
    // Filled in when the keyboard builds its keys.
    Handle<KeyboardController> keyboardController;

    static void Declare(RecordBuilder<KeyboardButtonInitializeData>& r) {
        r.field("character", &KeyboardButtonInitializeData::character);
    }
};

class KeyboardButtonController : public Component {
public:
    Handle<Text> buttonText;
    Handle<Button> button;

    // Labels the key and makes a press enter the entry's character.
    void Initialize(const KeyboardButtonInitializeData& initializeData);

    static void Declare(TypeBuilder<KeyboardButtonController>& t);
};

}  // namespace pw
