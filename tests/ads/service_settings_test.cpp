/*
 * Checks how service settings are merged from two JSON texts, how failed ad loads are spaced out,
 * and that ids and keys reach the services without appearing in the log. The merge and the delay
 * formula are tested directly, the rest by playing the shipped game.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/service_settings.h"
#include "ads/zarnox_ads_controller.h"
#include "support/engine_fixture.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

using ServiceSettingsTest = EngineTest;

TEST_F(ServiceSettingsTest, TheEnvironmentOverridesTheFileKeyByKeyAndNothingIsLogged) {
    const std::string file =
        R"({"InterstitialAdUnitId": "file-i", "RewardedInterstitialAdUnitId": "file-r",)"
        R"( "Banner320x100AdUnitID": "file-b", "AttributionApiKey": "FILEKEY"})";
    // The override names a single key, so the three unit ids must still come from the file.
    const ServiceSettings s = ParseServiceSettings(file, R"({"AttributionApiKey": "SECRETKEY"})");
    EXPECT_EQ(s.interstitialAdUnitId, "file-i");
    EXPECT_EQ(s.rewardedAdUnitId, "file-r");
    EXPECT_EQ(s.bannerAdUnitId, "file-b");
    EXPECT_EQ(s.attributionApiKey, "SECRETKEY");

    // A damaged override keeps the file's values and names only where it came from.
    const ServiceSettings kept = ParseServiceSettings(file, "{\"AttributionApiKey\": \"SECRETKEY");
    EXPECT_EQ(kept.attributionApiKey, "FILEKEY");
    EXPECT_TRUE(log.contains("Service settings in PW_SERVICE_SETTINGS are not a JSON object"));
    // Searches for the common start of the key, so a partly printed value would be found as well.
    for (const std::string& line : log.texts()) EXPECT_EQ(line.find("SECRET"), std::string::npos);
}

// The wait doubles with each attempt, 1, 2, 4 and so on, and reaches its limit of 64 at the
// seventh. Attempt 1000 shows that the limit also holds where plain doubling would overflow.
TEST(AdRetry, FailedLoadsBackOffExponentiallyUpTo64Seconds) {
    struct Case {
        int attempt;
        float seconds;
    };
    for (const Case c :
         {Case{1, 1}, Case{2, 2}, Case{3, 4}, Case{7, 64}, Case{8, 64}, Case{1000, 64}}) {
        SCOPED_TRACE(c.attempt);
        EXPECT_EQ(ZarnoxAdsController::RetryDelay(c.attempt), c.seconds);
    }
}

TEST_F(ShippedGameTest, WithoutFillLoadsAreRetriedFurtherAndFurtherApart) {
    AdNetworkScript noFill;
    noFill.fill = false;
    SimulatedAdNetwork::SetDefaultScript(noFill);
    PlayFromStart(2.5f);  // consent settled, first loads out
    const SimulatedAdNetwork& net = SimulatedAdNetwork::Get();
    ASSERT_EQ(net.loadCount(AdKind::Interstitial), 1);
    // Each answer takes a second; retries wait 1, 2, 4 and 8 s after it.
    Frames(60 * 18);
    // Counted from the first load, the loads go out at about 0, 2, 5 and 10 seconds, and the fifth
    // is due at 19.
    EXPECT_EQ(net.loadCount(AdKind::Interstitial), 4);
    EXPECT_EQ(net.loadCount(AdKind::Rewarded), 4);
    Frames(60 * 120);
    // The later loads fall at about 19, 36, 69 and 134 seconds, which makes eight in all.
    EXPECT_LE(net.loadCount(AdKind::Interstitial), 8) << "never closer than 64 s apart";
}

TEST_F(ShippedGameTest, TheUnitIdsAndTheKeyReachTheServicesButNeverTheLog) {
    ServiceSettings::Reload();
    PlayFromStart(5.0f);
    const ServiceSettings& s = ServiceSettings::Get();
    // An empty value would be found in any log line, so the search below needs real ones.
    ASSERT_FALSE(s.bannerAdUnitId.empty() || s.attributionApiKey.empty());
    const std::vector<std::string>& requests = SimulatedAdNetwork::Get().requests();
    EXPECT_NE(std::find(requests.begin(), requests.end(), "load Banner " + s.bannerAdUnitId),
              requests.end());
    for (const std::string& line : log.texts())
        for (const std::string* secret : {&s.interstitialAdUnitId, &s.rewardedAdUnitId,
                                          &s.bannerAdUnitId, &s.attributionApiKey})
            EXPECT_EQ(line.find(*secret), std::string::npos) << line;
}

}  // namespace
}  // namespace pw
