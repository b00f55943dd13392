// The shipped text field level: the objects of each colour, counted in the colour key's
// order, spell the code; it is typed into the field and checked by the check button.
#include <functional>
#include <string>

#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphic.h"
#include "platform/ui/on_screen_keyboard.h"
#include "platform/ui/widgets.h"
#include "riddles/keypads/code_to_solve_controller.h"
#include "support/scene_edit.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

// Plays the level where typing and checking are separate steps: the on-screen keyboard hands its
// text to the InputField on submit, and only the check button makes CodeToSolveController compare
// it with correctCode. The fixture counts OnCorrectCode in correct, the only sign of success the
// tests read. One test skips the keyboard and sets the field directly to try other alphabets, and
// the data fixture runs the level's checks on changed components.
class TextFieldLevel : public ShippedGameTest {
protected:
    void SetUp() override {
        PlayScene("Lvl39", 10);
        code = engine.FindObjectOfType<CodeToSolveController>();
        ASSERT_NE(code, nullptr);
        code->OnCorrectCode.AddListener([this] { ++correct; });
    }
    void TypeAndCheck(const std::string& typed) {
        ObjectAt("CodeCanvas/Input")->GetComponent<InputField>()->ActivateInputField();
        Frames(1);
        // The field opens the keyboard on its text: replace it, as a player would.
        OnScreenKeyboard::Get().SetText(typed);
        OnScreenKeyboard::Get().Submit();
        // Lets the submitted text reach the field before the check button reads it.
        Frames(2);
        ButtonAt("CodeCanvas/Check")->Press();
        Frames(1);
    }
    CodeToSolveController* code = nullptr;
    int correct = 0;
};

TEST_F(TextFieldLevel, TheCountsOfEachColourInTheKeysOrderSpellTheCode) {
    // The key's swatches, left to right, and the colour of every object on the board.
    std::string spelled;
    // Ends at the first missing key number; each swatch adds its count to the code.
    for (int k = 1; GameObject* swatch = ObjectAt("CodeCanvas/ColourKey/Key" + std::to_string(k));
         ++k) {
        const Color want = swatch->GetComponent<Image>()->color;
        int count = 0;
        for (const auto& o : engine.activeScene()->roots()) {
            auto* r = o->GetComponent<MeshRenderer>();
            // Only root objects are counted, so an object placed under a parent would be missed.
            // The board has a renderer too but is not one of the objects to count.
            if (!r || o->name == "Board" || !r->sharedMaterial()) continue;
            const Color c = r->sharedMaterial()->color();
            // An exact compare of floats: the material must hold the very same colour values as
            // the swatch.
            if (c.r == want.r && c.g == want.g && c.b == want.b) ++count;
        }
        spelled += std::to_string(count);
    }
    EXPECT_EQ(spelled, code->correctCode);
}

TEST_F(TextFieldLevel, TheCodeSolvesOnlyWhenChecked) {
    ObjectAt("CodeCanvas/Input")->GetComponent<InputField>()->ActivateInputField();
    Frames(1);
    OnScreenKeyboard::Get().Type("352");
    OnScreenKeyboard::Get().Submit();
    Frames(5);
    EXPECT_EQ(TextAt("CodeCanvas/Input/Text"), "352");
    // Submitting alone must not check, even with the right code in the field.
    EXPECT_EQ(correct, 0);
    ButtonAt("CodeCanvas/Check")->Press();
    // No frame is run in between: the compare happens within the press.
    EXPECT_EQ(correct, 1);
}

TEST_F(TextFieldLevel, AWrongCodeDoesNothingAndAnotherTryWorks) {
    // The right digits in another order.
    TypeAndCheck("253");
    EXPECT_EQ(correct, 0);
    TypeAndCheck("352");
    EXPECT_EQ(correct, 1);
}

TEST_F(TextFieldLevel, CaseIsIgnoredInEveryLanguageAndTheCodeIsKeptLowered) {
    InputField* field = code->inputField.get();
    // The cases need letters and words longer than the code, so the field's content type and
    // length limit are opened up first.
    field->contentType = InputContentType::Standard;
    field->characterLimit = 0;
    struct Case {
        const char* correctCode;
        const char* typed;
        bool match;
    };
    const Case cases[] = {
        {"Żółw", "ŻÓŁW", true}, {"STRAßE", "straße", true}, {"Кот", "кОТ", true},
        {"kot", "kod", false},  {"kot", "kot ", false},  // no trimming here
    };
    for (const Case& c : cases) {
        // Reset for each case, because the controller keeps raising the event on every match and
        // does not stop after the first.
        correct = 0;
        code->correctCode = c.correctCode;
        field->SetText(c.typed);
        code->CheckIfCodeIsCorrect();
        EXPECT_EQ(correct, c.match ? 1 : 0) << c.correctCode << " vs " << c.typed;
    }
    EXPECT_EQ(code->correctCode, "kot");
    code->correctCode = "Żółw";
    code->CheckIfCodeIsCorrect();
    // The field still holds "kot ", which does not match, so the code is lowered by the check
    // itself and not only on success.
    EXPECT_EQ(code->correctCode, "żółw");
}

class TextFieldLevelData : public ShippedGameTest {};

TEST_F(TextFieldLevelData, TheCheckRefusesAnEmptyCodeAndAMissingField) {
    auto errors = [](const std::function<void(CodeToSolveController&)>& change) {
        return ErrorMessages(ChecksOfChangedLevel("Lvl39", [&](Scene& s) {
            change(*s.FindByPath("CodeCanvas")->GetComponent<CodeToSolveController>());
        }));
    };
    // No error without a change, so the errors below come from the change alone.
    EXPECT_EQ(errors([](CodeToSolveController&) {}), "");
    EXPECT_NE(errors([](CodeToSolveController& c) { c.correctCode = ""; }).find("is empty"),
              std::string::npos);
    EXPECT_NE(errors([](CodeToSolveController& c) { c.inputField = nullptr; }).find("inputField"),
              std::string::npos);
}

}  // namespace
}  // namespace pw
