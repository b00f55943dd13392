/*
 * Builds an in-game keyboard and the fields it types into, then judges the finished word. Awake
 * lays out the keys and creates one field for each character of the code; Start sets the cursor
 * blinking. A key's listener leads to InputNewCharacter, which fills the cursor's field and
 * compares once the row is full. blockInput is shared by that path, the clear-down and hiding: it
 * is set before a comparison and stays set after a correct code until something calls
 * SetBlockInput(false).
 */
#include "riddles/keypads/keyboard_controller.h"

#include <algorithm>

#include "audio/sound_clip_player.h"
#include "audio/vibration_system.h"
#include "core/save/user_preferences.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/font_metrics.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets.h"
#include "riddles/keypads/character_fields.h"
#include "riddles/keypads/keyboard_input_character_controller.h"
#include "ui/animation/ui_value_animations.h"

namespace pw {
namespace {

// Takes the vibration as a member pointer so that the null test for the system stands in one
// place; with no system the call does nothing.
void Vibrate(void (VibrationSystem::*how)()) {
    if (VibrationSystem* v = VibrationSystem::instance()) (v->*how)();
}

}  // namespace

void KeyboardController::Declare(TypeBuilder<KeyboardController>& t) {
    using C = KeyboardController;
    t.field("keyboardButtonsInitializeData", &C::keyboardButtonsInitializeData)
        .field("keyboardButtonTemplate", &C::keyboardButtonTemplate)
        .field("backspaceButtonTemplate", &C::backspaceButtonTemplate)
        .field("openKeyboardButton", &C::openKeyboardButton)
        .field("buttonsPanel", &C::buttonsPanel)
        .field("inputCharacterTemplate", &C::inputCharacterTemplate)
        .field("keyboardRectAnim", &C::keyboardRectAnim)
        .field("targetCode", &C::targetCode)
        .field("blockInput", &C::blockInput)
        .field("inputPanelRect", &C::inputPanelRect)
        .field("adsRectTransform", &C::adsRectTransform)
        .field("keySpacing", &C::keySpacing)
        .event("OnCorrectScreenCode", &C::OnCorrectScreenCode)
        .event("OnWrongScreenCode", &C::OnWrongScreenCode)
        .op("InputNewCharacter", &C::InputNewCharacter)
        .op("RemoveLastCharacter", &C::RemoveLastCharacter)
        .op("CompareWithTargetCode", &C::CompareWithTargetCode)
        .op("SetClearToStartOnBadInput", &C::SetClearToStartOnBadInput)
        .op("HideKeyboardIfOpened", &C::HideKeyboardIfOpened)
        .op("SetBlockInput", &C::SetBlockInput)
        .check([](const C& c, CheckReport& r) {
            for (const std::string& e : riddles::TargetCodeErrors({c.targetCode})) r.Error(e);
            if (c.keyboardButtonTemplate.empty()) r.Error("keyboardButtonTemplate is not set");
            if (c.backspaceButtonTemplate.empty()) r.Error("backspaceButtonTemplate is not set");
            if (c.inputCharacterTemplate.empty()) r.Error("inputCharacterTemplate is not set");
            if (!c.buttonsPanel.get()) r.Error("buttonsPanel is not set: the keys have no parent");
            if (!c.inputPanelRect.get())
                r.Error("inputPanelRect is not set: the fields have no parent");
            // Every character of the word must have a key, or the word cannot be typed.
            std::vector<std::string> keys;
            for (const auto& k : c.keyboardButtonsInitializeData) {
                if (k.character.empty()) r.Error("a key has no character: it would enter nothing");
                // Lower-cased like the word below, since codes are compared ignoring case: a key
                // "A" serves an "a" in the code.
                keys.push_back(riddles::LowerCase(k.character));
            }
            const std::string word = riddles::LowerCase(c.targetCode);
            // The loop has no increment of its own: NextCodePoint moves i past one character, and
            // the bytes from at up to i are that character, even where it takes several bytes.
            for (size_t i = 0; i < word.size();) {
                const size_t at = i;
                NextCodePoint(word, i);
                const std::string ch = word.substr(at, i - at);
                if (std::find(keys.begin(), keys.end(), ch) == keys.end())
                    r.Error("no key enters '" + ch + "' of the target code \"" + c.targetCode +
                            "\"");
            }
        });
}

void KeyboardController::Awake() {
    if (RectTransform* ads = adsRectTransform.get()) {
        // Read once here, so a later change of the setting does not move this rect until another
        // Awake.
        const bool adsDisabled = UserPreferences::instance()->playerData.adsDisabled_IAP;
        ads->SetOffsetMin(adsDisabled ? Vector2{0, 0} : Vector2{0, 375});
        ads->SetOffsetMax({0, 0});
    }
    InitializeButtons();
    InitializeTargetCodeCharacters();
    if (Button* open = openKeyboardButton.get())
        open->onClick.AddListener([] {
            if (VibrationSystem* v = VibrationSystem::instance()) v->TapVibrateCustom(150);
        });
}

// The fields' blink needs them active, which they are only once the scene is.
void KeyboardController::Start() {
    SetActiveInputPanelId(0);
}

// Makes one key and places it by its index in a grid of count keys. The key's size comes from the
// made object itself, so templates of different sizes give different grids. Returns null, after
// logging, if nothing could be made.
GameObject* KeyboardController::MakeKey(const AssetPath& from, size_t index, size_t count) {
    RectTransform* panel = buttonsPanel.get();
    GameObject* made = Instantiate(from.path, panel ? panel->transform() : nullptr);
    if (!made) {
        Log::Error("KeyboardController: no key from '" + from.path + "'");
        return nullptr;
    }
    if (auto* rect = made->GetComponent<RectTransform>()) {
        riddles::KeyGrid grid;
        grid.keyWidth = rect->sizeDelta.x;
        grid.keyHeight = rect->sizeDelta.y;
        grid.spacing = keySpacing;
        // Without a panel the grid gets a width of count keys, for example 10 keys of 80 give 800;
        // spacing is not added to that.
        grid.panelWidth = panel ? panel->size().x : grid.keyWidth * static_cast<float>(count);
        const riddles::KeyPosition p = riddles::KeyPlace(index, count, grid);
        rect->anchoredPosition = {p.x, p.y};
    }
    return made;
}

void KeyboardController::InitializeButtons() {
    // The extra one is the backspace, which takes the last place: 26 entries give a count of 27,
    // with the entries at 0 to 25 and the backspace at 26. Each key needs the full count for its
    // place.
    const size_t count = keyboardButtonsInitializeData.size() + 1;
    for (size_t i = 0; i < keyboardButtonsInitializeData.size(); ++i) {
        KeyboardButtonInitializeData& entry = keyboardButtonsInitializeData[i];
        // Must come before Initialize, which copies this handle into the key's press listener.
        entry.keyboardController = this;
        GameObject* key = MakeKey(keyboardButtonTemplate, i, count);
        // A failed key ends the whole build, so neither the later keys nor the backspace are made.
        if (!key) return;
        // Named after its character, so that a key can be found by what it enters.
        key->name = entry.character;
        auto* controller = key->GetComponent<KeyboardButtonController>();
        if (!controller) {
            Log::Error("KeyboardController: '" + keyboardButtonTemplate.path +
                       "' has no KeyboardButtonController");
            return;
        }
        controller->Initialize(entry);
        // This listener joins the one added by Initialize, which enters the character. A missing
        // button has already been logged there.
        if (Button* b = controller->button.get())
            b->onClick.AddListener([] { Vibrate(&VibrationSystem::TapPopVibrate); });
    }
    GameObject* backspace = MakeKey(backspaceButtonTemplate, count - 1, count);
    if (!backspace) return;
    Button* b = backspace->GetComponent<Button>();
    if (!b) {
        Log::Error("KeyboardController: '" + backspaceButtonTemplate.path + "' has no Button");
        return;
    }
    // The listener holds a handle rather than this, so a press after the keyboard has gone still
    // vibrates but removes nothing.
    const Handle<KeyboardController> self(this);
    b->onClick.AddListener([self] {
        Vibrate(&VibrationSystem::TapPopVibrate);
        if (KeyboardController* k = self.get()) k->RemoveLastCharacter();
    });
}

// Rebuilds the row from the code's length. As a failure empties the list, the row is either
// complete or absent, and an absent row never reaches the comparison through key presses.
void KeyboardController::InitializeTargetCodeCharacters() {
    keyboardInputPanelCharacters.clear();
    RectTransform* parent = inputPanelRect.get();
    const size_t count = riddles::CharacterCount(targetCode);
    for (size_t i = 0; i < count; ++i) {
        GameObject* made =
            Instantiate(inputCharacterTemplate.path, parent ? parent->transform() : nullptr);
        // A failed Instantiate and a template without the component both end up as a null field,
        // so one branch handles the two.
        auto* field = made ? made->GetComponent<KeyboardInputCharacterController>() : nullptr;
        if (!field) {
            Log::Error("KeyboardController: no character field from '" +
                       inputCharacterTemplate.path + "'");
            keyboardInputPanelCharacters.clear();
            return;
        }
        // Left to right, centred on the panel.
        if (auto* rect = made->GetComponent<RectTransform>()) {
            const float w = rect->sizeDelta.x;
            // Three fields of width 80 land at -80, 0 and 80.
            rect->anchoredPosition.x =
                (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * w;
        }
        keyboardInputPanelCharacters.push_back(field);
    }
}

void KeyboardController::SetActiveInputPanelId(int v) {
    character_fields::MoveCursor(keyboardInputPanelCharacters, activeInputPanelId, v);
}

void KeyboardController::InputNewCharacter(const std::string& character) {
    if (blockInput) return;
    // Enter is true when the cursor has moved past the last field, so the comparison starts with
    // the last key and needs no separate confirm key.
    if (character_fields::Enter(keyboardInputPanelCharacters, activeInputPanelId, character))
        CompareWithTargetCode();
}

void KeyboardController::RemoveLastCharacter() {
    character_fields::RemoveLast(keyboardInputPanelCharacters, activeInputPanelId);
}

std::string KeyboardController::GetCurrentInputText() const {
    return character_fields::Text(keyboardInputPanelCharacters);
}

void KeyboardController::CompareWithTargetCode() {
    const std::string text = GetCurrentInputText();
    // Set before either outcome, so keys pressed while listeners or the clear-down are at work
    // enter nothing.
    blockInput = true;
    if (riddles::CodesMatch(text, targetCode)) {
        OnCorrectScreenCode.Invoke();
        return;
    }
    // The clear-down is started first, then the sound, then the event, so listeners run with the
    // clear-down already requested. With no fields, input is open again by then.
    SetClearToStartOnBadInput();
    SoundClipPlayer::PlaySound(AudioClip::Load("Sounds_UI/keyboard_wrong"), transform(), true, 1,
                               false);
    OnWrongScreenCode.Invoke();
}

void KeyboardController::SetClearToStartOnBadInput() {
    const int count = static_cast<int>(keyboardInputPanelCharacters.size());
    if (count == 0) {
        // Nothing to clear: reopen at once rather than staying blocked for good.
        blockInput = false;
        return;
    }
    // The rightmost field gets number 1 and field 0 the highest: of five fields, field 4 gets 1
    // and field 0 gets 5. Field 0 also carries the last flag. A field that has gone is skipped,
    // but its number is still used up, so the others keep their turns.
    for (int i = count - 1, number = 1; i >= 0; --i, ++number)
        if (auto* f = keyboardInputPanelCharacters[i].get())
            f->AnimateOnWrong(number, i == 0, this);
    Vibrate(&VibrationSystem::TapNopeVibrate);
}

void KeyboardController::HideKeyboardIfOpened() {
    // A call during the clear-down, or after a correct code whose block has not been lifted,
    // leaves the keyboard where it is.
    if (blockInput) return;
    if (UI_Rect_Move* anim = keyboardRectAnim.get()) anim->CallAnimation(1);
}

PW_REGISTER_COMPONENT(KeyboardController)

}  // namespace pw
