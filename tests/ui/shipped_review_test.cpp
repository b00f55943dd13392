// The store's review dialog at the rate-panel counts, and the star row.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "levels/level_manager.h"
#include "platform/sdk/in_app_review.h"
#include "support/shipped_game.h"
#include "ui/in_game_review.h"
#include "ui/rate_screen_controller.h"

namespace pw {
namespace {

using ShippedReview = ShippedGameTest;

// Completes levels in the running game and compares the calls recorded by the desktop review
// client with an exact list, so a missing, extra or reordered call fails. The rule for when to ask
// is also tested directly through IsReviewDue(), and the star row on a bare component. The cast
// here relies on the service's client being a DesktopReview.
DesktopReview& Review() {
    return static_cast<DesktopReview&>(ReviewService::Get().client());
}

TEST_F(ShippedReview, AskedAtFiveAndFifteenCompletedLevelsOnly) {
    struct Case {
        int completedAfter;
        bool asked;
    };
    for (const Case c :
         {Case{4, false}, Case{5, true}, Case{6, false}, Case{14, false}, Case{15, true}}) {
        SCOPED_TRACE(c.completedAfter);
        // One level fewer is stored because OnLevelCompleted() adds the last: 4 becomes 5.
        SetPlayerFile({"completedLevels=" + std::to_string(c.completedAfter - 1)});
        auto run = StartRun(3.0f);
        LevelManager::instance()->OnLevelCompleted();
        run->Run(120, 1.0f / 60.0f);
        EXPECT_EQ(Review().calls(), c.asked ? (std::vector<std::string>{"request", "launch 1"})
                                            : std::vector<std::string>{});
    }
}

TEST_F(ShippedReview, ARequestErrorGoesToAnalyticsAndNothingIsLaunched) {
    SetPlayerFile({"completedLevels=4"});
    PlayFromStart(3.0f);
    // Set before the level is completed, since completion starts the request.
    Review().requestError = kReviewErrorRequestFlow;
    LevelManager::instance()->OnLevelCompleted();
    Frames(120);
    EXPECT_EQ(Review().calls(), std::vector<std::string>{"request"});
    EXPECT_TRUE(log.contains("[Facebook] LogAppEvent InGameReviewError_1 errorType=1"));
}

TEST(ReviewRule, AZeroFrequencyAsksOnceAndNeverDividesByZero) {
    EXPECT_TRUE(InGameReview::IsReviewDue(5, 5, 0));
    // One past the first count with a frequency of 0: a remainder by zero would be undefined
    // behaviour, so the answer must come without it.
    EXPECT_FALSE(InGameReview::IsReviewDue(6, 5, 0));
    EXPECT_FALSE(InGameReview::IsReviewDue(4, 5, 10));
}

TEST_F(ShippedReview, StarsStayWithinTheirBoundsEvenFromANegativeCount) {
    PlayFromStart(2.0f);
    GameObject* go = GameObject::Create("Stars");
    Text* text = go->AddComponent<Text>();
    struct Case {
        int start;
        bool add;
        const char* shown;
    };
    // Adding at 5 and removing at 1 change nothing; -4 plus one is -3, which is raised to 1.
    for (const Case c : {Case{5, true, "*****"}, Case{1, false, "*"}, Case{3, true, "****"},
                         Case{3, false, "**"}, Case{-4, true, "*"}}) {
        RateScreenController* r = go->AddComponent<RateScreenController>();
        r->screenText = text;
        r->stars = c.start;
        c.add ? r->AddStar() : r->RemoveStar();
        EXPECT_EQ(text->text, c.shown) << c.start;
        // Removes only the component; the object and its text serve the next case.
        GameObject::Destroy(r);
    }
}

}  // namespace
}  // namespace pw
