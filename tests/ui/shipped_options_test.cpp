// The options panel as a player reaches it from the level overlay.
#include <gtest/gtest.h>

#include "core/back_manager.h"
#include "core/save/user_preferences.h"
#include "platform/audio/sound_library.h"
#include "platform/device/device.h"
#include "support/shipped_game.h"
#include "ui/ui_options_controller.h"

namespace pw {
namespace {

// Presses the buttons a player would press and checks each result where it ends up: the button's
// image colour, the sound library, the list of opened links, or the preferences after a fresh
// Load(). Every test first plays the game from its start scene, then opens the panel and runs 30
// frames before using it. The panels share BackManager, whose count shows how many are waiting for
// a back press.
class ShippedOptions : public ShippedGameTest {
protected:
    static Color ImageColor(const std::string& path) {
        return ObjectAt(path)->GetComponent<Image>()->color;
    }
};

// One playing Music source is enough; with no sources at all the answer is false.
bool MusicPlaying() {
    for (const AudioPtr& a : SoundLibrary::Get().audios())
        if (a->group() == AudioGroup::Music && a->isPlaying()) return true;
    return false;
}

TEST_F(ShippedOptions, TogglesOpenAsStoredAndEachPressSavesAndApplies) {
    // Only sound is stored as off, so the sound and music buttons must differ in colour. Comparing
    // the two avoids fixing the actual colours here.
    SetPlayerFile({"sound=false"});
    PlayFromStart(3.0f);
    ButtonAt("UI_GameOverlay/Content/OptionsButton")->Press();
    Frames(30);
    ASSERT_NE(ObjectAt("UI_OptionsCanvas"), nullptr);
    const Color off = ImageColor("UI_OptionsCanvas/Panel/SoundButton");
    EXPECT_NE(off, ImageColor("UI_OptionsCanvas/Panel/MusicButton")) << "sound opens off";
    EXPECT_EQ(ObjectAt("UI_OptionsCanvas")->GetComponent<CanvasGroup>()->alpha, 1.0f);

    ButtonAt("UI_OptionsCanvas/Panel/SoundButton")->Press();
    Frames(20);
    EXPECT_FLOAT_EQ(SoundLibrary::Get().globalSoundsVolume(), 1);
    EXPECT_NEAR(ImageColor("UI_OptionsCanvas/Panel/SoundButton").g,
                ImageColor("UI_OptionsCanvas/Panel/MusicButton").g, 1e-4)
        << "animated to on";
    // Load() reads the stored preferences again, so the check passes only if the press saved the
    // value.
    UserPreferences::instance()->Load();
    EXPECT_TRUE(record().sound);

    ButtonAt("UI_OptionsCanvas/Panel/MusicButton")->Press();
    ButtonAt("UI_OptionsCanvas/Panel/VibrationsButton")->Press();
    Frames(5);
    EXPECT_FALSE(MusicPlaying());
    UserPreferences::instance()->Load();
    EXPECT_FALSE(record().music);
    EXPECT_FALSE(record().vibrations);
    ButtonAt("UI_OptionsCanvas/Panel/MusicButton")->Press();
    Frames(5);
    EXPECT_TRUE(MusicPlaying());
    UserPreferences::instance()->Load();
    EXPECT_TRUE(record().music) << "two presses come back to the first value";
}

TEST_F(ShippedOptions, LinksAndThePrivacyFallback) {
    PlayFromStart(3.0f);
    UIOptionsController* panel = UIOptionsController::OpenOptions();
    ASSERT_NE(panel, nullptr);
    Frames(30);
    ButtonAt("UI_OptionsCanvas/Panel/RateUsButton")->Press();
    ButtonAt("UI_OptionsCanvas/Panel/MoreGamesButton")->Press();
    // Outside the EU no consent form is offered: the privacy policy opens instead.
    ButtonAt("UI_OptionsCanvas/Panel/PrivacyButton")->Press();
    // Links are listed in press order: rate, more games, privacy. The size is asserted first
    // because the lines below index the list.
    const std::vector<std::string>& urls = Device::openedUrls();
    ASSERT_EQ(urls.size(), 3u);
    EXPECT_NE(urls[0].find("details?id="), std::string::npos);
    EXPECT_NE(urls[1].find("developer?id="), std::string::npos);
    EXPECT_EQ(urls[2], "https://puzzlewright.example/privacy/en");
}

TEST_F(ShippedOptions, BackClosesTheNewestPanelOnceAndPressesDuringTheFadeDoNothing) {
    PlayFromStart(3.0f);
    // Counted before opening, since the scene may have back actions of its own.
    const size_t before = BackManager::instance()->count();
    UIOptionsController* first = UIOptionsController::OpenOptions();
    UIOptionsController* second = UIOptionsController::OpenOptions();
    Frames(30);
    EXPECT_EQ(BackManager::instance()->count(), before + 2);
    BackManager::instance()->InvokeBackAction();
    EXPECT_TRUE(second->closing());
    EXPECT_FALSE(first->closing());
    // A repeated back action on a closing panel must not reach the one beneath: one panel and one
    // extra entry remain.
    second->OnBackAction();  // again during its fade-out
    Frames(30);
    EXPECT_EQ(engine.FindObjectsOfType<UIOptionsController>().size(), 1u);
    EXPECT_FALSE(first->closing());
    EXPECT_EQ(BackManager::instance()->count(), before + 1);
}

}  // namespace
}  // namespace pw
