// The shipped device keyboard level: the balls from biggest to smallest spell the code, a
// tap on the code box opens the number keyboard, and a confirmed text is checked once.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/on_screen_keyboard.h"
#include "riddles/keypads/guess_character.h"
#include "support/scene_edit.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

// Drives the level along the player's own path: SetUp plays the scene, keeps its GuessCharacter
// and counts OnSolvedEvent in solved. Answer presses the box, types into the one shared
// OnScreenKeyboard and submits, and the tests then run frames before they read solved or the log.
// The data fixture at the end changes the expected answer in the scene instead and reads the
// messages of the level's checks.
class DeviceKeyboardLevel : public ShippedGameTest {
protected:
    void SetUp() override {
        PlayScene("Lvl38", 10);
        guess = engine.FindObjectOfType<GuessCharacter>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use guess
        // without a null check.
        ASSERT_NE(guess, nullptr);
        guess->OnSolvedEvent.AddListener([this] { ++solved; });
    }
    // Taps the code box, types and confirms.
    void Answer(const std::string& typed) {
        ButtonAt("CodeCanvas/CodeBox")->Press();
        Frames(1);
        OnScreenKeyboard& kb = OnScreenKeyboard::Get();
        ASSERT_TRUE(kb.active());
        kb.Type(typed);
        Frames(1);
        // No frame runs after the submit: the caller must run some before it looks for the result.
        kb.Submit();
    }
    GuessCharacter* guess = nullptr;
    int solved = 0;
};

TEST_F(DeviceKeyboardLevel, TheBallsFromBiggestToSmallestSpellTheCode) {
    struct Ball {
        float size;
        std::string digit;
    };
    std::vector<Ball> balls;
    // Counting stops at the first number with no ball, so a gap in the names shows up as a wrong
    // total below.
    for (int n = 1; GameObject* b = GameObject::Find("Ball" + std::to_string(n)); ++n)
        balls.push_back(
            {b->transform()->localScale().x, TextAt("Ball" + std::to_string(n) + "/Digit")});
    ASSERT_EQ(balls.size(), 4u);
    std::sort(balls.begin(), balls.end(),
              [](const Ball& a, const Ball& b) { return a.size > b.size; });
    std::string spelled;
    for (size_t i = 0; i < balls.size(); ++i) {
        if (i > 0) {
            // Sizes must differ strictly: with two equal ones the sort could put either first, and
            // the code would have two readings.
            EXPECT_GT(balls[i - 1].size, balls[i].size) << "two balls of one size";
        }
        spelled += balls[i].digit;
    }
    EXPECT_EQ(spelled, guess->correctCharacter);
}

TEST_F(DeviceKeyboardLevel, TheBoxOpensTheNumberKeyboardAndTheCodeSolvesOnce) {
    EXPECT_FALSE(OnScreenKeyboard::Get().active());
    ButtonAt("CodeCanvas/CodeBox")->Press();
    Frames(1);
    const OnScreenKeyboard& kb = OnScreenKeyboard::Get();
    ASSERT_TRUE(kb.active());
    EXPECT_EQ(kb.type(), KeyboardType::NumberPad);
    EXPECT_EQ(kb.placeholder(), "????");
    EXPECT_EQ(kb.text(), "");
    // The spaces must be trimmed for this to solve the level.
    OnScreenKeyboard::Get().Type(" " + guess->correctCharacter + " ");
    Frames(5);
    EXPECT_EQ(solved, 0) << "checked before the player confirmed";
    OnScreenKeyboard::Get().Submit();
    Frames(5);
    EXPECT_EQ(solved, 1);
    EXPECT_TRUE(guess->solved);
    // Solved: nothing is checked any more, whatever comes.
    Answer(guess->correctCharacter);
    Frames(5);
    // Called directly, past the keyboard, to show that the solved state itself stops the check.
    guess->CheckIfCorrect(guess->correctCharacter);
    EXPECT_EQ(solved, 1);
}

TEST_F(DeviceKeyboardLevel, AConfirmedTextIsCheckedOnceNotEveryFrame) {
    Answer("3856");
    Frames(30);
    EXPECT_EQ(solved, 0);
    // Thirty frames pass with the confirmed text still there, yet it is logged once.
    EXPECT_EQ(log.count("Check:3856"), 1);
    // Another try is a new text: checked again, once.
    Answer("3856");
    Frames(30);
    EXPECT_EQ(log.count("Check:3856"), 2);
    Answer(guess->correctCharacter);
    Frames(2);
    EXPECT_EQ(solved, 1);
}

class DeviceKeyboardLevelData : public ShippedGameTest {};

TEST_F(DeviceKeyboardLevelData, AnExpectedAnswerTypedTextCouldNeverBeIsACheckError) {
    auto errors = [](const std::string& expected) {
        return ErrorMessages(ChecksOfChangedLevel("Lvl38", [&](Scene& s) {
            s.FindByPath("CodeCanvas")->GetComponent<GuessCharacter>()->correctCharacter = expected;
        }));
    };
    EXPECT_EQ(errors("5863"), "");
    EXPECT_EQ(errors("cat"), "");
    EXPECT_NE(errors("").find("correctCharacter"), std::string::npos);
    // The message offers the lower-case form, the only one typed text can equal.
    EXPECT_NE(errors("Cat").find("\"cat\""), std::string::npos) << errors("Cat");
}

}  // namespace
}  // namespace pw
