// The shipped keyboard level: the numbered tiles spell the word, the keys the keyboard
// builds type it, and a wrong word fades and empties the fields right to left before the
// keys work again.
#include <functional>
#include <map>
#include <string>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "riddles/keypads/keyboard_controller.h"
#include "riddles/keypads/keyboard_input_character_controller.h"
#include "support/scene_edit.h"
#include "support/shipped_game.h"
#include "ui/animation/ui_value_animations.h"

namespace pw {
namespace {

// Plays the keyboard level through the keys that KeyboardController builds, found by this path
// plus the key's character. A key press puts its character in the field under the cursor, and
// filling the last field compares the word with targetCode and raises either the correct or the
// wrong event, which the fixture counts. A wrong word blocks input until the fields have emptied,
// so the tests that look at the clear-down count frames from the compare. Further fixtures repeat
// the start with ads disabled and run the level's checks on changed data.
constexpr const char* kKeys = "KeyboardCanvas/SafeArea/Keyboard/Buttons/";

class KeyboardLevel : public ShippedGameTest {
protected:
    // Kept apart from SetUp so that a derived fixture can write the player file first and then
    // start the level.
    void Start() {
        PlayScene("Lvl37", 10);
        keyboard = engine.FindObjectOfType<KeyboardController>();
        ASSERT_NE(keyboard, nullptr);
        ASSERT_EQ(keyboard->keyboardInputPanelCharacters.size(), 5u);
        keyboard->OnCorrectScreenCode.AddListener([this] { ++correct; });
        keyboard->OnWrongScreenCode.AddListener([this] { ++wrong; });
    }
    void SetUp() override { Start(); }
    KeyboardInputCharacterController& Field(int i) {
        return *keyboard->keyboardInputPanelCharacters[i].get();
    }
    // Empty fields show as "_", so "RA" typed into five fields reads "RA___".
    std::string Shown() { return keyboard->GetCurrentInputText(); }
    // Presses the keys the way a tap does, one frame apart.
    void Type(const std::string& keys) {
        // Goes byte by byte, so it suits only ASCII keys; other letters go to InputNewCharacter
        // whole.
        for (char k : keys) {
            Button* b = ButtonAt(kKeys + std::string(1, k));
            ASSERT_NE(b, nullptr) << "no key " << k;
            b->Press();
            Frames(1);
        }
    }
    void Backspace() {
        ButtonAt(std::string(kKeys) + "Backspace")->Press();
        Frames(1);
    }
    KeyboardController* keyboard = nullptr;
    int correct = 0, wrong = 0;
};

TEST_F(KeyboardLevel, TheTilesInNumberOrderSpellTheWordAndEveryLetterHasAKey) {
    // The map iterates in number order, so joining its values gives the word as the numbers order
    // it.
    std::map<int, std::string> letters;
    for (int n = 1; GameObject::Find("Tile" + std::to_string(n)); ++n) {
        ASSERT_EQ(TextAt("Tile" + std::to_string(n) + "/Number"), std::to_string(n));
        letters[n] = TextAt("Tile" + std::to_string(n) + "/Letter");
    }
    std::string spelled;
    for (const auto& [n, letter] : letters) spelled += letter;
    EXPECT_EQ(spelled, keyboard->targetCode);
    // Read by place on the board the tiles give no word: the numbers matter.
    EXPECT_NE(spelled, "RAIDO");

    // The keys: one per entry in list order, labelled with it, and the delete key last.
    Transform* panel = keyboard->buttonsPanel.get()->transform();
    // The extra child is the delete key.
    ASSERT_EQ(static_cast<size_t>(panel->childCount()),
              keyboard->keyboardButtonsInitializeData.size() + 1);
    for (size_t i = 0; i < keyboard->keyboardButtonsInitializeData.size(); ++i) {
        const std::string& c = keyboard->keyboardButtonsInitializeData[i].character;
        EXPECT_EQ(panel->GetChild(static_cast<int>(i))->gameObject()->name, c);
        EXPECT_EQ(TextAt(kKeys + c + "/Label"), c);
        EXPECT_EQ(keyboard->keyboardButtonsInitializeData[i].keyboardController.get(), keyboard);
    }
    EXPECT_EQ(panel->GetChild(panel->childCount() - 1)->gameObject()->name, "Backspace");
    EXPECT_EQ(Shown(), "_____");
    EXPECT_TRUE(Field(0).activeFieldRoutine);
}

TEST_F(KeyboardLevel, TheWordInAnyCaseSolvesOnceAndThenInputStaysBlocked) {
    Type("RAD");
    // Sent directly because the keys carry capitals. The field keeps the letter as it was given,
    // hence "RADiO" below: only the compare ignores case.
    keyboard->InputNewCharacter("i");  // case does not matter
    Type("O");
    EXPECT_EQ(correct, 1);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(Shown(), "RADiO");
    Type("R");
    EXPECT_EQ(Shown(), "RADiO");
    // The keyboard stays up once solved, and delete still empties the last field.
    keyboard->HideKeyboardIfOpened();
    Frames(30);
    // A y of 10 is the keyboard's place when shown; after thirty frames a slide out would have
    // moved it.
    EXPECT_FLOAT_EQ(keyboard->keyboardRectAnim.get()->target.get()->anchoredPosition.y, 10);
    Backspace();
    EXPECT_EQ(Shown(), "RADi_");
    // The full word had left the cursor past the last field, at 5; deleting steps it back to 4 and
    // empties that field, without a second compare.
    EXPECT_EQ(keyboard->ActiveInputPanelId(), 4);
    EXPECT_EQ(correct, 1);
}

TEST_F(KeyboardLevel, AWrongWordClearsRightToLeftOneStaggerApartThenReopens) {
    const float stagger = Field(4).dissapearDelay;  // 0.15 s: 9 frames
    // The first clear must cut into a running fade, or the colour check at the end of this test
    // would prove nothing.
    ASSERT_LT(stagger, Field(4).toWrongColorDuration) << "the fade outlasts the first clear";
    Type("RAIDO");
    EXPECT_EQ(wrong, 1);
    EXPECT_TRUE(keyboard->BlockInput());
    Type("R");  // dropped while clearing
    EXPECT_EQ(Shown(), "RAIDO");
    const int step = static_cast<int>(stagger * 60);
    // The compare came with the last key. One frame followed it, one more followed the dropped
    // "R", and these 7 make 9, when field 4 empties. Field i empties at (5 - i) * 9 frames: field
    // 3 at 18, field 1 at 36, field 0 at 45.
    Frames(step - 2);  // `step` frames since the compare
    EXPECT_EQ(Shown(), "RAID_");
    Frames(step);
    EXPECT_EQ(Shown(), "RAI__");
    Frames(2 * step);
    EXPECT_EQ(Shown(), "R____");
    EXPECT_TRUE(keyboard->BlockInput());
    Frames(step);
    EXPECT_EQ(Shown(), "_____");
    // Input opens again together with the clearing of field 0, not before, and the cursor is back
    // at the start.
    EXPECT_FALSE(keyboard->BlockInput());
    EXPECT_EQ(keyboard->ActiveInputPanelId(), 0);
    // The fade still running on the last field when it emptied did not repaint it.
    Frames(30);
    const Color c = Field(4).textField.get()->color;
    EXPECT_FLOAT_EQ(c.r, Field(4).startColor.r);
    EXPECT_FLOAT_EQ(c.g, Field(4).startColor.g);
    Type("RADIO");
    EXPECT_EQ(correct, 1);
}

TEST_F(KeyboardLevel, LeavingDuringTheFadeEndsTheFades) {
    const int before = TweenManager::Get().activeCount();
    Type("RAIDO");
    // One fade for each of the five fields, on top of whatever was already running.
    ASSERT_EQ(TweenManager::Get().activeCount(), before + 5);
    // The fades must end with their fields, or they would go on writing to the colours of
    // destroyed objects. The count is read one frame after the destroy.
    Object::Destroy(GameObject::Find("KeyboardCanvas"));
    Frames(1);
    EXPECT_EQ(TweenManager::Get().activeCount(), before);
}

TEST_F(KeyboardLevel, AWordOfPolishLettersHasAFieldPerLetterAndIgnoresCase) {
    keyboard->targetCode = "żółw";
    // Builds the fields anew from targetCode, so it must come after the code is set and before the
    // cursor is placed. The word takes 7 bytes but gets 4 fields.
    keyboard->InitializeTargetCodeCharacters();
    keyboard->SetActiveInputPanelId(0);
    ASSERT_EQ(keyboard->keyboardInputPanelCharacters.size(), 4u);
    for (const char* c : {"Ż", "Ó", "Ł", "W"}) keyboard->InputNewCharacter(c);
    EXPECT_EQ(Shown(), "ŻÓŁW");
    EXPECT_EQ(correct, 1);
    EXPECT_EQ(wrong, 0);
}

TEST_F(KeyboardLevel, DeleteStepsBackAndTheCursorKeepsOneBlink) {
    Type("RA");
    EXPECT_EQ(keyboard->ActiveInputPanelId(), 2);
    // The handle is kept to tell the same blink from a new one, which a plain check for a running
    // blink could not.
    const RoutineHandle blink = Field(2).activeFieldRoutine;
    ASSERT_TRUE(blink);
    EXPECT_FALSE(Field(0).activeFieldRoutine);
    // Landing on the cursor's field again starts no second blink.
    keyboard->SetActiveInputPanelId(2);
    EXPECT_EQ(Field(2).activeFieldRoutine, blink);
    Backspace();
    EXPECT_EQ(Shown(), "R____");
    EXPECT_EQ(keyboard->ActiveInputPanelId(), 1);
    EXPECT_FALSE(Field(2).activeFieldRoutine);
    // The blink works on alpha, so a field the cursor leaves must end fully opaque, wherever in
    // the blink it was stopped.
    EXPECT_FLOAT_EQ(Field(2).textField.get()->color.a, 1);
    Backspace();
    Backspace();  // at field 0: nothing more
    EXPECT_EQ(Shown(), "_____");
    EXPECT_EQ(keyboard->ActiveInputPanelId(), 0);
}

TEST_F(KeyboardLevel, TheHideKeySlidesTheKeyboardOutAndTheFieldsBringItBack) {
    RectTransform* panel = keyboard->keyboardRectAnim.get()->target.get();
    ButtonAt("KeyboardCanvas/SafeArea/Keyboard/Hide")->Press();
    Frames(30);
    // Far below its shown place at y = 10, where the press on the fields returns it.
    EXPECT_LT(panel->anchoredPosition.y, -500);
    ButtonAt("KeyboardCanvas/SafeArea/Fields")->Press();
    Frames(30);
    EXPECT_FLOAT_EQ(panel->anchoredPosition.y, 10);
}

TEST_F(KeyboardLevel, TheKeyboardStaysClearOfTheBanner) {
    // The bottom edge is raised by 375 to leave room for the banner, while the top edge stays
    // where it is.
    EXPECT_FLOAT_EQ(keyboard->adsRectTransform.get()->offsetMin().y, 375);
    EXPECT_FLOAT_EQ(keyboard->adsRectTransform.get()->offsetMax().y, 0);
}

class KeyboardLevelWithoutAds : public KeyboardLevel {
protected:
    // Replaces the base SetUp, so it calls Start itself. The player file has to be written before
    // the scene plays, since the layout is already settled when the test reads it.
    void SetUp() override {
        SetPlayerFile({"adsDisabled_IAP=true"});
        Start();
    }
};

TEST_F(KeyboardLevelWithoutAds, TheKeyboardTakesTheBannersPlace) {
    EXPECT_FLOAT_EQ(keyboard->adsRectTransform.get()->offsetMin().y, 0);
    EXPECT_FLOAT_EQ(keyboard->adsRectTransform.get()->offsetMax().y, 0);
}

class KeyboardLevelData : public ShippedGameTest {};

TEST_F(KeyboardLevelData, TheCheckRefusesAnEmptyWordAndALetterWithoutAKey) {
    auto errors = [](const std::function<void(KeyboardController&)>& change) {
        return ErrorMessages(ChecksOfChangedLevel("Lvl37", [&](Scene& s) {
            change(*s.FindByPath("KeyboardCanvas")->GetComponent<KeyboardController>());
        }));
    };
    // The unchanged level gives no error, so whatever the next two report comes from their change.
    EXPECT_EQ(errors([](KeyboardController&) {}), "");
    EXPECT_NE(errors([](KeyboardController& k) { k.targetCode = ""; }).find("is empty"),
              std::string::npos);
    // The key for O does not serve for Ó. The message names the letter in lower case although the
    // code has a capital.
    const std::string noKey = errors([](KeyboardController& k) { k.targetCode = "RADIÓ"; });
    EXPECT_NE(noKey.find("no key enters 'ó'"), std::string::npos) << noKey;
}

}  // namespace
}  // namespace pw
