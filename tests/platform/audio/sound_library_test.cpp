// The sound library's books on the silent backend: groups, ids, positions on the engine
// clock, and clip headers.
#include "platform/audio/sound_library.h"

#include "support/audio_fixture.h"
#include "platform/scene/game_object.h"

namespace pw {
namespace {

using SoundLibraryTest = AudioTest;

TEST_F(SoundLibraryTest, ClipLengthComesFromTheWavHeaderAndBrokenFilesAreRefused) {
    auto clip = Clip("Sounds/beep", 1.5f);
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length, 1.5f);
    EXPECT_EQ(clip->frequency, 8000);
    // Compares pointers: a second load of the same path must return the same clip object, not an
    // equal copy.
    EXPECT_EQ(AudioClip::Load("Sounds/beep"), clip);  // shared per engine

    // The RIFF and WAVE marks are there, but no format or data chunk follows, so the marks alone
    // must not be enough.
    std::ofstream(root / "Sounds" / "broken.wav", std::ios::binary) << "RIFF....WAVEjunk";
    EXPECT_EQ(AudioClip::Load("Sounds/broken"), nullptr);
    EXPECT_EQ(AudioClip::Load("Sounds/none"), nullptr);
    EXPECT_EQ(log.texts(), (std::vector<std::string>{
                               "Audio clip Sounds/broken is not a readable WAV or Ogg Vorbis file",
                               "Audio clip not found: Sounds/none"}));
}

// Lowest byte first, as WAV and Ogg store numbers: 8000 is 0x1F40 and becomes 40 1F 00 00.
std::string Le32(uint32_t v) {
    return {char(v & 255), char(v >> 8 & 255), char(v >> 16 & 255), char(v >> 24 & 255)};
}
// The byte rate is passed apart from the sample rate so that a header can contradict itself. The
// 36 counts the header bytes after the RIFF size field: 4 for WAVE, 24 for the format chunk and 8
// for the data chunk's header.
std::string Wav(uint32_t rate, uint32_t byteRate, uint16_t channels, uint32_t bytes) {
    // Strings holding zero bytes are given explicit lengths, since a plain literal would end at
    // the first zero. The samples are unsigned 8-bit, where 0x80 is the silent midpoint.
    return "RIFF" + Le32(36 + bytes) + "WAVEfmt " + Le32(16) + std::string("\x01\x00", 2) +
           std::string{char(channels), 0} + Le32(rate) + Le32(byteRate) +
           std::string("\x01\x00\x08\x00", 4) + "data" + Le32(bytes) + std::string(bytes, '\x80');
}
// An identification header and one last page whose granule position counts the samples.
std::string Ogg(uint32_t rate, uint32_t samples) {
    // The 24 zeros fill the rest of a 27-byte page header and its one segment entry, which puts
    // the packet at byte 28. The rate follows the packet's mark, version and channel count.
    std::string id = "OggS" + std::string(24, '\0') + "\x01vorbis" + Le32(0) + "\x01" + Le32(rate) +
                     std::string(16, '\0');
    // The granule position takes 8 bytes from byte 6 of the page: the sample count is its low half
    // and the zero after it the high half.
    return id + "OggS" + std::string(2, '\0') + Le32(samples) + Le32(0) + std::string(20, '\0');
}

// Rates are read as signed numbers, so 0x80000000 is reported as -2147483648 and 0xFFFF5344 as
// -44220. A byte rate of 0 gives no usable length even with 800 data bytes, and is reported like
// an empty clip.
TEST_F(SoundLibraryTest, ClipsThatCannotPlayAreRefused) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* error;  // nullptr: plays
    } cases[] = {
        {"ok.wav", Wav(8000, 8000, 1, 800), nullptr},
        {"ok.ogg", Ogg(44100, 44100), nullptr},
        {"empty.wav", Wav(8000, 8000, 1, 0), "Audio clip Sounds/empty holds no samples"},
        {"norate.wav", Wav(8000, 0, 1, 800), "Audio clip Sounds/norate holds no samples"},
        {"negative.wav", Wav(0x80000000u, 8000, 1, 800),
         "Audio clip Sounds/negative has a bad sample rate -2147483648"},
        {"mono0.wav", Wav(8000, 8000, 0, 800), "Audio clip Sounds/mono0 has no channels"},
        {"negrate.ogg", Ogg(0xFFFF5344u, 44100),
         "Audio clip Sounds/negrate has a bad sample rate -44220"},
        {"silent.ogg", Ogg(44100, 0), "Audio clip Sounds/silent holds no samples"},
    };
    for (const Case& c : cases) {
        const std::string name = c.name;
        SCOPED_TRACE(name);
        std::filesystem::create_directories(root / "Sounds");
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before it is loaded.
        std::ofstream(root / "Sounds" / name, std::ios::binary) << c.bytes;
        // Cleared for each case, because the check below expects exactly one error and would also
        // see those of earlier cases.
        log.clear();
        const AudioClipPtr clip = AudioClip::Load("Sounds/" + name.substr(0, name.find('.')));
        EXPECT_EQ(clip != nullptr, c.error == nullptr);
        if (c.error) {
            EXPECT_EQ(log.texts(LogLevel::Error), std::vector<std::string>{c.error});
        } else {
            ASSERT_TRUE(clip);
            EXPECT_GT(clip->length, 0);
        }
    }
}

// 15 frames make 0.25 s, so the half-second clip ends after 30. The looped one wraps round: 36
// frames are 0.6 s, which leaves it at 0.1.
TEST_F(SoundLibraryTest, PositionsAdvanceWithTheClockAndFinishedAudiosAreDropped) {
    auto clip = Clip("Sounds/half", 0.5f);
    const int once = library().PlaySound(clip, 1, false, nullptr);
    const int looped = library().PlaySound(clip, 1, true, nullptr);
    EXPECT_NE(once, looped);
    // This pointer keeps the audio alive after the library drops it, so its stopped state can
    // still be read.
    AudioPtr held = library().GetAudio(once);
    Frames(15);
    EXPECT_NEAR(held->playbackPosition(), 0.25f, 1e-4);
    Frames(15);
    EXPECT_EQ(library().GetAudio(once), nullptr);
    EXPECT_TRUE(held->isStopped());
    ASSERT_TRUE(library().GetAudio(looped));
    Frames(6);
    EXPECT_NEAR(library().GetAudio(looped)->playbackPosition(), 0.1f, 1e-4);
    EXPECT_EQ(library().PlaySound(nullptr, 1, false, nullptr), -1);
}

TEST_F(SoundLibraryTest, GroupsStopAndPauseApart) {
    auto clip = Clip("Sounds/long", 10);
    AudioPtr ui = library().GetAudio(library().PlayUISound(clip));
    AudioPtr sound = library().GetAudio(library().PlaySound(clip, 0.5f, false, nullptr));
    AudioPtr music = library().GetAudio(library().PlayMusic(clip, 1, false, true));
    EXPECT_EQ(ui->group(), AudioGroup::UISound);
    EXPECT_EQ(sound->group(), AudioGroup::Sound);
    EXPECT_FLOAT_EQ(sound->volume(), 0.5f);

    // Paused before any frame has run, so the music must still be at 0 after 30 frames while the
    // sound reaches 0.5 s.
    library().PauseAllMusic();
    Frames(30);
    EXPECT_TRUE(music->isPaused());
    EXPECT_FLOAT_EQ(music->playbackPosition(), 0);
    EXPECT_NEAR(sound->playbackPosition(), 0.5f, 1e-4);
    library().ResumeAllMusic();
    EXPECT_TRUE(music->isPlaying());

    library().StopAllSounds();
    EXPECT_TRUE(sound->isStopped());
    EXPECT_TRUE(ui->isPlaying());
    library().StopAllUISounds();
    EXPECT_TRUE(ui->isStopped());
    EXPECT_TRUE(music->isPlaying());

    // Volumes are clamped to the range 0 to 1: 3 becomes 1, and -1 becomes 0.
    library().SetGlobalSoundsVolume(3);
    EXPECT_FLOAT_EQ(library().globalSoundsVolume(), 1);
    library().SetGlobalUISoundsVolume(-1);
    EXPECT_FLOAT_EQ(library().globalUISoundsVolume(), 0);
}

TEST_F(SoundLibraryTest, APositionedSoundEndsWithItsSource) {
    auto clip = Clip("Sounds/long", 10);
    GameObject* speaker = GameObject::Create("Speaker");
    // Looped, and played from a ten-second clip, so within two frames only the loss of its source
    // can end it.
    AudioPtr sound = library().GetAudio(library().PlaySound(clip, 1, true, speaker));
    EXPECT_EQ(sound->source(), speaker);
    Object::Destroy(speaker);
    Frames(2);
    EXPECT_TRUE(sound->isStopped());
    EXPECT_TRUE(library().audios().empty());
}

}  // namespace
}  // namespace pw

namespace pw {
namespace {

TEST_F(SoundLibraryTest, TheShippedClipsLoadFromTheAudioFolder) {
    // Replaces the root for this test, so the paths below name shipped files and not ones the test
    // writes.
    Resources::SetRoot(PW_SOURCE_DIR "/assets");
    for (const char* path : {"Sounds_UI/coins_get_10", "Sounds_UI/coins_get_50",
                             "Sounds_UI/keyboard_wrong", "Sounds/level_solved"}) {
        SCOPED_TRACE(path);
        auto clip = AudioClip::Load(path);
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->length, 0.05f);
        EXPECT_LT(clip->length, 2.0f);
    }
    auto track = AudioClip::Load("Music/track2");  // Ogg Vorbis, 25 s
    ASSERT_TRUE(track);
    EXPECT_NEAR(track->length, 25.0f, 0.05f);
    EXPECT_EQ(track->frequency, 22050);
}

}  // namespace
}  // namespace pw
