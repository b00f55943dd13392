// The provider waits for the ad network's start callback before it loads anything, however
// late the callback comes, and whatever happened to the provider meanwhile.
#include <gtest/gtest.h>

#include "ads/zarnox_ads_controller.h"
#include "ads_test_fixture.h"

namespace pw {
namespace {

class NetworkStart : public AdsTest {
protected:
    // The facade with its provider started at creation, on a network that calls back from
    // its start after `startSeconds`.
    AdsController* Facade(float startSeconds) {
        SimulatedAdNetwork::SetDefaultScript({.startSeconds = startSeconds});
        AdsController* ads = AdsController::instance();
        provider = static_cast<ZarnoxAdsController*>(ads->provider());
        return ads;
    }
    static const std::vector<std::string>& Requests() {
        return SimulatedAdNetwork::Get().requests();
    }
    // The requests without their unit ids ("load Interstitial").
    static std::vector<std::string> Kinds() {
        std::vector<std::string> out;
        for (const std::string& r : Requests()) {
            const size_t second = r.find(' ', r.find(' ') + 1);
            const bool nonPersonalised = r.find("non-personalised") != std::string::npos;
            out.push_back(r.substr(0, second) + (nonPersonalised ? " np" : ""));
        }
        return out;
    }
    ZarnoxAdsController* provider = nullptr;
};

TEST_F(NetworkStart, NothingLoadsBeforeALateCallbackAndAllOfItAfter) {
    AdsController* ads = Facade(8.0f);
    ads->ShowBannerAd();  // a level starts meanwhile
    Frames(8 * 60 - 5);
    EXPECT_FALSE(provider->started());
    EXPECT_EQ(Kinds(), std::vector<std::string>{"initialize puzzlewright"});
    EXPECT_FALSE(ads->InterstitialAdLoaded());

    Frames(10);  // the callback, handed to the main loop
    EXPECT_TRUE(provider->started());
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"initialize puzzlewright", "load Interstitial",
                                                 "load Rewarded", "load Banner"}));
    Frames(62);
    EXPECT_TRUE(ads->InterstitialAdLoaded());
    EXPECT_TRUE(ads->RewardedAdLoaded());
    EXPECT_TRUE(SimulatedAdNetwork::Get().bannerVisible());
}

TEST_F(NetworkStart, ACallbackAfterAWithdrawalLoadsNonPersonalisedAds) {
    AdsController* ads = Facade(3.0f);
    Frames(60);
    ads->Reconfigure(false);
    Frames(3 * 60);
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"initialize puzzlewright", "load Interstitial np",
                                                 "load Rewarded np"}));
}

TEST_F(NetworkStart, ACallbackForAProviderThatIsGoneIsDropped) {
    AdsController* ads = Facade(2.0f);
    Frames(60);
    engine.DestroyImmediate(ads->gameObject());
    Frames(3 * 60);
    EXPECT_EQ(Kinds(), std::vector<std::string>{"initialize puzzlewright"});
    EXPECT_EQ(SimulatedAdNetwork::Get().delivered(),
              std::vector<std::string>{"OnInitializationComplete"});
}

TEST_F(NetworkStart, EveryStartReplacesBothAdsAndOverlappingStartsLoadOnce) {
    AdsController* ads = Facade(1.0f);
    ads->InitializeAds();  // started again before the first callback
    Frames(2 * 60 + 10);
    EXPECT_EQ(provider->starts(), 2);
    EXPECT_EQ(SimulatedAdNetwork::Get().loadCount(AdKind::Interstitial), 1);
    EXPECT_EQ(SimulatedAdNetwork::Get().loadCount(AdKind::Rewarded), 1);
    ASSERT_TRUE(ads->InterstitialAdLoaded());

    // A start later (a new agreement) drops the loaded ads for fresh ones.
    ads->InitializeAds();
    Frames(61);
    EXPECT_FALSE(ads->InterstitialAdLoaded());
    EXPECT_EQ(SimulatedAdNetwork::Get().loadCount(AdKind::Interstitial), 2);
    EXPECT_EQ(Kinds().back(), "load Rewarded");
    EXPECT_EQ(Kinds()[Kinds().size() - 2], "destroy Rewarded");
    Frames(61);
    EXPECT_TRUE(ads->InterstitialAdLoaded());
}

}  // namespace
}  // namespace pw
