// The analytics services as the shipped game starts them: once per run, before the first
// event, and Facebook hears of every return from the background.
#include <algorithm>

#include "analytics/ad_impression_hooks.h"
#include "analytics/facebook_analytics_controller.h"
#include "platform/sdk/analytics_clients.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

using ShippedAnalytics = ShippedGameTest;

// Runs the real game from launch into its first level and reads the order of start-up from
// positions in the log.
TEST_F(ShippedAnalytics, ClientsStartOnceAtLaunchBeforeTheFirstEvent) {
    int impressions = 0;
    // Both hooks add to the same counter, so the single check for 0 at the end covers both.
    GAMopubIntegration::ListenForImpressions([&](const std::string&) { ++impressions; });
    TenjinMopubIntegration::ListenForImpressions([&](const std::string&) { ++impressions; });
    PlayFromStart(5.0f);
    ASSERT_EQ(activeScene(), build()[1]);

    const std::vector<std::string> texts = log.texts();
    // Gives the index of the first matching line, or texts.size() if there is none. A strict
    // less-than therefore holds only if the left-hand text was really logged.
    auto at = [&](const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) - texts.begin();
    };
    const auto firstEvent = at("[GameAnalytics] NewProgressionEvent Start \"3\"");
    // Must come before the comparisons with firstEvent: if the event were missing, its index would
    // be the end of the log and every logged line would count as earlier.
    ASSERT_LT(firstEvent, static_cast<long>(texts.size()));
    EXPECT_LT(at("[Facebook] Init"), at("[Facebook] ActivateApp"));
    EXPECT_LT(at("[Facebook] ActivateApp"),
              at("[Facebook] LogAppEvent LevelStarted valueToSum=3 levelId=3"));
    EXPECT_LT(at("[GameAnalytics] Initialize"), firstEvent);
    FacebookClient& facebook = FacebookClient::Get();
    EXPECT_TRUE(facebook.IsInitialized());
    EXPECT_EQ(facebook.activations(), 1);
    EXPECT_TRUE(GameAnalyticsClient::Get().initialized());

    // Going to the background adds no activation; only the return does, taking the count from 1 to
    // 2.
    engine.SetPaused(true);
    EXPECT_EQ(facebook.activations(), 1);
    engine.SetPaused(false);
    EXPECT_EQ(facebook.activations(), 2);

    // Skipping with a watched video: the next level starts nothing again.
    ButtonAt("UI_GameOverlay/Content/SkipButton")->Press();
    Frames(240);
    ASSERT_EQ(activeScene(), build()[2]);
    EXPECT_EQ(log.count("[Facebook] Init"), 1);
    EXPECT_EQ(log.count("[GameAnalytics] Initialize"), 1);
    EXPECT_EQ(facebook.activations(), 2);
    EXPECT_EQ(engine.FindObjectsOfType<FacebookAnalyticsController>().size(), 1u);
    EXPECT_EQ(impressions, 0);
}

TEST_F(ShippedAnalytics, AnSdkStartedAlreadyIsOnlyToldOfTheActivation) {
    FacebookClient::Get().Init();
    // Drops the line logged by Init above, so the final comparison sees only what the controller
    // itself causes.
    log.clear();
    FacebookAnalyticsController* controller = FacebookAnalyticsController::instance();
    EXPECT_EQ(controller->gameObject()->name, "FacebookController");
    EXPECT_EQ(FacebookAnalyticsController::instance(), controller);
    // The exact list proves two things: Init is not repeated on a started SDK, and asking for the
    // instance twice activates the app once.
    EXPECT_EQ(log.texts(), std::vector<std::string>{"[Facebook] ActivateApp"});
}

}  // namespace
}  // namespace pw
