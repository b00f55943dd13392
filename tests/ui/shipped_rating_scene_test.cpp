// The rating scene where the build order puts it: reached from the level before it, left by
// either button for the level after it, and not shown again once passed.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/globals.h"
#include "levels/level_manager.h"
#include "platform/device/device.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

class ShippedRatingScene : public ShippedGameTest {
protected:
    int RatingIndex() {
        const auto it = std::find(build().begin(), build().end(), "RateGame");
        EXPECT_NE(it, build().end());
        return static_cast<int>(it - build().begin());
    }
};

TEST_F(ShippedRatingScene, FollowsItsLevelAndEitherButtonGoesOnToTheNextLevelAtOnce) {
    struct Case {
        const char* button;
        bool rated;
    };
    const int rating = RatingIndex();
    for (const Case c : {Case{"RateButton", true}, Case{"CancelButton", false}}) {
        SCOPED_TRACE(c.button);
        SetPlayerFile({"completedLevels=" + std::to_string(rating - 2), "adsDisabled_IAP=true",
                       "gameRated=false"});
        const size_t urls = Device::openedUrls().size();
        {
            // The level before it, played to its end, and Next on the level-completed panel.
            auto run = StartRun(3.0f);
            auto frames = [&](int n) { run->Run(n, 1.0f / 60.0f); };
            ASSERT_EQ(run->sceneManager().GetActiveScene().name, build()[rating - 1]);
            LevelManager::instance()->OnLevelCompleted();
            frames(30);
            ButtonAt("UI_WinPanel/Panel/NormalButton")->Press();
            frames(60 * 3);
            ASSERT_EQ(run->sceneManager().GetActiveScene().name, "RateGame");
            EXPECT_EQ(TextAt("Canvas/Stars"), "*****");
            EXPECT_EQ(TextAt("Canvas/Title"), "Enjoying the riddles?");

            ButtonAt(std::string("Canvas/") + c.button)->Press();
            frames(3);  // no 2.5 s wait
            EXPECT_EQ(run->sceneManager().GetActiveScene().name, build()[rating + 1]);
            UserPreferences::instance()->Load();
            EXPECT_EQ(record().completedLevels, rating) << "the rating scene's place is passed";
            EXPECT_EQ(record().gameRated, c.rated);
            ASSERT_EQ(Device::openedUrls().size(), urls + (c.rated ? 1 : 0));
            if (c.rated) {
                EXPECT_EQ(Device::openedUrls().back(), Globals::instance()->rateAppLink_Android);
            }
        }
        // The next start goes on from the level after it, not back to the rating scene.
        auto again = StartRun(3.0f);
        EXPECT_EQ(again->sceneManager().GetActiveScene().name, build()[rating + 1]);
    }
}

TEST_F(ShippedRatingScene, ButtonsPressedTwiceOrAfterAStartThereLoadOnce) {
    // A player who closed the game on the rating scene meets it again at the next start.
    const int rating = RatingIndex();
    SetPlayerFile({"completedLevels=" + std::to_string(rating - 1)});
    PlayFromStart(3.0f);
    ASSERT_EQ(activeScene(), "RateGame");
    ButtonAt("Canvas/CancelButton")->Press();
    ButtonAt("Canvas/RateButton")->Press();
    Frames(3);
    EXPECT_EQ(activeScene(), build()[rating + 1]);
    EXPECT_EQ(record().completedLevels, rating);
    EXPECT_FALSE(record().gameRated) << "the second press came while the level loaded";
}

}  // namespace
}  // namespace pw
