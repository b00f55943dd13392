/*
 * Plays the end of a level and what follows it: reward, advert, hints, skip and the load of the
 * next level. Each test starts the level with a simulated ad network, completes it or presses real
 * buttons, lets frames pass and then checks the saved record, the active scene and the log. The ad
 * settings, the player record and the ad events are shared by the whole program, so the fixture
 * sets them up before a scene loads. The ad script in particular is chosen before the level starts
 * and changed later through the running network. The sums start from a record of 100 coins.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "ads/ads_controller.h"
#include "core/save/user_preferences.h"
#include "levels/level_flow_links.h"
#include "levels/level_manager.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene_manager.h"
#include "platform/sdk/ad_network.h"
#include "platform/sdk/analytics_clients.h"
#include "support/engine_fixture.h"
#include "timers/persistent_timer.h"
#include "ui/game_overlay_controller.h"
#include "ui/ui_coins_panel_controller.h"
#include "ui/ui_hints_controller.h"
#include "ui/ui_win_panel_controller.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

// The first level of the shipped build with its overlay, ads loaded.
class LevelLoopTest : public EngineTest {
protected:
    LevelLoopTest() {
        Resources::SetRoot(PW_SOURCE_DIR "/assets");
        AdsController::SetSettings({AdsMode::Simulated, true});
        // Puts the default script back, so one set by an earlier test does not carry over.
        SimulatedAdNetwork::SetDefaultScript({});
    }
    // The level loop on its own: ads start with the facade, no consent check runs.
    ~LevelLoopTest() override { LevelFlowLinks::consent = consent_; }
    // This initialiser runs before the constructor body: it keeps the consent hook and leaves null
    // in its place. The destructor puts the hook back for other tests.
    std::function<IConsentCheck*()> consent_ = std::exchange(LevelFlowLinks::consent, nullptr);

    // A failed assertion here leaves only this helper, and the calling test goes on.
    void StartLevel(bool withAdsTimer = false) {
        ASSERT_TRUE(engine.sceneManager().LoadBuildList());
        // The timer has to exist before the scene loads. Only the tests that want an interstitial
        // at the level end ask for it.
        if (withAdsTimer) PersistentTimer::instance();
        engine.sceneManager().LoadScene(1);
        Frames(70);  // ads loaded
    }
    PlayerData& record() { return UserPreferences::instance()->playerData; }
    // The part before the first slash names a root object and the rest is a path below it. The
    // result is null if a part or the button is missing, so a test that presses it at once relies
    // on the path being there.
    Button* ButtonAt(const std::string& path) {
        const size_t slash = path.find('/');
        GameObject* root = GameObject::Find(path.substr(0, slash));
        if (!root) return nullptr;
        Transform* t = root->transform()->Find(path.substr(slash + 1));
        return t ? t->gameObject()->GetComponent<Button>() : nullptr;
    }
    void Complete() { LevelManager::instance()->OnLevelCompleted(); }
    UIWinPanelController* panel() { return engine.FindObjectOfType<UIWinPanelController>(true); }
    std::string activeScene() { return engine.sceneManager().GetActiveScene().name; }
};

TEST_F(LevelLoopTest, CompletionCountsSavesAndBringsUpThePanel) {
    StartLevel();
    record().currentHint = 2;
    Complete();
    EXPECT_TRUE(log.contains("Levels completed: 1"));
    EXPECT_EQ(record().completedLevels, 1);
    EXPECT_EQ(record().currentHint, 0);
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(UIWinPanelController::panelOpened());
    EXPECT_EQ(panel()->normalRewardText.get()->text, "30");
    EXPECT_EQ(panel()->adRewardText.get()->text, "150");
    EXPECT_TRUE(panel()->adButton.get()->interactable);
    EXPECT_FALSE(SimulatedAdNetwork::Get().bannerVisible());
    // Reading the file again replaces the record in memory, so the next check is of what was
    // saved.
    UserPreferences::instance()->Load();
    EXPECT_EQ(record().completedLevels, 1);
}

TEST_F(LevelLoopTest, NextPressedTwicePaysOnceAndLoadsOnce) {
    StartLevel();
    Complete();
    Frames(1);
    Button* next = ButtonAt("UI_WinPanel/Panel/NormalButton");
    ASSERT_NE(next, nullptr);
    next->Press();
    next->Press();
    Frames(120);
    // The first press pays 30 on top of 100; a second payment would show as 160. The load is still
    // waiting after these two seconds and comes within the next 40 frames.
    EXPECT_EQ(record().money, 130);
    EXPECT_EQ(activeScene(), "Lvl3");
    Frames(40);
    EXPECT_EQ(activeScene(), "Lvl4");
    EXPECT_FALSE(UIWinPanelController::panelOpened());
    EXPECT_EQ(record().money, 130);
}

TEST_F(LevelLoopTest, DueInterstitialBlocksThePanelUntilItCloses) {
    StartLevel(/*withAdsTimer=*/true);
    Complete();
    Frames(1);
    // The flag is set though nobody has pressed: the panel uses it to refuse presses while the
    // advert is over it.
    ASSERT_TRUE(panel()->nextButtonPressed);
    ASSERT_TRUE(PersistentTimer::instance()->GetTimerForTask("AdsTimer")->timerIsRunning);
    EXPECT_FALSE(LevelManager::instance()->showAdOnLevelEnd);
    ButtonAt("UI_WinPanel/Panel/NormalButton")->Press();
    Frames(60 * 5);
    // The earlier press is dropped, not kept for later, so the coins come only with the new press
    // below.
    EXPECT_EQ(record().money, 100);  // the press came while the ad covered the panel
    EXPECT_FALSE(panel()->nextButtonPressed);
    ButtonAt("UI_WinPanel/Panel/NormalButton")->Press();
    EXPECT_EQ(record().money, 130);
}

TEST_F(LevelLoopTest, InterstitialThatNeverClosesDoesNotLeaveThePanelStuck) {
    SimulatedAdNetwork::SetDefaultScript({.interstitialCloses = false});
    StartLevel(true);
    Complete();
    Frames(60 * 10);
    // After 10 seconds the panel still waits for the advert. By 35 seconds it has given up waiting
    // and takes presses again.
    EXPECT_TRUE(panel()->nextButtonPressed);
    Frames(60 * 25);
    EXPECT_FALSE(panel()->nextButtonPressed);
    ButtonAt("UI_WinPanel/Panel/NormalButton")->Press();
    EXPECT_EQ(record().money, 130);
}

TEST_F(LevelLoopTest, VideoOnThePanelPaysOneHundredFiftyOnly) {
    StartLevel();
    Complete();
    Frames(1);
    ButtonAt("UI_WinPanel/Panel/AdButton")->Press();
    Frames(60 * 3 + 10);
    // The video reward replaces the normal one: 100 and 150 make 250, where paying both would give
    // 280.
    EXPECT_EQ(record().money, 250);
    EXPECT_TRUE(log.contains("Closed"));
    Frames(60 * 3);
    EXPECT_EQ(activeScene(), "Lvl4");
    EXPECT_EQ(record().money, 250);
}

TEST_F(LevelLoopTest, VideoClosedEarlyThenWatchedPaysOnce) {
    SimulatedAdNetwork::SetDefaultScript({.watchToEnd = false});
    StartLevel();
    Complete();
    Frames(1);
    ButtonAt("UI_WinPanel/Panel/AdButton")->Press();
    Frames(60 * 3);  // closed early, a new one loaded
    EXPECT_EQ(record().money, 100);
    // An advert closed early frees the panel again, so the player can still choose either button.
    EXPECT_FALSE(panel()->nextButtonPressed);
    SimulatedAdNetwork::Get().script().watchToEnd = true;
    ButtonAt("UI_WinPanel/Panel/AdButton")->Press();
    Frames(60 * 5);
    // Had the first, unfinished video left a second listener behind, this one would pay twice and
    // give 400.
    EXPECT_EQ(record().money, 250);
}

TEST_F(LevelLoopTest, CoinsPanelVideoPaysOnlyTheCoinsPanel) {
    StartLevel();
    Complete();
    Frames(1);
    // Now two screens that offer a video are open at once, and both hear the same game-wide reward
    // event. Only the one that asked for the video may act on it.
    UICoinsPanelController::OpenCoinsPanel();
    Frames(30);
    ButtonAt("UI_CoinsPanel/Panel/WatchButton")->Press();
    Frames(60 * 4);
    EXPECT_EQ(record().money, 200);  // 100 for the video, nothing for the level
    EXPECT_FALSE(panel()->choiceMade());
    EXPECT_EQ(activeScene(), "Lvl3");
    ButtonAt("UI_WinPanel/Panel/NormalButton")->Press();
    // The level reward is still there to take: 200 and 30 make 230.
    EXPECT_EQ(record().money, 230);
}

TEST_F(LevelLoopTest, CoinsPanelVideoDoesNotSkipAndSkipPaysNoCoins) {
    // The skip video is closed early on purpose, so that the skip is still waiting when another
    // screen's video is watched to the end.
    SimulatedAdNetwork::SetDefaultScript({.watchToEnd = false});
    StartLevel();
    ButtonAt("UI_GameOverlay/Content/SkipButton")->Press();  // closed early: no skip
    Frames(60 * 3);
    EXPECT_EQ(activeScene(), "Lvl3");
    SimulatedAdNetwork::Get().script().watchToEnd = true;
    UICoinsPanelController::OpenCoinsPanel();
    Frames(30);
    ButtonAt("UI_CoinsPanel/Panel/WatchButton")->Press();
    Frames(60 * 5);
    EXPECT_EQ(record().money, 200);
    EXPECT_EQ(activeScene(), "Lvl3");  // the skip still listening was not paid
    ButtonAt("UI_GameOverlay/Content/SkipButton")->Press();
    Frames(60 * 4);
    EXPECT_EQ(activeScene(), "Lvl4");
    EXPECT_EQ(record().money, 200);
    // A skip counts the level as completed in the record but does not go through the normal
    // completion, so the log line below is absent and no coins are paid.
    EXPECT_EQ(record().completedLevels, 1);
    EXPECT_EQ(record().currentHint, 0);
    EXPECT_FALSE(log.contains("Levels completed: 1"));
}

TEST_F(LevelLoopTest, SkipInPolandWaitsForTheInterstitialToClose) {
    Device::SetRegionCode("PL");
    StartLevel();
    ButtonAt("UI_GameOverlay/Content/SkipButton")->Press();
    Frames(60);
    // With this region the skip shows an interstitial. One second in it is still open, and the
    // level must not change before it closes.
    EXPECT_EQ(activeScene(), "Lvl3");
    Frames(60 * 4);
    EXPECT_EQ(activeScene(), "Lvl4");
}

TEST_F(LevelLoopTest, InPolandAnInterstitialThatWasNeverShownPaysNothing) {
    Device::SetRegionCode("PL");
    StartLevel();
    UICoinsPanelController::OpenCoinsPanel();
    Frames(30);
    // Another request takes the one loaded interstitial during the delay: ours shows nothing.
    AdsController::instance()->ShowInterstitialAd();
    ButtonAt("UI_CoinsPanel/Panel/WatchButton")->Press();
    Frames(60 * 4);
    EXPECT_TRUE(log.contains("Interstitial no longer loaded; nothing shown"));
    // No advert was shown, so the 100 coins for watching are not paid.
    EXPECT_EQ(record().money, 100);
    ButtonAt("UI_GameOverlay/Content/SkipButton")->Press();  // nothing loaded: nothing happens
    Frames(60 * 4);
    EXPECT_EQ(activeScene(), "Lvl3");
}

TEST_F(LevelLoopTest, ScreensLeaveTheGameWideEventsWhenDestroyed) {
    StartLevel();
    // The counts are taken with only the overlay listening, before the panels are opened, so they
    // are what the next level should come back to.
    const size_t watched = AdsController::OnRewardedAdWatched.size();
    const size_t loaded = AdsController::OnRewardedAdLoaded.size();
    Complete();
    UICoinsPanelController::OpenCoinsPanel();
    Frames(1);
    EXPECT_GT(AdsController::OnRewardedAdLoaded.size(), loaded);
    ButtonAt("UI_WinPanel/Panel/NormalButton")->Press();
    Frames(60 * 3);
    ASSERT_EQ(activeScene(), "Lvl4");
    // The new level's overlay listens as the old one did; nothing of the old scene stays.
    EXPECT_EQ(AdsController::OnRewardedAdWatched.size(), watched);
    EXPECT_EQ(AdsController::OnRewardedAdLoaded.size(), loaded);
    // A handler left behind here would be called for a screen that no longer exists.
    EXPECT_EQ(AdsController::OnInterstitialAdOpen.size(), 0u);
}

TEST_F(LevelLoopTest, HintsBoughtInOrderUntilAllThree) {
    StartLevel();
    auto* hints = engine.FindObjectOfType<UIHintsController>(true);
    ASSERT_NE(hints, nullptr);
    // Three hints at 10 coins each take 100 down to 70. The fourth press finds all of them bought
    // and costs nothing.
    for (int i = 0; i < 4; ++i) hints->OnHintButton();
    EXPECT_EQ(record().money, 70);
    EXPECT_EQ(record().currentHint, 3);
    std::vector<std::string> design;
    for (auto& e : GameAnalyticsClient::Get().events())
        if (e.kind == GameAnalyticsClient::Kind::Design) design.push_back(e.text);
    EXPECT_EQ(design,
              (std::vector<std::string>{"Hint:Hint1:ID_3", "Hint:Hint2:ID_3", "Hint:Hint3:ID_3"}));
    UserPreferences::instance()->Load();
    EXPECT_EQ(record().currentHint, 3);
}

TEST_F(LevelLoopTest, HintWithoutCoinsOpensOneCoinsPanel) {
    StartLevel();
    record().money = 5;
    auto* hints = engine.FindObjectOfType<UIHintsController>(true);
    hints->OnHintButton();
    // The second press must find the coins panel already open and not add another on top.
    hints->OnHintButton();
    EXPECT_EQ(record().money, 5);
    EXPECT_EQ(record().currentHint, 0);
    EXPECT_EQ(engine.FindObjectsOfType<UICoinsPanelController>().size(), 1u);
    EXPECT_TRUE(log.contains("[GameAnalytics] NewDesignEvent \"HintNotEnoughMoney:Hint1:ID_3\""));
}

TEST_F(LevelLoopTest, BoughtHintsSurviveARestartInTheSameLevel) {
    StartLevel();
    engine.FindObjectOfType<UIHintsController>(true)->OnHintButton();
    // Loading the same scene again destroys the old controller, so it is looked up anew below.
    engine.sceneManager().LoadScene(1);
    Frames(2);
    auto* hints = engine.FindObjectOfType<UIHintsController>(true);
    ASSERT_NE(hints, nullptr);
    // With one hint bought, element 0 can no longer be pressed, element 1 is next and can be, and
    // element 2 keeps its locked colour until then.
    EXPECT_FALSE(hints->hintElements[0].hintButton.get()->interactable);
    EXPECT_TRUE(hints->hintElements[1].hintButton.get()->interactable);
    EXPECT_EQ(hints->hintElements[1].hintNumberText.get()->color,
              hints->hintElements[1].hintUnlockedTextColor);
    EXPECT_EQ(hints->hintElements[2].hintNumberText.get()->color,
              hints->hintElements[2].hintLockedTextColor);
}

}  // namespace
}  // namespace pw
