#pragma once
// GuessCharacter: the answer is typed on the device's own keyboard. OpenKeyboard shows it;
// once the player confirms the text it is lower-cased, trimmed and compared with
// correctCharacter, and a match raises OnSolvedEvent once.
#include <cstdint>
#include <string>

#include "platform/scene/registry.h"
#include "platform/ui/on_screen_keyboard.h"

namespace pw {

class GuessCharacter : public Component {
public:
    KeyboardType keyboardType = KeyboardType::Default;
    std::string placeholderText;
    // Written in lower case: typed text is lower-cased before it is compared.
    std::string correctCharacter;
    // The keyboard opened last, null before OpenKeyboard.
    OnScreenKeyboard* activeKeyboard = nullptr;
    SceneEvent<> OnSolvedEvent;
    bool solved = false;

    void OpenKeyboard();
    void CheckIfCorrect(const std::string& input);

    void Update() override;

    static void Declare(TypeBuilder<GuessCharacter>& t);

private:
    // The keyboard's revision last compared: a confirmed text is checked once, not again
    // in every frame that it stays confirmed.
    uint64_t checkedRevision_ = 0;
};

}  // namespace pw
