// The overlay's testing jumps, the coin counter, the coins and hint panels as a player meets
// them in the shipped game: real assets, a player file prepared with the save tool.
#include <string>
#include <vector>

#include "levels/level_manager.h"
#include "platform/sdk/analytics_clients.h"
#include "platform/sdk/vibration.h"
#include "platform/sdk/vibration_desktop.h"
#include "support/shipped_game.h"
#include "ui/animation/ui_value_animations.h"
#include "ui/game_overlay_controller.h"
#include "ui/ui_coins_panel_controller.h"
#include "ui/ui_hints_controller.h"
#include "ui/ui_win_panel_controller.h"

namespace pw {
namespace {

// Drives the overlay, the coin counter and the panels in real scenes, then compares positions,
// texts, saved progress and recorded events with exact values. The fixture finds objects by path
// on each call, so a pointer from an earlier scene is not reused by its helpers. Counter tests
// call RecordCounterSteps() after the scene is loaded and before the action, because it listens to
// that scene's counter. Timing is given in frames, 60 to the second.
class ShippedPanels : public ShippedGameTest {
protected:
    GameOverlayController* overlay() {
        GameObject* o = ObjectAt("UI_GameOverlay");
        return o ? o->GetComponent<GameOverlayController>() : nullptr;
    }
    void Complete() {
        ObjectAt("LevelEvents")->GetComponent<LevelManagerEvents>()->ExecuteOnLevelCompleted();
    }
    RectTransform* Rect(const std::string& path) {
        GameObject* o = ObjectAt(path);
        return o ? o->GetComponent<RectTransform>() : nullptr;
    }
    Vector2 counterAt() { return Rect("UI_CoinsOverlay/MoneyButton")->anchoredPosition; }
    std::string counterText() {
        return ObjectAt("UI_CoinsOverlay/MoneyButton/Amount")->GetComponent<Text>()->text;
    }
    // Records the number of every step the counter's slide runs from now on.
    void RecordCounterSteps() {
        // Each listener copies its own index `i`, so the recorded number is the position in
        // animationData of the step that ran.
        auto* move = ObjectAt("UI_CoinsOverlay/MoneyButton")->GetComponent<UI_Rect_Move>();
        for (size_t i = 0; i < move->animationData.size(); ++i)
            subs.push_back(move->animationData[i].OnEventCalled.Listen(
                [this, i] { counterSteps.push_back(static_cast<int>(i)); }));
    }
    // Grows in the order the steps ran and is not cleared during a test, so later expectations
    // repeat the earlier steps.
    std::vector<int> counterSteps;
    // Kept in the fixture so the subscriptions outlast RecordCounterSteps().
    std::vector<Subscription> subs;
};

TEST_F(ShippedPanels, TestingJumpsMoveOneSceneAndRaiseTheEventOfTheOtherDirection) {
    struct Case {
        int from;
        bool previous;
        int scene;      // build index afterwards
        int completed;  // completedLevels afterwards (-1: unchanged)
        const char* event;
    };
    const int last = static_cast<int>(build().size()) - 1;
    // A jump that moves leaves completedLevels one below the build index it lands on: from 3 back
    // gives scene 2 and 1 completed level, from 3 on gives scene 4 and 3.
    const Case cases[] = {
        {1, true, 1, -1, ""},  // no level before the first
        {2, true, 1, 0, "nextEvent"},  {3, true, 2, 1, "nextEvent"},
        {3, false, 4, 3, "prevEvent"}, {last - 1, false, last, last - 1, "prevEvent"},
        {last, false, last, -1, ""},  // nothing after the last scene
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + (c.previous ? " back" : " on"));
        // Set away from the usual values so that a blocked jump shows as 40 left alone and a real
        // one as a new count with the hint back at 0.
        record().completedLevels = 40;
        record().currentHint = 2;
        engine.sceneManager().LoadScene(c.from);
        Frames(2);
        GameOverlayController* o = overlay();
        ASSERT_NE(o, nullptr);
        // Names are appended, so an event raised twice, or both events together, would also fail
        // the comparison.
        std::string raised;
        Subscription prev = o->OnDebugSkippedPrevEvent.Listen([&] { raised += "prevEvent"; });
        Subscription next = o->OnDebugSkippedNextEvent.Listen([&] { raised += "nextEvent"; });
        c.previous ? o->OnSkipToPreviousLevelButton() : o->OnSkipToNextLevelButton();
        Frames(2);
        EXPECT_EQ(engine.sceneManager().GetActiveScene().buildIndex, c.scene);
        EXPECT_EQ(raised, c.event);
        // A blocked jump only has to keep the count; the hint reset and the save belong to jumps
        // that move.
        if (c.completed < 0) {
            EXPECT_EQ(record().completedLevels, 40);
            continue;
        }
        EXPECT_EQ(record().currentHint, 0);
        UserPreferences::instance()->Load();  // saved, not only held
        EXPECT_EQ(record().completedLevels, c.completed);
    }
}

TEST_F(ShippedPanels, CounterSlidesInAtCompletionAndOutWhenThePanelGoes) {
    PlayScene("Lvl3");
    EXPECT_EQ(counterAt(), (Vector2{0, 220})) << "a level starts with the counter hidden";
    RecordCounterSteps();
    Complete();
    Frames(30);
    EXPECT_EQ(counterSteps, std::vector<int>{1});
    EXPECT_EQ(counterAt(), (Vector2{0, -175}));
    // The panel is destroyed directly, without a button, so its going away is by itself what sends
    // the counter out through step 4.
    Object::Destroy(engine.FindObjectOfType<UIWinPanelController>(true)->gameObject());
    Frames(30);
    EXPECT_EQ(counterSteps, (std::vector<int>{1, 4}));
    EXPECT_EQ(counterAt(), (Vector2{0, 220}));
    EXPECT_FALSE(UIWinPanelController::panelOpened());
}

TEST_F(ShippedPanels, ClosingTheCoinsPanelKeepsTheCounterOnlyUnderTheLevelCompletedPanel) {
    PlayScene("Lvl3");
    RecordCounterSteps();
    UICoinsPanelController::OpenCoinsPanel();
    Frames(30);
    EXPECT_EQ(counterAt(), (Vector2{0, -175}));
    ButtonAt("UI_CoinsPanel/Panel/CloseButton")->Press();
    Frames(30);
    EXPECT_EQ(counterAt(), (Vector2{0, 220})) << "during play the counter leaves with the panel";
    // Step 2 brought the counter in with the coins panel and step 3 took it out.
    EXPECT_EQ(counterSteps, (std::vector<int>{2, 3}));

    Complete();
    Frames(30);
    UICoinsPanelController::OpenCoinsPanel();
    Frames(30);
    ButtonAt("UI_CoinsPanel/Panel/CloseButton")->Press();
    Frames(30);
    EXPECT_EQ(engine.FindObjectOfType<UICoinsPanelController>(true), nullptr);
    EXPECT_EQ(counterAt(), (Vector2{0, -175})) << "the level-completed panel still shows it";
    // Completion added 1 and reopening the coins panel added 2. The second close added no 3, which
    // is why the counter stayed at -175.
    EXPECT_EQ(counterSteps, (std::vector<int>{2, 3, 1, 2}));
}

TEST_F(ShippedPanels, CounterWaitsHalfASecondThenCountsUpToTheReward) {
    PlayScene("Lvl3");
    Complete();
    Frames(30);
    // This button pays the plain reward of 30, taking the counter from 100 to 130.
    ButtonAt("UI_WinPanel/Panel/NormalButton")->Press();
    Frames(27);  // 0.45 s
    EXPECT_EQ(counterText(), "100");
    Frames(6);  // 0.55 s
    // About 0.05 s into the count the number must have moved, but only a little; a jump straight
    // to 130 would fail the upper bound.
    const int shown = std::stoi(counterText());
    EXPECT_GT(shown, 100);
    EXPECT_LT(shown, 110);
    Frames(60);
    EXPECT_EQ(counterText(), "130");
}

TEST_F(ShippedPanels, InPolandTheCoinsPanelPaysWhenItsInterstitialHasBeenShown) {
    Device::SetRegionCode("PL");
    // In the European Union the ads wait for the plug-in's consent (the first poll, 2 s).
    ConsentPluginService::SetDefaultScript({{kConsentObtained}});
    // Four seconds of frames outlast the 2 s consent poll, so the ads can be ready before the
    // panel opens.
    PlayScene("Lvl3", 60 * 4);
    UICoinsPanelController::OpenCoinsPanel();
    Frames(30);
    Button* watch = ButtonAt("UI_CoinsPanel/Panel/WatchButton");
    ASSERT_TRUE(watch->interactable) << "in Poland the button follows the interstitial";
    // Both kinds of ad are counted to prove that the interstitial alone earned the coins.
    int interstitials = 0, videos = 0;
    Subscription i =
        AdsController::OnInterstitialAdOpen.Subscribe([&](const AdRequest&) { ++interstitials; });
    Subscription v =
        AdsController::OnRewardedAdStarted.Subscribe([&](const AdRequest&) { ++videos; });
    watch->Press();
    Frames(60);
    EXPECT_EQ(record().money, 100) << "nothing before the interstitial closes";
    Frames(60 * 4);
    EXPECT_EQ(record().money, 200);
    EXPECT_EQ(interstitials, 1);
    EXPECT_EQ(videos, 0);
    // Leaves 1.5 s for the counter's half-second wait and its count up to the new amount.
    Frames(90);
    EXPECT_EQ(counterText(), "200");
}

TEST_F(ShippedPanels, HintPanelOpensAboveTheBannerOrLowerWithoutOneAndCloses) {
    for (bool adsDisabled : {false, true}) {
        SCOPED_TRACE(adsDisabled);
        // Set before the scene loads, so the level starts with the flag in place.
        record().adsDisabled_IAP = adsDisabled;
        PlayScene("Lvl3");
        ButtonAt("UI_GameOverlay/Content/HintButton")->Press();
        Frames(30);
        EXPECT_EQ(Rect("UI_HintsPanel/Window")->anchoredPosition,
                  (Vector2{0, adsDisabled ? 40.0f : 400.0f}));
        ButtonAt("UI_HintsPanel/Window/CloseButton")->Press();
        Frames(30);
        EXPECT_EQ(Rect("UI_HintsPanel/Window")->anchoredPosition, (Vector2{0, -1300}));
    }
}

TEST_F(ShippedPanels, HintButtonPopsAVibrationUnlessVibrationIsOff) {
    using Kind = VibrationRequest::Kind;
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        SetPlayerFile({std::string("vibrations=") + (on ? "true" : "false")});
        // Each case runs in its own engine, created after its player file has been written.
        Engine run;
        ASSERT_TRUE(run.sceneManager().LoadBuildList());
        run.sceneManager().LoadScene("Lvl3");
        run.Run(5, 1 / 60.f);
        auto& plugin = static_cast<DesktopVibration&>(Vibration::Get().plugin());
        // Drops requests made while the level started, leaving those that follow the press.
        plugin.ClearRequests();
        ButtonAt("UI_GameOverlay/Content/HintButton")->Press();
        std::vector<VibrationRequest> asked, pops;
        for (const VibrationRequest& r : plugin.requests())
            if (r.kind != Kind::Init) asked.push_back(r);  // the plug-in set up on first use
        if (on) pops.push_back({Kind::Pop, 50});
        // Whole lists are compared: exactly one pop of 50 when vibration is on, and nothing when
        // it is off.
        EXPECT_EQ(asked, pops);
    }
}

TEST_F(ShippedPanels, BoughtHintUncoversItsTextOverAThirdOfASecondAndIsSentAtOnce) {
    PlayScene("Lvl3");
    ButtonAt("UI_GameOverlay/Content/HintButton")->Press();
    Frames(30);
    GameObject* cover = ObjectAt("UI_HintsPanel/Window/Hint1/Cover");
    auto* group = cover->GetComponent<CanvasGroup>();
    ASSERT_EQ(group->alpha, 1.0f);
    // Cleared just before the press, so the one event counted below comes from the purchase.
    AppMetricaClient::Get().Clear();
    cover->GetComponent<Button>()->Press();
    // Checked before any frame runs: the cover stops accepting presses at once, while its fade is
    // still to come.
    EXPECT_FALSE(cover->GetComponent<Button>()->interactable);
    EXPECT_EQ(AppMetricaClient::Get().events().size(), 1u);
    EXPECT_EQ(AppMetricaClient::Get().buffered(), 0u) << "the hint report is not left waiting";
    Frames(9);  // half way: an ease-out curve has done three quarters
    // The tolerance accepts 0.19 to 0.31; a linear fade would still be near 0.5 here.
    EXPECT_NEAR(group->alpha, 0.25f, 0.06f);
    Frames(10);
    EXPECT_EQ(group->alpha, 0.0f);
    // The hint cost 10 of the starting 100 coins.
    EXPECT_EQ(record().money, 90);
}

}  // namespace
}  // namespace pw
