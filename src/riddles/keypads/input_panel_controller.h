#pragma once
// InputPanelController: a keypad's code panel. Keys in the scene call InputNewCharacter
// with their text and RemoveLastCharacter; the panel makes one field per character of the
// code from characterTemplate, compares the full entry ignoring case and raises
// OnCorrectScreenCode (with the text) or clears down and raises OnWrongScreenCode.
// InputPanelMultipleCodesController accepts any of several codes of one length.
#include <string>
#include <vector>

#include "platform/scene/registry.h"
#include "riddles/keypads/keypads_rules.h"

namespace pw {

class InputPanelCharacterController;
class RectTransform;

class InputPanelController : public Component {
public:
    std::string targetCode;
    bool blockInput = false;
    AssetPath characterTemplate;
    Handle<RectTransform> screenRect;
    std::vector<Handle<InputPanelCharacterController>> inputPanelCharacters;
    int activeInputPanelId = 0;
    SceneEvent<std::string> OnCorrectScreenCode;
    SceneEvent<> OnWrongScreenCode;

    bool BlockInput() const { return blockInput; }
    void SetBlockInput(bool block) { blockInput = block; }
    int ActiveInputPanelId() const { return activeInputPanelId; }
    // Moves the blinking cursor to field v (past the last field: none blinks).
    void SetActiveInputPanelId(int v);

    void InputNewCharacter(const std::string& character);
    void RemoveLastCharacter();
    std::string GetCurrentInputText() const;
    void SetClearToStartOnBadInput();

    virtual void InitializeTargetCodeCharacters();
    virtual void CompareWithTargetCode();

    void Awake() override;
    void Start() override;

    static void Declare(TypeBuilder<InputPanelController>& t);

protected:
    // Makes `count` fields under screenRect, named "0", "1", ..., left to right.
    void MakeFields(size_t count);
    void Report(bool correct, const std::string& text);
};

class InputPanelMultipleCodesController : public InputPanelController {
public:
    std::vector<std::string> targetCodes;

    void InitializeTargetCodeCharacters() override;
    void CompareWithTargetCode() override;
    // Deletes until the cursor stands on field 0.
    void ClearToStart();

    static void Declare(TypeBuilder<InputPanelMultipleCodesController>& t);
};

}  // namespace pw
