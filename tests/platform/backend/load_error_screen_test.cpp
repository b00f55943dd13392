// A scene that cannot be loaded, in the window: a plain screen with the error text, and
// nothing of the broken scene.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "png_image.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

TEST(LoadErrorScreen, ShowsTheErrorInsteadOfTheBrokenScene) {
    const fs::path dir =
        fs::path(::testing::TempDir()) / ("pw_error_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string shot = (dir / "shot.png").string(), log = (dir / "log.txt").string();
    const std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" PW_GAME_EXE
                            "' --assets '" PW_SOURCE_DIR
                            "/tests/platform/backend/assets' --data-dir '" +
                            (dir / "data").string() + "' --scene Broken2 --screenshot '" + shot +
                            "' --frames 3 > '" + log + "' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << "see " << log;
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("scenes/Broken2.json: /objects/1/components/2/type: unknown "
                              "component type 'Teleporter'"),
              std::string::npos)
        << text.str();

    Image image;
    ASSERT_TRUE(ReadPng(shot, image));
    // Light ink on a dark cover: no blue background, no red cube in the middle.
    int ink = 0, other = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Color c = image.At({x + 0.5f, y + 0.5f});
            const float spread = std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
            if (spread > 0.1f) ++other;  // grey levels only
            if (c.r > 0.8f) ++ink;
        }
    EXPECT_EQ(other, 0);
    EXPECT_GT(ink, 500);
    const Color middle = image.At({image.width / 2.0f, image.height / 2.0f});
    EXPECT_LT(middle.r, 0.2f);
    EXPECT_LT(middle.b, 0.2f);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace pw
