// The desktop window shows the on-screen keyboard's text while the keyboard is up, since a
// computer has no keyboard line of its own; the shipped device keyboard level is the case.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "png_image.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

// Runs the shipped level with `events` and answers the screenshot after 50 frames.
Image Shot(const std::string& name, const std::string& events) {
    const fs::path dir =
        fs::path(::testing::TempDir()) / ("pw_kbline_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string replay = (dir / "replay.json").string(), shot = (dir / "shot.png").string();
    std::ofstream(replay) << R"({"scene": "Lvl38", "events": [)" << events << R"(], "end": 60})";
    const std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" PW_GAME_EXE
                            "' --assets '" PW_SOURCE_DIR "/assets' --data-dir '" +
                            (dir / "data").string() + "' --scene Lvl38 --replay '" + replay +
                            "' --frames 50 --screenshot '" + shot + "' > '" +
                            (dir / "log.txt").string() + "' 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "see " << (dir / "log.txt");
    Image image;
    EXPECT_TRUE(ReadPng(shot, image));
    fs::remove_all(dir);
    return image;
}

TEST(KeyboardLine, ShownWhileTheKeyboardIsUpOnly) {
    const Image typing =
        Shot("typing", R"({"frame": 20, "type": "tap", "at": {"ui": "CodeCanvas/CodeBox"}},
        {"frame": 30, "type": "text", "text": "58"})");
    const Image idle = Shot("idle", "");
    ASSERT_GT(typing.width, 0);
    ASSERT_GT(idle.width, 0);
    // Near the bottom, over the banner's light backdrop: the line's dark window.
    const Vector2 at{270, 60};
    EXPECT_LT(typing.At(at).r, 0.4f);
    EXPECT_GT(idle.At(at).r, 0.6f);
}

}  // namespace
}  // namespace pw
