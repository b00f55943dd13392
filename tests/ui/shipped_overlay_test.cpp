// The level overlay and the level-completed panel as a player sees them in the shipped
// game: the title, the banner space and its backdrop, the world progress bar, the end of
// the levels, and the reward after a watched video.
#include <set>

#include "levels/level_manager.h"
#include "platform/audio/sound_library.h"
#include "platform/device/device.h"
#include "platform/ui/rect_transform.h"
#include "support/shipped_game.h"
#include "ui/game_overlay_controller.h"
#include "ui/ui_coins_spawner.h"
#include "ui/ui_win_panel_controller.h"

namespace pw {
namespace {

using ShippedOverlay = ShippedGameTest;

TEST_F(ShippedOverlay, TitleShowsTheLocalisedWordAndTheLevelNumber) {
    struct Case {
        SystemLanguage language;
        int completed;
        std::string title;
    };
    for (const Case& c : {Case{SystemLanguage::English, 0, "Level 1"},
                          Case{SystemLanguage::Polish, 2, "Poziom 3"}}) {
        SCOPED_TRACE(c.title);
        Device::SetSystemLanguage(c.language);
        SetPlayerFile({"completedLevels=" + std::to_string(c.completed)});
        auto run = StartRun(5.0f);
        EXPECT_EQ(TextAt("UI_GameOverlay/Content/LevelText"), c.title);
    }
}

TEST_F(ShippedOverlay, BannerSpaceAndItsBackdropFollowTheAdsFlag) {
    for (bool adsDisabled : {false, true}) {
        SCOPED_TRACE(adsDisabled);
        SetPlayerFile({std::string("adsDisabled_IAP=") + (adsDisabled ? "true" : "false")});
        auto run = StartRun(5.0f);
        auto* content = ObjectAt("UI_GameOverlay/Content")->GetComponent<RectTransform>();
        EXPECT_EQ(content->offsetMin(), (Vector2{0, adsDisabled ? 0.0f : 375.0f}));
        EXPECT_EQ(content->offsetMax(), (Vector2{0, 0}));
        GameObject* backdrop = ObjectAt("UI_GameOverlay/AdBackground");
        ASSERT_NE(backdrop, nullptr);
        EXPECT_EQ(backdrop->activeSelf(), !adsDisabled);
        EXPECT_EQ(SimulatedAdNetwork::Get().bannerVisible(), !adsDisabled);

        // The backdrop goes with the banner when the level is completed.
        LevelManager::instance()->OnLevelCompleted();
        EXPECT_FALSE(backdrop->activeSelf());
    }
}

TEST_F(ShippedOverlay, ProgressBarOnThePanelShowsTheWorldSoFar) {
    struct Case {
        int completed;  // before the level is completed
        int current;    // the mark of the next level
    };
    for (const Case& c : {Case{2, 3}, Case{4, 5}}) {
        SCOPED_TRACE(c.completed);
        SetPlayerFile({"completedLevels=" + std::to_string(c.completed)});
        auto run = StartRun(5.0f);
        LevelManager::instance()->OnLevelCompleted();
        run->Run(2, 1.0f / 60.0f);
        const std::string bar = "UI_WinPanel/Panel/ProgressBar/";
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            GameObject* mark = ObjectAt(bar + "Level" + std::to_string(i + 1));
            ASSERT_NE(mark, nullptr);
            Image* image = mark->GetComponent<Image>();
            ASSERT_NE(image->sprite, nullptr);
            const std::string expected = i < c.current    ? "LevelCompleted"
                                         : i == c.current ? "LevelCurrent"
                                                          : "LevelLocked";
            EXPECT_EQ(image->sprite->name, expected);
            EXPECT_EQ(image->color == (Color{0.62f, 0.62f, 0.66f, 1}), i > c.current);
        }
        EXPECT_FLOAT_EQ(ObjectAt(bar + "Slider")->GetComponent<Slider>()->value(),
                        static_cast<float>(c.current));
        EXPECT_EQ(TextAt(bar + "NextWorld/Number"), "1");
    }
}

TEST_F(ShippedOverlay, EndOfLevelsOffersNoSkipNorHintAndSkippingThereDoesNothing) {
    // Every level of the build done: the loading scene goes on to the end scene.
    const int levels = static_cast<int>(build().size()) - 2;
    SetPlayerFile({"completedLevels=" + std::to_string(levels)});
    PlayFromStart(5.0f);
    ASSERT_EQ(activeScene(), build().back());
    EXPECT_FALSE(ObjectAt("UI_GameOverlay/Content/SkipButton")->activeInHierarchy());
    EXPECT_FALSE(ObjectAt("UI_GameOverlay/Content/HintButton")->activeInHierarchy());
    EXPECT_EQ(TextAt("UI_GameOverlay/Content/LevelText"), "Level " + std::to_string(levels + 1));
    EXPECT_TRUE(SimulatedAdNetwork::Get().bannerVisible());

    // A skip granted there (and the testing jump) change nothing and load nothing.
    auto* overlay = ObjectAt("UI_GameOverlay")->GetComponent<GameOverlayController>();
    log.clear();
    overlay->SkipToNextLevel();
    overlay->OnSkipToNextLevelButton();
    Frames(60);
    EXPECT_EQ(activeScene(), build().back());
    EXPECT_EQ(record().completedLevels, levels);
    EXPECT_FALSE(log.contains("Saving Preferecens"));
}

TEST_F(ShippedOverlay, WatchedVideoOnThePanelFliesFifteenCoinsWithTheBigSound) {
    PlayFromStart(5.0f);
    LevelManager::instance()->OnLevelCompleted();
    // The level-end interstitial covers the panel first.
    auto* panel = engine.FindObjectOfType<UIWinPanelController>();
    ASSERT_NE(panel, nullptr);
    for (int frame = 0; frame < 60 * 10 && panel->nextButtonPressed; ++frame) Frames(1);
    ASSERT_FALSE(panel->nextButtonPressed);
    ButtonAt("UI_WinPanel/Panel/AdButton")->Press();
    // Frame by frame, every flying coin and every interface sound that starts.
    std::set<std::pair<uint32_t, uint32_t>> coins;
    std::set<int> audioIds;
    std::vector<std::string> uiSounds;
    for (int frame = 0; frame < 60 * 7; ++frame) {
        Frames(1);
        for (UIFlyingCoin* coin : engine.FindObjectsOfType<UIFlyingCoin>())
            coins.insert({coin->id().index, coin->id().generation});
        for (const AudioPtr& a : SoundLibrary::Get().audios())
            if (a->group() == AudioGroup::UISound && audioIds.insert(a->id()).second)
                uiSounds.push_back(a->clip()->path);
    }
    EXPECT_EQ(record().money, 250);
    EXPECT_EQ(coins.size(), 15u);
    EXPECT_EQ(uiSounds, std::vector<std::string>{"Sounds_UI/coins_get_50"});
    EXPECT_EQ(activeScene(), build()[2]);
}

}  // namespace
}  // namespace pw
