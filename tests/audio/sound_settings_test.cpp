// The player's sound and music settings as the sound manager and the music player apply
// them at start and when the options panel writes them.
#include "audio/background_music_player.h"
#include "audio/sound_manager.h"
#include "support/audio_fixture.h"

namespace pw {
namespace {

using SoundSettingsTest = AudioTest;

TEST_F(SoundSettingsTest, StoredSoundSettingSetsTheVolumesAtStart) {
    // Both stored values are tried, each with an engine of its own so that the manager is created
    // and started again.
    for (bool stored : {false, true}) {
        SCOPED_TRACE(stored);
        Engine fresh;
        Resources::SetRoot(root.string());
        fresh.CreateScene("Test");
        // Has to be set before the step below, since Start is what reads it.
        prefs().sound = stored;
        SoundManager* manager = SoundManager::instance();
        EXPECT_FALSE(manager->soundEnabled);  // applied at Start, not at creation
        fresh.Step(1 / 60.0f);
        EXPECT_EQ(manager->SoundEnabled(), stored);
        EXPECT_FLOAT_EQ(library().globalSoundsVolume(), stored ? 1 : 0);
        EXPECT_FLOAT_EQ(library().globalUISoundsVolume(), stored ? 1 : 0);
        // The sound setting leaves the music volume alone; music has its own setting.
        EXPECT_FLOAT_EQ(library().globalMusicVolume(), 1);
    }
}

TEST_F(SoundSettingsTest, TurningSoundOffSilencesAndStopsWhatPlays) {
    // Starts from off so that switching on is a real change, with the volumes going from 0 to 1,
    // before the switch back.
    prefs().sound = false;
    SoundManager* manager = SoundManager::instance();
    Frames(1);
    manager->SetSoundEnabled(true);
    EXPECT_FLOAT_EQ(library().globalSoundsVolume(), 1);
    EXPECT_FLOAT_EQ(library().globalUISoundsVolume(), 1);

    auto clip = Clip("Sounds/long", 10);
    // The play calls return an id, which GetAudio turns into a handle that can still be asked
    // after the sound has stopped. The ten-second clip cannot simply run out during the test.
    AudioPtr sound = library().GetAudio(library().PlaySound(clip, 1, true, nullptr));
    AudioPtr ui = library().GetAudio(library().PlayUISound(clip));
    AudioPtr music = library().GetAudio(library().PlayMusic(clip, 1, false, true));
    manager->SetSoundEnabled(false);
    EXPECT_FLOAT_EQ(library().globalSoundsVolume(), 0);
    EXPECT_FLOAT_EQ(library().globalUISoundsVolume(), 0);
    EXPECT_TRUE(sound->isStopped());
    EXPECT_TRUE(ui->isStopped());
    // Music shares the library and even the clip, yet it plays on: only sounds and UI sounds are
    // stopped.
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(SoundSettingsTest, WritingTheSameValueRunsNoHandler) {
    SoundManager* manager = SoundManager::instance();
    Frames(1);
    int calls = 0;
    // Attached after the first frame, so applying the stored value at Start is not counted.
    manager->OnSoundEnabled = [&] { ++calls; };
    manager->OnSoundDisabled = [&] { ++calls; };
    manager->SetSoundEnabled(true);
    EXPECT_EQ(calls, 0);
    manager->SetSoundEnabled(false);
    manager->SetSoundEnabled(false);
    // Three writes, one call: true matched the current value, the first false was a change and the
    // second false was not.
    EXPECT_EQ(calls, 1);
}

TEST_F(SoundSettingsTest, StoredMusicOffLeavesEverythingSilent) {
    prefs().music = false;
    auto* player = BackgroundMusicPlayer::instance();
    player->songClips = {Clip("Music/a", 1)};
    // Several frames, to show that the player does not start the music a little later either.
    Frames(5);
    EXPECT_FALSE(player->MusicEnabled());
    EXPECT_EQ(player->currentAudio, nullptr);
    EXPECT_TRUE(library().audios().empty());
    // Turned on later in the options: a clip starts.
    player->SetMusicEnabled(true);
    ASSERT_TRUE(player->currentAudio);
    EXPECT_TRUE(player->currentAudio->isPlaying());
}

TEST_F(SoundSettingsTest, ManagersSurviveSceneLoads) {
    // Objects in this scene are kept when another scene loads, so belonging to it is what gets
    // checked.
    EXPECT_EQ(SoundManager::instance()->gameObject()->scene(), engine.dontDestroyOnLoadScene());
    EXPECT_EQ(BackgroundMusicPlayer::instance()->gameObject()->scene(),
              engine.dontDestroyOnLoadScene());
}

}  // namespace
}  // namespace pw
