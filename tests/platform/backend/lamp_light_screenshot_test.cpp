// The shipped lamp level drawn off screen before and just after the switch: the bulb in the
// socket glows and its point light brightens the wall beside it, while the far corner of
// the wall stays as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "png_image.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

// Plays the solve replay up to `frames` and reads the window back.
Image ShotAt(const fs::path& dir, int frames) {
    const std::string shot = (dir / ("lamp" + std::to_string(frames) + ".png")).string();
    fs::remove_all(dir / "data");
    const std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" PW_GAME_EXE
                            "' --assets '" PW_SOURCE_DIR "/assets' --data-dir '" +
                            (dir / "data").string() + "' --seed 1 --scene Lvl52 --replay '" +
                            PW_SOURCE_DIR "/replays/Lvl52.solve.json' --screenshot '" + shot +
                            "' --frames " + std::to_string(frames) + " > '" +
                            (dir / "log.txt").string() + "' 2>&1";
    Image image;
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "see " << (dir / "log.txt");
    EXPECT_TRUE(ReadPng(shot, image));
    return image;
}

float Brightness(Color c) {
    return c.r + c.g + c.b;
}

TEST(LampLightScreenshot, TheLitBulbGlowsAndLightsTheWallNearIt) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("pw_lamp_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The red bulb is in the socket by frame 55; the switch goes on in frame 60.
    const Image off = ShotAt(dir, 55);
    const Image on = ShotAt(dir, 63);
    ASSERT_EQ(on.width, 540);
    const Vector2 bulb{270, 575}, wallNear{340, 540}, wallFar{30, 280};
    EXPECT_GT(Brightness(on.At(bulb)), Brightness(off.At(bulb)) + 0.6f) << "the glass glows";
    EXPECT_GT(Brightness(on.At(wallNear)), Brightness(off.At(wallNear)) + 0.15f)
        << "the wall beside the lamp is lit";
    EXPECT_NEAR(Brightness(on.At(wallFar)), Brightness(off.At(wallFar)), 0.02f)
        << "out of the light's range nothing changes";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace pw
