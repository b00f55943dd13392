#pragma once
// An engine with a temporary assets folder of short silent clips and a player file of its
// own; the sound library runs on the silent backend.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/save/user_preferences.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/sound_library.h"
#include "platform/resources/resources.h"
#include "support/engine_fixture.h"

namespace pw {

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        root = std::filesystem::path(::testing::TempDir()) /
               ("pw_audio_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "data");
        Resources::SetRoot(root.string());
        Device::SetPersistentDataPath((root / "data").string());
    }
    ~AudioTest() override { std::filesystem::remove_all(root); }

    // A silent 8 kHz mono 8-bit WAV of `seconds` at assets/<path>.wav, loaded as a clip.
    AudioClipPtr Clip(const std::string& path, float seconds) {
        const uint32_t rate = 8000, bytes = static_cast<uint32_t>(seconds * rate);
        std::string w = "RIFF" + Le32(36 + bytes) + "WAVEfmt " + Le32(16) + Le16(1) + Le16(1) +
                        Le32(rate) + Le32(rate) + Le16(1) + Le16(8) + "data" + Le32(bytes) +
                        std::string(bytes, '\x80');
        auto file = root / (path + ".wav");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << w;
        return AudioClip::Load(path);
    }

    PlayerData& prefs() { return UserPreferences::instance()->playerData; }
    SoundLibrary& library() { return SoundLibrary::Get(); }

    std::filesystem::path root;

private:
    static std::string Le32(uint32_t v) {
        return {char(v & 255), char(v >> 8 & 255), char(v >> 16 & 255), char(v >> 24 & 255)};
    }
    static std::string Le16(uint16_t v) { return {char(v & 255), char(v >> 8 & 255)}; }
};

}  // namespace pw
