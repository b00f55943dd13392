// The heads-up display of a level on the portrait screen: its pieces do not cover one
// another, also when the coin counter comes in over the level-completed panel, and its coin
// and padlock icons show their pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/replay_player.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

// The comparisons are strict, so rectangles that only share an edge do not overlap: one from 0 to
// 10 and one starting at 10 are apart.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Sets a fixed portrait resolution for each test and resets it afterwards, since the screen size
// is shared by the whole process. Positions are compared as screen rectangles, so pieces on
// different canvases can be measured against each other.
class HudLayoutTest : public ShippedGameTest {
protected:
    HudLayoutTest() { Screen::SetResolution(540, 960); }
    ~HudLayoutTest() override { Screen::Reset(); }
    static Rect ScreenRect(const std::string& path) {
        GameObject* o = ObjectAt(path);
        // A missing object is a recorded failure and an empty rectangle, not a stop: the fatal
        // assertions of the test library cannot be used in a function that returns a value.
        EXPECT_TRUE(o) << path;
        if (!o) return {};
        Vector2 c[4];
        o->GetComponent<RectTransform>()->GetScreenCorners(c);
        // Corners 0 and 2 are diagonally opposite. Width and height are positive as long as corner
        // 0 is the lower left one.
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
    // Compares each pair once; the five pieces of the display make ten pairs.
    void ExpectApart(const std::vector<std::string>& paths) {
        for (size_t i = 0; i < paths.size(); ++i)
            for (size_t j = i + 1; j < paths.size(); ++j)
                EXPECT_FALSE(Overlap(ScreenRect(paths[i]), ScreenRect(paths[j])))
                    << paths[i] << " and " << paths[j];
    }
};

TEST_F(HudLayoutTest, TheCounterTitleGoalAndButtonsDoNotCoverOneAnother) {
    ReplayPlayer player;
    ASSERT_TRUE(player.LoadFile(PW_SOURCE_DIR "/replays/Lvl3.solve.json"));
    engine.sceneManager().LoadScene("Lvl3");
    player.Attach(engine);
    const std::string hud = "UI_GameOverlay/Content/";
    const std::vector<std::string> pieces = {hud + "LevelText", hud + "GoalText",
                                             hud + "OptionsButton", hud + "HintButton",
                                             hud + "SkipButton"};
    // One step lets the freshly loaded scene run a frame before its rectangles are read.
    player.Step(1.0f / 60.0f);
    ExpectApart(pieces);
    // Solved: the panel comes up and the counter slides in above it.
    player.Run(1.0f / 60.0f);
    // Two more seconds after the replay let the panel and the sliding counter come to rest.
    // Measured earlier, the counter could still be on its way.
    for (int i = 0; i < 120; ++i) player.Step(1.0f / 60.0f);
    ASSERT_TRUE(ObjectAt("UI_WinPanel"));
    const Rect counter = ScreenRect("UI_CoinsOverlay/MoneyButton");
    // The y axis points up, so the upper edge is what must stay below the screen height of 960.
    EXPECT_LT(counter.y + counter.height, 960.0f) << "the counter is on screen";
    EXPECT_FALSE(Overlap(counter, ScreenRect(hud + "LevelText")));
    EXPECT_FALSE(Overlap(counter, ScreenRect("UI_WinPanel/Panel")));
    // The coin icon and the reward text sit inside the same button, so they are compared with each
    // other and not with the panel around them.
    ExpectApart({"UI_WinPanel/Panel/AdButton/Coin", "UI_WinPanel/Panel/AdButton/Reward"});
}

TEST_F(HudLayoutTest, CoinAndPadlockIconsShowPictures) {
    PlayScene("Lvl3", 3);
    // The hints panel is created by hand because two of the icons looked up below belong to it.
    ASSERT_TRUE(Instantiate("UI/UI_HintsPanel"));
    Frames(1);
    for (const char* path :
         {"UI_CoinsOverlay/MoneyButton/Coin", "UI_HintsPanel/Window/Hint1/Cover/Coin",
          "UI_HintsPanel/Window/Hint1/Cover/Lock"}) {
        GameObject* o = ObjectAt(path);
        ASSERT_TRUE(o) << path;
        const Image* image = o->GetComponent<Image>();
        // The image, its sprite and the texture are tested in turn, which makes the reads of width
        // and colour below valid.
        ASSERT_TRUE(image && image->sprite && image->sprite->texture) << path;
        EXPECT_GT(image->sprite->texture->width, 16) << path;
        // An image colour multiplies the picture, so only white leaves the picture's own colours.
        EXPECT_EQ(image->color, Color::white()) << path << " shows its picture untinted";
    }
}

}  // namespace
}  // namespace pw
