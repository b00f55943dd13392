#pragma once
// KeyboardController: the game's own on-screen keyboard. It builds a key per entry of
// keyboardButtonsInitializeData and a delete key last, one character field per character
// of the word, compares the full entry ignoring case and raises OnCorrectScreenCode or
// clears down and raises OnWrongScreenCode.
#include <string>
#include <vector>

#include "platform/scene/registry.h"
#include "riddles/keypads/keyboard_button_controller.h"
#include "riddles/keypads/keypads_rules.h"

namespace pw {

class Button;
class KeyboardInputCharacterController;
class RectTransform;
class UI_Rect_Move;

class KeyboardController : public Component {
public:
    std::vector<KeyboardButtonInitializeData> keyboardButtonsInitializeData;
    AssetPath keyboardButtonTemplate;
    AssetPath backspaceButtonTemplate;
    Handle<Button> openKeyboardButton;
    Handle<RectTransform> buttonsPanel;
    AssetPath inputCharacterTemplate;
    Handle<UI_Rect_Move> keyboardRectAnim;
    std::string targetCode;
    bool blockInput = false;
    Handle<RectTransform> inputPanelRect;
    std::vector<Handle<KeyboardInputCharacterController>> keyboardInputPanelCharacters;
    int activeInputPanelId = 0;
    Handle<RectTransform> adsRectTransform;
    // Room between keys, in the panel's units.
    float keySpacing = 8;
    SceneEvent<> OnCorrectScreenCode;
    SceneEvent<> OnWrongScreenCode;

    bool BlockInput() const { return blockInput; }
    void SetBlockInput(bool block) { blockInput = block; }
    int ActiveInputPanelId() const { return activeInputPanelId; }
    // Moves the blinking cursor to field v (past the last field: none blinks).
    void SetActiveInputPanelId(int v);

    void InputNewCharacter(const std::string& character);
    void RemoveLastCharacter();
    std::string GetCurrentInputText() const;
    void CompareWithTargetCode();
    void SetClearToStartOnBadInput();
    void InitializeButtons();
    void InitializeTargetCodeCharacters();
    // Slides the keyboard out unless the entry is being compared or is solved.
    void HideKeyboardIfOpened();

    void Awake() override;
    void Start() override;

    static void Declare(TypeBuilder<KeyboardController>& t);

private:
    GameObject* MakeKey(const AssetPath& from, size_t index, size_t count);
};

}  // namespace pw
