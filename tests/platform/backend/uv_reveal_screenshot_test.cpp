// The UV-reveal material as a player sees it in the shipped flashlight level: the dots on the
// wall show only inside the lit spot, and not at all while the flashlight is off.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/render/camera.h"
#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"
#include "png_image.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

class UvRevealScreenshot : public EngineTest {
protected:
    static void SetUpTestSuite() {
        dir = fs::path(::testing::TempDir()) / ("pw_uv_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Frame 5: the light is still off. Frame 100: the solve replay has switched it on and
        // holds it under the second button's dots.
        for (int frames : {5, 100}) {
            const std::string shot = (dir / (std::to_string(frames) + ".png")).string();
            const std::string cmd =
                "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" PW_GAME_EXE "' --data-dir '" +
                (dir / "data").string() +
                "' --scene Lvl61 --replay '" PW_SOURCE_DIR "/replays/Lvl61.solve.json' --frames " +
                std::to_string(frames) + " --screenshot '" + shot + "' > '" +
                (dir / "log.txt").string() + "' 2>&1";
            exitCodes += std::system(cmd.c_str()) != 0;
        }
    }
    static void TearDownTestSuite() { fs::remove_all(dir); }

    // The same level in this process, to project the dots where the frontend drew them.
    void SetUp() override {
        Resources::SetRoot(PW_SOURCE_DIR "/assets");
        ASSERT_TRUE(engine.sceneManager().LoadBuildList());
        engine.sceneManager().LoadScene("Lvl61");
        Frames(2);
    }
    static Color At(const Image& image, const std::string& dot) {
        const Vector3 p = Camera::main()->WorldToScreenPoint(
            GameObject::Find("Marks")->transform()->Find(dot)->position());
        return image.At({p.x, p.y});
    }
    static bool Inked(Color c) { return c.b > 0.6f && c.r > 0.4f && c.g < 0.5f; }

    static inline fs::path dir;
    static inline int exitCodes = 0;
};

TEST_F(UvRevealScreenshot, DotsShowOnlyInTheLitSpot) {
    ASSERT_EQ(exitCodes, 0) << "see the game's log in " << (dir / "log.txt");
    Image off, on;
    ASSERT_TRUE(ReadPng((dir / "5.png").string(), off));
    ASSERT_TRUE(ReadPng((dir / "100.png").string(), on));
    // The material's centre starts on the second button's dots: off means hidden even there.
    for (const char* dot : {"Dot1_1", "Dot2_2", "Dot2_3", "Dot3_1", "Dot4_2"})
        EXPECT_FALSE(Inked(At(off, dot))) << dot << " shows with the light off";
    // In the spot: the dots of button 2.
    EXPECT_TRUE(Inked(At(on, "Dot2_2")));
    EXPECT_TRUE(Inked(At(on, "Dot2_3")));
    // Outside it the wall stays plain.
    for (const char* dot : {"Dot1_1", "Dot3_1", "Dot4_2"})
        EXPECT_FALSE(Inked(At(on, dot))) << dot << " shows outside the spot";
}

}  // namespace
}  // namespace pw
