// The shipped keypad level: the note on the wall spells the code, keys fill the fields, and
// a wrong code fades and empties the fields right to left before input opens again.
#include <string>

#include "platform/scene/scene.h"
#include "platform/scene/scene_checks.h"
#include "platform/scene/scene_loader.h"

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/graphic.h"
#include "riddles/keypads/input_panel_character_controller.h"
#include "riddles/keypads/input_panel_controller.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

class KeypadLevel : public ShippedGameTest {
protected:
    void SetUp() override {
        PlayScene("Lvl30", 10);
        panel = engine.FindObjectOfType<InputPanelController>();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->inputPanelCharacters.size(), 4u);
        panel->OnCorrectScreenCode.AddListener(
            [this](const std::string& t) { correct.push_back(t); });
        panel->OnWrongScreenCode.AddListener([this] { ++wrong; });
    }
    InputPanelCharacterController& Field(int i) { return *panel->inputPanelCharacters[i].get(); }
    std::string Shown() {
        std::string s;
        for (int i = 0; i < 4; ++i) s += Field(i).GetText();
        return s;
    }
    void Type(const std::string& keys) {
        for (char k : keys) {
            panel->InputNewCharacter(std::string(1, k));
            Frames(1);
        }
    }
    InputPanelController* panel = nullptr;
    std::vector<std::string> correct;
    int wrong = 0;
};

TEST_F(KeypadLevel, TheNoteSpellsTheCodeAndTheFieldsAreMadeInOrder) {
    GameObject* note = GameObject::Find("Note");
    ASSERT_NE(note, nullptr);
    Transform* digits = note->transform()->Find("Digits");
    ASSERT_NE(digits, nullptr);
    const Text* clue = digits->gameObject()->GetComponent<Text>();
    ASSERT_NE(clue, nullptr);
    std::string spelled;
    for (char c : clue->text)
        if (c != ' ') spelled += c;
    EXPECT_EQ(spelled, panel->targetCode);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Field(i).gameObject()->name, std::to_string(i));
        EXPECT_EQ(Field(i).GetText(), "_");
    }
    // The cursor's field blinks, and landing on it again keeps that one blink.
    const RoutineHandle blink = Field(0).activeFieldRoutine;
    EXPECT_TRUE(blink);
    panel->SetActiveInputPanelId(0);
    EXPECT_EQ(Field(0).activeFieldRoutine, blink);
}

TEST_F(KeypadLevel, RightCodeRaisesOnceWithTheTextAndBlocksInput) {
    Type("2704");
    ASSERT_EQ(correct, std::vector<std::string>{"2704"});
    EXPECT_EQ(wrong, 0);
    Type("1");
    EXPECT_EQ(Shown(), "2704");
    // Delete still works on a blocked, solved panel: the last field empties.
    panel->RemoveLastCharacter();
    EXPECT_EQ(Shown(), "270_");
    EXPECT_EQ(panel->ActiveInputPanelId(), 3);
    EXPECT_EQ(correct.size(), 1u);
}

TEST_F(KeypadLevel, WrongCodeClearsRightToLeftOneStaggerApartThenReopens) {
    const InputPanelCharacterController& last = Field(3);
    const float stagger = last.dissapearDelay;  // 0.15 s: 9 frames at 60 a second
    ASSERT_LT(stagger, last.toWrongColorDuration) << "the fade outlasts the first clear";
    Type("2740");
    EXPECT_EQ(wrong, 1);
    EXPECT_TRUE(panel->BlockInput());
    Type("9");  // dropped while clearing
    EXPECT_EQ(Shown(), "2740");
    const int step = static_cast<int>(stagger * 60);
    Frames(step - 1);  // 10 frames since the compare
    EXPECT_EQ(Shown(), "274_");
    Frames(step);
    EXPECT_EQ(Shown(), "27__");
    EXPECT_TRUE(panel->BlockInput());
    Frames(2 * step);
    EXPECT_EQ(Shown(), "____");
    EXPECT_FALSE(panel->BlockInput());
    EXPECT_EQ(panel->ActiveInputPanelId(), 0);
    // The fade that was still running on the last field did not repaint it.
    Frames(30);
    const Color c = last.textField.get()->color;
    EXPECT_FLOAT_EQ(c.r, last.startColor.r);
    EXPECT_FLOAT_EQ(c.g, last.startColor.g);
    Type("2704");
    EXPECT_EQ(correct.size(), 1u);
}

class KeypadLevelData : public ShippedGameTest {};

TEST_F(KeypadLevelData, TheCheckPassesTheShippedPanelAndRefusesAnEmptyCode) {
    auto errors = [](bool emptyCode) {
        SceneLoadResult r = SceneLoader::FromBuild("Lvl30", 0);
        EXPECT_TRUE(r.scene && r.errors.empty());
        if (emptyCode)
            r.scene->FindByPath("Keypad")->GetComponent<InputPanelController>()->targetCode = "";
        std::string s;
        const CheckReport report = RunComponentChecks(*r.scene);
        for (auto& e : report.errors()) s += e.message + "; ";
        return s;
    };
    EXPECT_EQ(errors(false), "");
    EXPECT_NE(errors(true).find("is empty"), std::string::npos) << errors(true);
}

}  // namespace
}  // namespace pw
