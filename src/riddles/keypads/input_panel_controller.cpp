/*
 * Runs a code entry from building its fields to judging the result. Awake makes the fields, Start
 * sets the cursor blinking, and each key fills the cursor's field until the last one triggers the
 * comparison. The comparison blocks input and hands its verdict to Report, which raises the
 * matching event and, for a wrong code, starts the clear-down that later unblocks input. The
 * multi-code type replaces how the fields are counted and how the text is compared, and shares the
 * rest.
 */
#include "riddles/keypads/input_panel_controller.h"

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/rect_transform.h"
#include "riddles/keypads/character_fields.h"
#include "riddles/keypads/input_panel_character_controller.h"

namespace pw {
namespace {

void CheckCodes(const std::vector<std::string>& codes, CheckReport& r) {
    for (const std::string& e : riddles::TargetCodeErrors(codes)) r.Error(e);
}

}  // namespace

void InputPanelController::Declare(TypeBuilder<InputPanelController>& t) {
    t.field("targetCode", &InputPanelController::targetCode)
        .field("blockInput", &InputPanelController::blockInput)
        .field("characterTemplate", &InputPanelController::characterTemplate)
        .field("screenRect", &InputPanelController::screenRect)
        .event("OnCorrectScreenCode", &InputPanelController::OnCorrectScreenCode)
        .event("OnWrongScreenCode", &InputPanelController::OnWrongScreenCode)
        .op("InputNewCharacter", &InputPanelController::InputNewCharacter)
        .op("RemoveLastCharacter", &InputPanelController::RemoveLastCharacter)
        .op("CompareWithTargetCode", &InputPanelController::CompareWithTargetCode)
        .op("SetClearToStartOnBadInput", &InputPanelController::SetClearToStartOnBadInput)
        .op("SetBlockInput", &InputPanelController::SetBlockInput)
        .check([](const InputPanelController& c, CheckReport& r) {
            // The single code is checked on the exact base type alone, as the multi-code type
            // compares with targetCodes and checks those in its own Declare.
            if (c.typeName() == "InputPanelController") CheckCodes({c.targetCode}, r);
            if (c.characterTemplate.empty()) r.Error("characterTemplate is not set");
            if (!c.screenRect.get()) r.Error("screenRect is not set: the fields have no parent");
        });
}

void InputPanelController::Awake() {
    InitializeTargetCodeCharacters();
}

// The fields' blink needs them active, which they are only once the scene is.
void InputPanelController::Start() {
    SetActiveInputPanelId(0);
}

// Either all fields are listed or none: a failure empties the list. With an empty list Enter
// returns false, so key presses then cause no comparison.
void InputPanelController::MakeFields(size_t count) {
    inputPanelCharacters.clear();
    RectTransform* parent = screenRect.get();
    for (size_t i = 0; i < count; ++i) {
        GameObject* made =
            Instantiate(characterTemplate.path, parent ? parent->transform() : nullptr);
        if (!made) {
            Log::Error("InputPanelController: no character field from '" + characterTemplate.path +
                       "'");
            inputPanelCharacters.clear();
            return;
        }
        made->name = std::to_string(i);
        auto* field = made->GetComponent<InputPanelCharacterController>();
        if (!field) {
            Log::Error("InputPanelController: '" + characterTemplate.path +
                       "' has no InputPanelCharacterController");
            inputPanelCharacters.clear();
            return;
        }
        // Left to right, centred on the panel.
        if (auto* rect = made->GetComponent<RectTransform>()) {
            const float w = rect->sizeDelta.x;
            // Four fields of width 100 land at -150, -50, 50 and 150. The unsigned count - 1
            // cannot wrap, since the loop body runs only for a count of at least 1.
            rect->anchoredPosition.x =
                (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * w;
        }
        inputPanelCharacters.push_back(field);
    }
}

void InputPanelController::InitializeTargetCodeCharacters() {
    MakeFields(riddles::CharacterCount(targetCode));
}

void InputPanelController::SetActiveInputPanelId(int v) {
    character_fields::MoveCursor(inputPanelCharacters, activeInputPanelId, v);
}

void InputPanelController::InputNewCharacter(const std::string& character) {
    if (blockInput) return;
    // Enter returns true once the cursor has passed the last field: with four fields, the key
    // entered at cursor 3 moves it to 4 and the comparison runs within the same press.
    if (character_fields::Enter(inputPanelCharacters, activeInputPanelId, character))
        CompareWithTargetCode();
}

void InputPanelController::RemoveLastCharacter() {
    character_fields::RemoveLast(inputPanelCharacters, activeInputPanelId);
}

std::string InputPanelController::GetCurrentInputText() const {
    return character_fields::Text(inputPanelCharacters);
}

void InputPanelController::Report(bool correct, const std::string& text) {
    if (correct) {
        OnCorrectScreenCode.Invoke(text);
        return;
    }
    // The clear-down is started before the event is raised. With no fields it has already
    // unblocked input by the time the listeners run.
    SetClearToStartOnBadInput();
    OnWrongScreenCode.Invoke();
}

void InputPanelController::CompareWithTargetCode() {
    const std::string text = GetCurrentInputText();
    // Keeps keys from entering anything while the result is handled. A wrong code lifts the block
    // when the clear-down ends; a correct one leaves it set until SetBlockInput(false) is called.
    blockInput = true;
    Report(riddles::CodesMatch(text, targetCode), text);
}

void InputPanelController::SetClearToStartOnBadInput() {
    const int count = static_cast<int>(inputPanelCharacters.size());
    if (count == 0) {
        // Nothing to clear: reopen at once rather than staying blocked for good.
        blockInput = false;
        return;
    }
    // Numbers run from right to left: of four fields, field 3 gets 1 and field 0 gets 4. Field 0
    // waits longest, so it is the one flagged as last, and input reopens after the others have had
    // their turn.
    for (int i = count - 1, number = 1; i >= 0; --i, ++number)
        if (auto* f = inputPanelCharacters[i].get()) f->AnimateOnWrong(number, i == 0, this);
}

void InputPanelMultipleCodesController::Declare(TypeBuilder<InputPanelMultipleCodesController>& t) {
    t.base<InputPanelController>()
        .field("targetCodes", &InputPanelMultipleCodesController::targetCodes)
        .op("ClearToStart", &InputPanelMultipleCodesController::ClearToStart)
        .check([](const InputPanelMultipleCodesController& c, CheckReport& r) {
            CheckCodes(c.targetCodes, r);
        });
}

void InputPanelMultipleCodesController::InitializeTargetCodeCharacters() {
    if (targetCodes.empty()) {
        Log::Error("Target code number has to be greater than 0");
        return;
    }
    // The first code alone sets the number of fields, so the other codes must have the same length
    // to be enterable.
    MakeFields(riddles::CharacterCount(targetCodes.front()));
}

void InputPanelMultipleCodesController::CompareWithTargetCode() {
    const std::string text = GetCurrentInputText();
    blockInput = true;
    // Any matching code counts as correct. The event carries the text as entered, not the code
    // that it matched.
    Report(riddles::MatchingCode(text, targetCodes).has_value(), text);
}

void InputPanelMultipleCodesController::ClearToStart() {
    while (activeInputPanelId > 0) {
        const int before = activeInputPanelId;
        RemoveLastCharacter();
        // RemoveLast leaves the cursor where it is when there are no fields, and without this exit
        // the loop would then run forever. Otherwise each pass moves back one field, such as 4, 3,
        // 2, 1, 0.
        if (activeInputPanelId == before) break;
    }
}

PW_REGISTER_COMPONENT(InputPanelController)
PW_REGISTER_COMPONENT(InputPanelMultipleCodesController)

}  // namespace pw
