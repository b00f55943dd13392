// The stored sound, music and vibration settings as a player hears and feels them in the
// shipped game after a restart.
#include "platform/audio/sound_library.h"
#include "platform/sdk/vibration.h"
#include "platform/sdk/vibration_desktop.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

class ShippedSettings : public ShippedGameTest, public ::testing::WithParamInterface<bool> {};

// Runs once with all three settings off and once with all on; the expected volumes, music and
// vibration follow from the one parameter.
TEST_P(ShippedSettings, StoredSettingsApplyFromTheLoadingScene) {
    const bool on = GetParam();
    const std::string v = on ? "true" : "false";
    // Written before the game starts, as a restart would find it.
    SetPlayerFile({"sound=" + v, "music=" + v, "vibrations=" + v});
    PlayFromStart(3.0f);
    ASSERT_EQ(activeScene(), build()[1]);

    SoundLibrary& library = SoundLibrary::Get();
    EXPECT_FLOAT_EQ(library.globalSoundsVolume(), on ? 1 : 0);
    EXPECT_FLOAT_EQ(library.globalUISoundsVolume(), on ? 1 : 0);
    bool musicPlaying = false;
    for (const AudioPtr& a : library.audios())
        musicPlaying |= a->group() == AudioGroup::Music && a->isPlaying();
    EXPECT_EQ(musicPlaying, on);

    // The reference cast throws if another plug-in is installed, so the test cannot go on with the
    // wrong type.
    auto& vibration = dynamic_cast<DesktopVibration&>(Vibration::Get().plugin());
    // Forgets requests made during start-up, so a Pop found below comes from the button press.
    vibration.ClearRequests();
    Button* hint = ButtonAt("UI_GameOverlay/Content/HintButton");
    ASSERT_NE(hint, nullptr);
    hint->Press();
    // The emptiness test must come first: with vibrations off there may be no request, and back()
    // on an empty vector is undefined.
    const bool popped = !vibration.requests().empty() &&
                        vibration.requests().back().kind == VibrationRequest::Kind::Pop;
    EXPECT_EQ(popped, on);
}

INSTANTIATE_TEST_SUITE_P(OffAndOn, ShippedSettings, ::testing::Bool());

}  // namespace
}  // namespace pw
