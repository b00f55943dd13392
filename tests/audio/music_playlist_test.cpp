// The playlist: a random first clip, then list order with wrap, pause and resume from the
// remaining time, and an empty list.
#include "audio/background_music_player.h"
#include "support/audio_fixture.h"
#include "platform/device/random.h"

#include <set>

namespace pw {
namespace {

class MusicPlaylistTest : public AudioTest {
protected:
    // Fills the playlist before the first frame, because the first clip is chosen when the player
    // starts. Each length in seconds makes one clip, named by its index.
    BackgroundMusicPlayer* Start(std::vector<float> lengths) {
        auto* player = BackgroundMusicPlayer::instance();
        for (size_t i = 0; i < lengths.size(); ++i)
            player->songClips.push_back(Clip("Music/track" + std::to_string(i), lengths[i]));
        Frames(1);  // Start: the stored setting (on) starts the music
        return player;
    }
    // Frames until the music player's current clip changes (at most `limit`).
    int FramesUntilNextClip(BackgroundMusicPlayer* player, int limit = 2000) {
        // The audio object is compared, not the clip id. If the limit runs out the result is -1,
        // which also fails the duration checks of the callers.
        AudioPtr before = player->currentAudio;
        for (int n = 1; n <= limit; ++n) {
            Frames(1);
            if (player->currentAudio != before) return n;
        }
        return -1;
    }
};

TEST_F(MusicPlaylistTest, ARandomFirstClipThenListOrderWrappingToTheStart) {
    // Three different lengths, so a wait based on the wrong clip's length shows up in the frame
    // counts.
    auto* player = Start({1, 0.5f, 2});
    ASSERT_TRUE(player->currentAudio);
    const int first = player->currentClipId;
    ASSERT_GE(first, 0);
    ASSERT_LT(first, 3);
    EXPECT_EQ(player->currentAudio->clip(), player->songClips[first]);
    EXPECT_EQ(player->GetCurrentMusicClip(), player->songClips[first]);
    EXPECT_EQ(player->currentAudio->group(), AudioGroup::Music);
    EXPECT_TRUE(player->currentAudio->persist());

    std::vector<int> order;
    for (int i = 0; i < 5; ++i) {
        // Read before waiting, because currentAudio already belongs to the next clip afterwards.
        const float length = player->currentAudio->clipLength();
        // At 60 frames a second the 0.5 s clip should take about 30 frames; the tolerance is one
        // and a half frames.
        const int frames = FramesUntilNextClip(player);
        // The next clip follows when this one has run out (within a frame).
        EXPECT_NEAR(frames / 60.0f, length, 1.5f / 60.0f);
        order.push_back(player->currentClipId);
        EXPECT_EQ(player->currentAudio->clip(), player->songClips[player->currentClipId]);
    }
    std::vector<int> expected;
    // With first = 2 this gives 0, 1, 2, 0, 1. Five steps over three clips pass the end of the
    // list whichever clip came first.
    for (int i = 1; i <= 5; ++i) expected.push_back((first + i) % 3);
    EXPECT_EQ(order, expected);
    // Six clips have been played by now, yet the library holds one audio: those that ran out were
    // removed.
    EXPECT_EQ(library().audios().size(), 1u);
}

TEST_F(MusicPlaylistTest, TheFirstClipIsDrawnFromTheSharedGenerator) {
    std::set<int> firsts;
    for (int seed = 1; seed <= 20; ++seed) {
        // Each seed gets its own engine and scene, so the player starts anew and has to draw its
        // first clip again.
        Engine fresh;
        Resources::SetRoot(root.string());
        fresh.CreateScene("Test");
        Device::SetSeedOverride(seed);
        // Seeding comes before the step below, in which the player starts and draws.
        Random::InitState(seed);
        auto* player = BackgroundMusicPlayer::instance();
        player->songClips = {Clip("Music/a", 1), Clip("Music/b", 1), Clip("Music/c", 1)};
        fresh.Step(1 / 60.0f);
        firsts.insert(player->currentClipId);
    }
    // Every one of the three clips came first for some seed; a fixed choice would leave one id in
    // the set.
    EXPECT_EQ(firsts.size(), 3u);
}

TEST_F(MusicPlaylistTest, OffMidClipAndOnTenSecondsLaterResumesWhereItWas) {
    auto* player = Start({2, 2});
    AudioPtr clip = player->currentAudio;
    const int id = player->currentClipId;
    Frames(30);
    player->SetMusicEnabled(false);
    EXPECT_TRUE(clip->isPaused());
    // The wait for the next clip has to end with the pause. Left running, it would start the other
    // clip during the ten seconds below, as only 1.5 s of this one remain.
    EXPECT_FALSE(player->nextSongPending());
    const float at = clip->playbackPosition();
    EXPECT_NEAR(at, 0.5f, 1e-3);

    // 600 frames are ten seconds, five times the clip's length, and still neither the clip nor its
    // position may change.
    Frames(600);
    EXPECT_EQ(player->currentAudio, clip);
    EXPECT_FLOAT_EQ(clip->playbackPosition(), at);

    player->SetMusicEnabled(true);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_TRUE(player->nextSongPending());
    const int frames = FramesUntilNextClip(player);
    // Stopped at 0.5 s of 2 s, the clip has 1.5 s left, so the next one is due after about 90
    // frames and not after a full 120.
    EXPECT_NEAR(frames / 60.0f, 2 - at, 1.5f / 60.0f);
    EXPECT_EQ(player->currentClipId, (id + 1) % 2);
}

TEST_F(MusicPlaylistTest, PausedAppAdvancesNoMusic) {
    auto* player = Start({1});
    Frames(30);
    const float at = player->currentAudio->playbackPosition();
    engine.SetPaused(true);
    // Ten seconds of frames against a clip with half a second left: if paused frames counted, it
    // would have run out long before.
    Frames(600);
    engine.SetPaused(false);
    EXPECT_FLOAT_EQ(player->currentAudio->playbackPosition(), at);
}

TEST_F(MusicPlaylistTest, AnEmptyPlaylistWarnsInsteadOfPlaying) {
    auto* player = Start({});
    // The setting stays on; only the playing is skipped, and no audio is created for it.
    EXPECT_TRUE(player->MusicEnabled());
    EXPECT_EQ(player->currentAudio, nullptr);
    EXPECT_EQ(player->GetCurrentMusicClip(), nullptr);
    EXPECT_TRUE(library().audios().empty());
    EXPECT_EQ(log.texts(LogLevel::Warning),
              (std::vector<std::string>{
                  "[BackgroundMusicPlayer] The playlist has no music clips: no music is played"}));
}

TEST_F(MusicPlaylistTest, AMissingClipInTheListStopsTheMusicWithAWarning) {
    auto* player = BackgroundMusicPlayer::instance();
    // The list is not empty but its only entry is null, so this takes a different path from the
    // empty playlist and gives its own warning.
    player->songClips = {nullptr};
    // Several frames but a single warning in the log: the player stops instead of trying the
    // missing clip again each frame.
    Frames(3);
    EXPECT_EQ(player->currentAudio, nullptr);
    EXPECT_FALSE(player->nextSongPending());
    EXPECT_EQ(log.texts(LogLevel::Warning),
              (std::vector<std::string>{
                  "[BackgroundMusicPlayer] Music clip 0 is missing: the music stops"}));
}

}  // namespace
}  // namespace pw
