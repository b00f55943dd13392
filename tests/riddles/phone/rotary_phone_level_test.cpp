// The shipped rotary phone level: every arc of the solve replay ends at its hole's stop and
// dials, the wrong number locks the dial and clears the display, and the release rules.
#include "input/drag_rotate_base.h"
#include "input/drag_rotate_limit.h"
#include "platform/input/replay_player.h"
#include "platform/input/selectable.h"
#include "platform/scene/transform.h"
#include "riddles/phone/pick_phone_number_rotary_dial_riddle.h"
#include "riddles/phone/picked_item_display.h"
#include "riddles/phone/rotary_dial_phone_single_number.h"
#include "support/scene_edit.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

class RotaryPhoneLevel : public ShippedGameTest {
protected:
    void Load() {
        PlayScene("Lvl40", 5);
        phone = engine.FindObjectOfType<PickPhoneNumberRotaryDialRiddle>();
        ASSERT_NE(phone, nullptr);
        dial = ObjectAt("Phone/Dial");
        ASSERT_NE(dial, nullptr);
        phone->OnNumberPickedEvent.AddListener([this] { ++picked; });
        phone->OnNumberNotPickedEvent.AddListener([this] { ++notPicked; });
        phone->OnRiddleSolved.AddListener([this] { ++solved; });
        phone->OnWrongNumber.AddListener([this] { ++wrong; });
        phone->OnRotaryUnlocked.AddListener([this] { ++unlocked; });
    }
    // Plays a shipped replay into the loaded level; records the dial's angle at each release.
    void PlayReplay(const std::string& name) {
        ReplayPlayer player;
        ASSERT_TRUE(player.LoadFile(PW_SOURCE_DIR "/replays/" + name));
        auto* driver = dial->GetComponent<DragRotateBase>();
        driver->onRotationEndEvent.AddListener([this] {
            auto* limit = dial->GetComponent<DragRotateLimitRotaryDial>();
            releases.push_back(
                Mathf::DeltaAngle(dial->transform()->eulerAngles().z, limit->maxLimit.z));
        });
        player.Attach(engine);
        player.Run(1.0f / 60.0f, 5000);
        ASSERT_FALSE(player.failed());
    }
    // Holds `digit`'s hole as the driver would after it was grabbed, the dial at `angle`.
    void HoldHoleAt(int digit, float angle) {
        GameObject* hole = ObjectAt("Phone/Dial/Hole" + std::to_string(digit));
        ASSERT_NE(hole, nullptr);
        dial->GetComponent<DragRotateBase>()->Use.requiredSelectable =
            hole->GetComponent<Selectable>();
        hole->GetComponent<RotaryDialPhoneSingleNumber>()->UpdateRotateLimit();
        dial->transform()->SetLocalEulerAngles({0, 0, angle});
    }
    float StopOf(int digit) {
        return ObjectAt("Phone/Dial/Hole" + std::to_string(digit))
            ->GetComponent<RotaryDialPhoneSingleNumber>()
            ->maxLimit.z;
    }

    PickPhoneNumberRotaryDialRiddle* phone = nullptr;
    GameObject* dial = nullptr;
    std::vector<float> releases;
    int picked = 0, notPicked = 0, solved = 0, wrong = 0, unlocked = 0;
};

TEST_F(RotaryPhoneLevel, EachArcOfTheSolveReplayEndsAtItsStopAndDials) {
    Load();
    PlayReplay("Lvl40.solve.json");
    ASSERT_EQ(releases.size(), phone->targetNumber.size());
    for (float off : releases) EXPECT_LT(std::fabs(off), phone->precision);
    EXPECT_EQ(picked, static_cast<int>(phone->targetNumber.size()));
    EXPECT_EQ(notPicked, 0);
    EXPECT_EQ(phone->currentNumber, phone->targetNumber);
    EXPECT_EQ(solved, 1);
    // The dial springs back to rest after each digit.
    EXPECT_NEAR(Mathf::DeltaAngle(dial->transform()->eulerAngles().z, 0), 0, 0.01f);
}

TEST_F(RotaryPhoneLevel, AWrongNumberLocksTheDialThenClearsTheAttempt) {
    Load();
    PlayReplay("Lvl40.wrong.json");
    EXPECT_EQ(wrong, 1);
    EXPECT_EQ(solved, 0);
    EXPECT_EQ(unlocked, 1);
    EXPECT_TRUE(dial->GetComponent<DragRotateBase>()->rotationEnabled);
    // The scene resets the attempt when the dial unlocks.
    EXPECT_EQ(phone->currentNumber, "");
    EXPECT_TRUE(engine.FindObjectOfType<PickedNumberDisplayController>()->numbers.empty());
}

TEST_F(RotaryPhoneLevel, WrongNumberKeepsTheDialLockedForItsDelay) {
    Load();
    phone->SetCurrentNumber("52");
    EXPECT_EQ(wrong, 0);
    phone->SetCurrentNumber("523");
    EXPECT_EQ(wrong, 1);
    EXPECT_FALSE(dial->GetComponent<DragRotateBase>()->rotationEnabled);
    Frames(static_cast<int>(phone->unlockDelay * 60) - 3);
    EXPECT_EQ(unlocked, 0);
    Frames(6);
    EXPECT_EQ(unlocked, 1);
    // Past the target's length nothing is judged again.
    phone->SetCurrentNumber("5241");
    EXPECT_EQ(solved, 0);
    EXPECT_EQ(wrong, 1);
}

TEST_F(RotaryPhoneLevel, ReleaseShortOfNearOrAtTheStop) {
    Load();
    const float stop = StopOf(2);  // 70 degrees round
    HoldHoleAt(2, stop - 30);
    phone->CheckIfDigitPicked();
    EXPECT_EQ(notPicked, 1);
    EXPECT_EQ(phone->currentNumber, "");

    // Within the last tenth of the range: carried to the stop, nothing dialled yet; the end
    // of the carrying tween dials.
    HoldHoleAt(2, stop - 5);
    phone->CheckIfDigitPicked();
    EXPECT_EQ(picked, 0);
    EXPECT_EQ(notPicked, 1);
    Frames(20);
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(phone->currentNumber, "2");

    // No hole held: nothing is dialled.
    dial->GetComponent<DragRotateBase>()->Use.requiredSelectable = nullptr;
    phone->CheckIfDigitPicked();
    EXPECT_EQ(notPicked, 2);
}

TEST_F(RotaryPhoneLevel, TheDisplayShowsNoMoreDigitsThanItHasPlaces) {
    Load();
    auto* display = engine.FindObjectOfType<PickedNumberDisplayController>();
    for (int d : {1, 2, 3}) display->PlaceNewNumber(d);
    EXPECT_EQ(display->numbers.size(), 3u);
    display->PlaceNewNumber(4);
    EXPECT_EQ(display->numbers.size(), 3u);
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "Display: every one of its 3 places is taken; "
                             "nothing more is shown"));
}

}  // namespace
}  // namespace pw

namespace pw {
namespace {

// Broken copies of the shipped level: each is a data check error, not a riddle that cannot
// be solved or a release that always counts.
TEST(RotaryPhoneChecks, BrokenCopiesOfTheLevelAreRefused) {
    Resources::SetRoot(PW_SOURCE_DIR "/assets");
    Engine engine;
    EXPECT_TRUE(ComponentCheckErrors("Lvl40", EditedShippedScene("Lvl40", {})).empty());
    const std::string phone = "Phone: PickPhoneNumberRotaryDialRiddle: ";
    struct Case {
        SceneEdit edit;
        std::string error;
    };
    const Case cases[] = {
        {{"Phone", "PickPhoneNumberRotaryDialRiddle", "targetNumber", "\"\""},
         phone + "targetNumber is empty"},
        {{"Phone", "PickPhoneNumberRotaryDialRiddle", "targetNumber", "\"52a\""},
         phone + "targetNumber '52a' holds more than digits"},
        {{"Phone", "PickPhoneNumberRotaryDialRiddle", "targetNumber", "\"5247\""},
         phone + "the display has fewer places than the target number has digits"},
        {{"Phone", "PickPhoneNumberRotaryDialRiddle", "axesToCheck", "[0, 0, 0]"},
         phone + "axesToCheck flags no axis: every release would count as at the stop"},
        {{"Phone/Dial/Hole7", "RotaryDialPhoneSingleNumber", "digit", "12"},
         "Phone/Dial/Hole7: RotaryDialPhoneSingleNumber: digit 12 is not one of 0 to 9"},
    };
    for (const Case& c : cases) {
        auto errors = ComponentCheckErrors("Lvl40", EditedShippedScene("Lvl40", {c.edit}));
        EXPECT_NE(std::find(errors.begin(), errors.end(), c.error), errors.end())
            << c.error << "\n got " << testing::PrintToString(errors);
    }
}

}  // namespace
}  // namespace pw
