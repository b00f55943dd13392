// The game drawn off screen: objects appear where the camera projects them, in their
// material colours, and the interface text is drawn.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"
#include "platform/ui/rect_transform.h"
#include "png_image.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

void ExpectColor(Color got, Color want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 0.02f) << what;
    EXPECT_NEAR(got.g, want.g, 0.02f) << what;
    EXPECT_NEAR(got.b, want.b, 0.02f) << what;
}

class ScreenshotTest : public EngineTest {
protected:
    static void SetUpTestSuite() {
        dir = fs::path(::testing::TempDir()) / ("pw_shot_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        shot = (dir / "shot.png").string();
        const std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" PW_GAME_EXE
                                "' --assets '" PW_SOURCE_DIR
                                "/tests/platform/backend/assets' --data-dir '" +
                                (dir / "data").string() + "' --scene Shot1 --screenshot '" + shot +
                                "' --frames 3 > '" + (dir / "log.txt").string() + "' 2>&1";
        exitCode = std::system(cmd.c_str());
    }
    static void TearDownTestSuite() { fs::remove_all(dir); }

    ScreenshotTest() {
        Resources::SetRoot(PW_SOURCE_DIR "/tests/platform/backend/assets");
        SceneManager& scenes = engine.sceneManager();
        EXPECT_TRUE(scenes.LoadBuildList());
        scenes.LoadScene(0);
        Frames(3);
    }
    Vector2 Projected(const char* name) {
        GameObject* o = GameObject::Find(name);
        EXPECT_TRUE(o) << name;
        const Vector3 p = Camera::main()->WorldToScreenPoint(o->transform()->position());
        return {p.x, p.y};
    }

    static inline fs::path dir;
    static inline std::string shot;
    static inline int exitCode = -1;
};

TEST_F(ScreenshotTest, ObjectsAppearAtTheirProjectedPlacesInTheirColours) {
    ASSERT_EQ(exitCode, 0) << "see the game's log in " << (dir / "log.txt");
    Image image;
    ASSERT_TRUE(ReadPng(shot, image));
    EXPECT_EQ(image.width, Screen::kDefaultWidth);
    EXPECT_EQ(image.height, Screen::kDefaultHeight);

    // Unlit materials show their colour as it is.
    ExpectColor(image.At(Projected("RedCube")), {1, 0, 0, 1}, "red cube");
    ExpectColor(image.At(Projected("GreenSphere")), {0, 0.8f, 0.2f, 1}, "green sphere");
    // A lit blue cube stays blue, darker or brighter.
    const Color lit = image.At(Projected("BlueCube"));
    EXPECT_GT(lit.b, 0.3f);
    EXPECT_GT(lit.b, 2 * lit.r);
    EXPECT_GT(lit.b, 1.5f * lit.g);
    // Beside the sphere (diameter 1 at distance 10: about 42 px) is the camera's background.
    const Vector2 sphere = Projected("GreenSphere");
    ExpectColor(image.At({sphere.x + 60, sphere.y}), {0.1f, 0.1f, 0.1f, 1}, "background");
    ExpectColor(image.At({sphere.x, sphere.y + 60}), {0.1f, 0.1f, 0.1f, 1}, "background");
}

TEST_F(ScreenshotTest, ASkinnedMeshIsDrawnAsItsBlendShapesDeformIt) {
    ASSERT_EQ(exitCode, 0);
    Image image;
    ASSERT_TRUE(ReadPng(shot, image));
    // A unit cube stretched three times as wide by its one weighted shape; the unweighted
    // shape would have lifted it out of view.
    auto at = [](Vector3 p) {
        const Vector3 s = Camera::main()->WorldToScreenPoint(p);
        return Vector2{s.x, s.y};
    };
    ExpectColor(image.At(at({0, 3.8f, 0})), {0, 0.8f, 0.2f, 1}, "centre");
    ExpectColor(image.At(at({1.2f, 3.8f, 0})), {0, 0.8f, 0.2f, 1}, "stretched right");
    ExpectColor(image.At(at({-1.2f, 3.8f, 0})), {0, 0.8f, 0.2f, 1}, "stretched left");
    ExpectColor(image.At(at({1.8f, 3.8f, 0})), {0.1f, 0.1f, 0.1f, 1}, "beyond the stretch");
    ExpectColor(image.At(at({0, 4.6f, 0})), {0.1f, 0.1f, 0.1f, 1}, "above it");
}

TEST_F(ScreenshotTest, TheInterfaceTextIsDrawnOnTwoLines) {
    ASSERT_EQ(exitCode, 0);
    Image image;
    ASSERT_TRUE(ReadPng(shot, image));
    Vector2 c[4];
    GameObject::Find("Label")->GetComponent<RectTransform>()->GetScreenCorners(c);
    // White ink inside the label's rectangle, in its upper and its lower half ("<br>").
    int upper = 0, lower = 0, outside = 0;
    const float midY = (c[0].y + c[1].y) / 2;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Vector2 p{x + 0.5f, y + 0.5f};
            const Color px = image.At(p);
            if (px.r < 0.9f || px.g < 0.9f || px.b < 0.9f) continue;
            const bool inside = p.x >= c[0].x && p.x <= c[2].x && p.y >= c[0].y && p.y <= c[1].y;
            if (!inside)
                ++outside;
            else
                (p.y > midY ? upper : lower)++;
        }
    EXPECT_GT(upper, 300);
    EXPECT_GT(lower, 300);
    EXPECT_EQ(outside, 0);
}

TEST_F(ScreenshotTest, AWorldSpaceCanvasIsDrawnWhereTheCameraSeesIt) {
    ASSERT_EQ(exitCode, 0);
    Image image;
    ASSERT_TRUE(ReadPng(shot, image));
    Vector2 c[4];
    ASSERT_TRUE(GameObject::Find("Face")->GetComponent<RectTransform>()->GetScreenCorners(c));
    // The sign is turned: its far edge is shorter on screen than its near one.
    EXPECT_LT(c[2].y - c[3].y, c[1].y - c[0].y);
    // Its face fills the projected quad (sampled inside its edges) and its yellow digit sits
    // in the middle; nothing of it lies outside.
    auto inside = [&](float u, float v) {
        const Vector2 bottom = c[0] + (c[3] - c[0]) * u, top = c[1] + (c[2] - c[1]) * u;
        return bottom + (top - bottom) * v;
    };
    for (Vector2 uv :
         {Vector2{0.1f, 0.1f}, Vector2{0.9f, 0.1f}, Vector2{0.1f, 0.9f}, Vector2{0.9f, 0.9f}})
        ExpectColor(image.At(inside(uv.x, uv.y)), {1, 0, 1, 1}, "sign face");
    int yellow = 0;
    for (float u = 0.3f; u <= 0.7f; u += 0.02f)
        for (float v = 0.2f; v <= 0.8f; v += 0.02f) {
            const Color px = image.At(inside(u, v));
            if (px.r > 0.9f && px.g > 0.9f && px.b < 0.2f) ++yellow;
        }
    EXPECT_GT(yellow, 20) << "the digit";
    ExpectColor(image.At(inside(-0.2f, 0.5f)), {0.1f, 0.1f, 0.1f, 1}, "left of the sign");
    ExpectColor(image.At(inside(1.2f, 0.5f)), {0.1f, 0.1f, 0.1f, 1}, "right of the sign");
}

}  // namespace
}  // namespace pw
