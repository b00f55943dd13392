// Values a player file may hold but the game cannot play with: the shipped game starts
// from such a file and plays on with usable values, warning once per value.
#include <climits>

#include "core/save/player_data_limits.h"
#include "core/save/player_file.h"
#include "levels/level_manager.h"
#include "support/shipped_game.h"
#include "ui/game_overlay_controller.h"
#include "ui/money_button_controller.h"
#include "ui/money_manager.h"
#include "ui/ui_hints_controller.h"

namespace pw {
namespace {

// Each test writes a record to disk first and then lets the game load it, so the values pass
// through the same checks as a player's own file.
class PlayerFileValues : public ShippedGameTest {
protected:
    void WriteRecord(const PlayerData& d) {
        // A failed assertion leaves only this helper, not the calling test, which would go on
        // without the new file.
        ASSERT_TRUE(PlayerFile((dataDir() / "userPreferences.dat").string()).Save(d).ok);
    }
};

// Money is held within 0 and kMaxMoney, so INT_MAX becomes kMaxMoney. A hint outside 0..3 counts
// as 0 on either side: 4 becomes 0, not 3. One warning is expected for each value changed, so the
// row -3, -1, -5 gives three.
TEST_F(PlayerFileValues, UnusableValuesCountAsTheNearestUsableOne) {
    struct Case {
        int completed, money, hint;
        int playedCompleted, playedMoney, playedHint;
        int warnings;
    } cases[] = {
        {2, 50, 1, 2, 50, 1, 0},
        {-3, -1, -5, 0, 0, 0, 3},
        {1, INT_MIN, 4, 1, 0, 0, 2},
        {0, INT_MAX, INT_MAX, 0, kMaxMoney, 0, 2},
        {0, kMaxMoney, 3, 0, kMaxMoney, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.completed) + " " + std::to_string(c.money) + " " +
                     std::to_string(c.hint));
        PlayerData d;
        d.completedLevels = c.completed;
        d.money = c.money;
        d.currentHint = c.hint;
        WriteRecord(d);
        // Drops what earlier rows logged, so the count below belongs to this row.
        log.clear();
        UserPreferences::instance()->Load();
        EXPECT_EQ(record().completedLevels, c.playedCompleted);
        EXPECT_EQ(record().money, c.playedMoney);
        EXPECT_EQ(record().currentHint, c.playedHint);
        EXPECT_EQ(static_cast<int>(log.texts(LogLevel::Warning).size()), c.warnings);
    }
}

TEST_F(PlayerFileValues, NegativeBoughtHintsBuyTheFirstHint) {
    PlayerData d;
    d.currentHint = -5;
    WriteRecord(d);
    PlayScene(build()[1]);
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "Player file: currentHint -5 is outside 0..3; counted as 0"));
    auto* hints = engine.FindObjectOfType<UIHintsController>(true);
    ASSERT_NE(hints, nullptr);
    hints->OnHintButton();
    // The purchase starts from the corrected 0, not from -5, so one press gives 1 and moves the
    // active button from the first hint to the second.
    EXPECT_EQ(record().currentHint, 1);
    EXPECT_FALSE(hints->hintElements[0].hintButton.get()->interactable);
    EXPECT_TRUE(hints->hintElements[1].hintButton.get()->interactable);
}

TEST_F(PlayerFileValues, RewardAtTheLargestBalanceSaturates) {
    PlayerData d;
    // Ten below the limit, so a reward of 30 would overshoot by 20 and has to stop at kMaxMoney.
    d.money = kMaxMoney - 10;
    WriteRecord(d);
    PlayScene(build()[1]);
    MoneyManager::instance()->AddMoney(30, false);
    EXPECT_EQ(record().money, kMaxMoney);
    Frames(240);  // the counter counts up to the balance, never past it
    EXPECT_EQ(MoneyManager::instance()->moneyButtonController.get()->shownText(),
              std::to_string(kMaxMoney));
    ASSERT_TRUE(MoneyManager::instance()->SubtractMoney(kMaxMoney, true));
    EXPECT_EQ(record().money, 0);
    // Loading again shows that the empty balance was saved and not just changed in memory.
    UserPreferences::instance()->Load();
    EXPECT_EQ(record().money, 0);
}

TEST_F(PlayerFileValues, LargestCompletedCountNeitherWrapsNorBreaksTheOverlay) {
    PlayerData d;
    d.completedLevels = INT_MAX;
    WriteRecord(d);
    PlayFromStart(3.0f);
    EXPECT_EQ(activeScene(), build().back());
    auto* overlay = engine.FindObjectOfType<GameOverlayController>(true);
    ASSERT_NE(overlay, nullptr);
    // The overlay shows a number one above the completed count. INT_MAX + 1 is 2147483648, which
    // does not fit in an int and would come out negative if added as one.
    EXPECT_NE(overlay->levelText.get()->text.find("2147483648"), std::string::npos);
    LevelManager::instance()->OnLevelCompleted();
    // One more completed level leaves the count at its maximum instead of wrapping to a negative
    // number.
    EXPECT_EQ(record().completedLevels, INT_MAX);
}

}  // namespace
}  // namespace pw
