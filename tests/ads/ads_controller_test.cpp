/*
 * Drives AdsController over the simulated network and checks what the rest of the game can
 * observe: the recorded ad events, the entries sent to GameAnalytics and the log. Time moves only
 * through Frames, at 60 frames a second, so waits are frame counts with a few to spare. A test
 * that calls Record after Loaded keeps the first load events out of its list. A default script is
 * set before the controller is made, while script() alters the network already in use.
 */
#include <gtest/gtest.h>

#include <thread>

#include "ads/ads_command_line.h"
#include "ads/zarnox_ads_controller.h"
#include "ads_test_fixture.h"
#include "core/game_links.h"

namespace pw {
namespace {

// Record comes before instance(), which makes the controller and starts the loads, so no load
// event is missed. The first 30 frames are half a second; 30 + 32 = 62 are just over the second a
// load takes.
TEST_F(AdsTest, MadeWithTheSimulatedProviderAndStartsLoadingAtOnce) {
    Record();
    AdsController* ads = AdsController::instance();
    EXPECT_TRUE(log.contains("Lorvex: Initializing Ads Controller Of Type: ZarnoxAdsController"));
    EXPECT_FALSE(ads->InterstitialAdLoaded());
    Frames(30);
    EXPECT_TRUE(events.empty());  // loads take a second
    Frames(32);
    EXPECT_EQ(events, (std::vector<std::string>{"interstitialLoaded", "rewardedLoaded"}));
    EXPECT_TRUE(ads->InterstitialAdLoaded());
    EXPECT_TRUE(ads->RewardedAdLoaded());
    EXPECT_EQ(GameLinks::ads(), static_cast<IAdsLifecycle*>(ads));
}

// Name and mode choose the provider together. "Zarnox" gives the working one only in Simulated
// mode, two other names quietly give the null provider, and an unknown name gives it too but logs
// an error.
TEST_F(AdsTest, ProviderNames) {
    struct Case {
        const char* name;
        AdsMode mode;
        const char* type;
        bool error;
    } cases[] = {{"Zarnox", AdsMode::Simulated, "ZarnoxAdsController", false},
                 {"Zarnox", AdsMode::None, "NullAdsController", false},
                 {"AppLovin", AdsMode::Simulated, "NullAdsController", false},
                 {"AddApptr", AdsMode::Simulated, "NullAdsController", false},
                 {"Other", AdsMode::Simulated, "NullAdsController", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round must find its own messages; a line left from the round before could satisfy
        // the checks below.
        log.clear();
        AdsController::SetSettings({c.mode, true});
        GameObject* go = GameObject::Create("ads");
        // Fields are set before Awake, as the scene loader does.
        go->SetActive(false);
        AdsController* ads = go->AddComponent<AdsController>();
        ads->adsProvider = c.name;
        go->SetActive(true);
        EXPECT_TRUE(
            log.contains(std::string("Lorvex: Initializing Ads Controller Of Type: ") + c.type));
        EXPECT_EQ(log.contains(LogLevel::Error, "Unknown ads provider"), c.error);
        // The working provider is a component on the facade's own object.
        ZarnoxAdsController* zarnox = go->GetComponent<ZarnoxAdsController>();
        EXPECT_EQ(zarnox != nullptr, std::string(c.type) == "ZarnoxAdsController");
        EXPECT_EQ(ads->provider(), zarnox ? static_cast<IAdsController*>(zarnox)
                                          : ads->provider());
        if (zarnox) {
            // Destroyed on its own, it leaves the facade without ads rather than dangling.
            engine.DestroyImmediate(zarnox);
            EXPECT_STREQ(ads->provider()->TypeName(), "NullAdsController");
            EXPECT_FALSE(ads->InterstitialAdLoaded());
        }
        // The controller goes with its object, so the next round does not start beside the old
        // one.
        engine.DestroyImmediate(go);
    }
}

TEST_F(AdsTest, NullProviderRunsWithoutAds) {
    AdsController::SetSettings({AdsMode::None, true});
    Record();
    AdsController* ads = AdsController::instance();
    Frames(120);
    EXPECT_FALSE(ads->RewardedAdLoaded());
    // The request is still answered without a provider: the id is 0 and one failed show is
    // reported, with the error Unknown instead of the NoFill used when the network has no ad.
    EXPECT_EQ(ads->ShowRewardedAd("SkipLevelAdReward"), 0u);
    ASSERT_EQ(GameAnalyticsClient::Get().events().size(), 1u);
    EXPECT_EQ(*GameAnalyticsClient::Get().events()[0].adError, GAAdError::Unknown);
    // Together with the 120 frames above this makes 12 seconds in which no ad event may be raised.
    Frames(600);
    EXPECT_TRUE(events.empty());
}

TEST_F(AdsTest, NetworkCallbacksArriveOnItsThreadAndTheGameHearsThemOnTheMainLoop) {
    struct ThreadProbe : IAdNetworkListener {
        std::thread::id seen;
        void OnAdLoaded(AdKind) override { seen = std::this_thread::get_id(); }
        void OnAdFailedToLoad(AdKind, AdLoadError) override {}
        void OnAdOpened(AdKind) override {}
        void OnAdFailedToShow(AdKind) override {}
        void OnUserEarnedReward() override {}
        void OnAdClosed(AdKind) override {}
    };
    // The probe listens to the network directly, with no controller between them, so it records
    // the thread the network itself calls on.
    auto probe = std::make_shared<ThreadProbe>();
    SimulatedAdNetwork& net = SimulatedAdNetwork::Get();
    net.Initialize(probe, "app");
    net.Load(AdKind::Interstitial, "unit");
    Frames(62);
    // A default-constructed id means that no callback came. Without this check the next one would
    // pass even if nothing had been delivered.
    EXPECT_NE(probe->seen, std::thread::id());
    EXPECT_NE(probe->seen, std::this_thread::get_id());

    std::thread::id heard;
    // Subscribed before instance() so that the first load is heard. If the event never came, heard
    // would keep its default id and the comparison at the end would fail.
    Subscription s =
        AdsController::OnRewardedAdLoaded.Subscribe([&] { heard = std::this_thread::get_id(); });
    AdsController::instance();
    Frames(62);
    EXPECT_EQ(heard, std::this_thread::get_id());
}

TEST_F(AdsTest, RewardedWatchedToTheEndRelaysInOrder) {
    // The number in the scene name reappears in the analytics text as ID_12.
    Engine::Current().CreateScene("Lvl12");
    AdsController* ads = Loaded();
    Record();
    GameAnalyticsClient::Get().Clear();
    const uint64_t id = ads->ShowRewardedAd("LevelCoinsMultiplyAdReward");
    ASSERT_NE(id, 0u);
    EXPECT_EQ(ads->lastRewardedAdContext, "LevelCoinsMultiplyAdReward");
    // One frame is enough for the started event, while the watched and closed events need the
    // video to run.
    Frames(1);
    const std::string n = std::to_string(id) + " LevelCoinsMultiplyAdReward";
    EXPECT_EQ(events, (std::vector<std::string>{"started " + n}));
    // These frames cover the rest of the video, its closing and the load of the next one, which is
    // why rewardedLoaded ends the list.
    Frames(260);
    EXPECT_EQ(events, (std::vector<std::string>{"started " + n, "watched " + n,
                                                "rewardedClosed " + n, "rewardedLoaded"}));
    // The RewardedAd entry is sent between the show and the received reward; adEvents lists it by
    // its text because it is not of the Ad kind.
    EXPECT_EQ(adEvents(), (std::vector<std::string>{
                              "Show RewardedVideo", "RewardedAd:LevelCoinsMultiplyAdReward:ID_12",
                              "RewardReceived RewardedVideo", "Closed RewardedVideo"}));
    // Only entries of the Ad kind carry the SDK name and have the ad unit id as their text, so the
    // others are skipped.
    for (auto& e : GameAnalyticsClient::Get().events())
        if (e.kind == GameAnalyticsClient::Kind::Ad) {
            EXPECT_EQ(e.adSdkName, "Zarnox");
            EXPECT_EQ(e.text, ads->provider()->RewardedInterstitialAdUnitId());
        }
}

// A video left early still raises started and closed, and the next one loads, but no watched event
// appears. Code that pays must therefore wait for watched and not for closed.
TEST_F(AdsTest, RewardedClosedEarlyPaysNothing) {
    SimulatedAdNetwork::SetDefaultScript({.watchToEnd = false});
    AdsController* ads = Loaded();
    Record();
    const uint64_t id = ads->ShowRewardedAd("IAPCoinsAdReward");
    Frames(150);
    const std::string n = std::to_string(id) + " IAPCoinsAdReward";
    EXPECT_EQ(events,
              (std::vector<std::string>{"started " + n, "rewardedClosed " + n, "rewardedLoaded"}));
}

TEST_F(AdsTest, RewardedWithNoneLoadedSendsOnlyFailedShow) {
    SimulatedAdNetwork::SetDefaultScript({.fill = false});
    AdsController* ads = Loaded();
    Record();
    GameAnalyticsClient::Get().Clear();
    // The returned 0 is the only sign the caller gets, as no started or closed event follows.
    // UIWinPanelController::OnAdNextButton depends on this to unblock its buttons.
    EXPECT_EQ(ads->ShowRewardedAd("SkipLevelAdReward"), 0u);
    Frames(120);
    EXPECT_TRUE(events.empty());
    ASSERT_EQ(GameAnalyticsClient::Get().events().size(), 1u);
    const auto& e = GameAnalyticsClient::Get().events()[0];
    EXPECT_EQ(e.adAction, GAAdAction::FailedShow);
    EXPECT_EQ(e.adType, GAAdType::RewardedVideo);
    EXPECT_EQ(*e.adError, GAAdError::NoFill);
}

TEST_F(AdsTest, NoFillIsRetried) {
    SimulatedAdNetwork::SetDefaultScript({.fill = false});
    AdsController* ads = Loaded();
    Record();
    // Only the network's answer changes here. The test makes no new request, so the loads that
    // succeed below must come from the controller's own retries.
    SimulatedAdNetwork::Get().script().fill = true;
    // Twelve seconds leave ample room for a first retry after a second's wait and the second its
    // load takes.
    Frames(60 * 12);
    EXPECT_TRUE(ads->InterstitialAdLoaded());
    EXPECT_EQ(events, (std::vector<std::string>{"interstitialLoaded", "rewardedLoaded"}));
}

TEST_F(AdsTest, InterstitialIsAnnouncedAndShownAfterTheDelay) {
    AdsController* ads = Loaded();
    Record();
    GameAnalyticsClient::Get().Clear();
    const uint64_t id = ads->ShowInterstitialAd();
    // The open event is raised inside the call, before any frame runs, so listeners can block
    // their buttons ahead of the ad itself.
    EXPECT_EQ(events, (std::vector<std::string>{"interstitialOpen " + std::to_string(id)}));
    // The ad appears about 90 frames, or 1.5 seconds, after the call: nothing has been sent after
    // 89 frames, and the show is there after 91.
    Frames(89);
    EXPECT_TRUE(adEvents().empty());
    Frames(2);
    EXPECT_EQ(adEvents(), (std::vector<std::string>{"Show Interstitial"}));
    // Showing uses the ad up, so none is loaded until the replacement requested after closing
    // arrives.
    EXPECT_FALSE(ads->InterstitialAdLoaded());
    Frames(60 * 3 + 2);
    EXPECT_EQ(events, (std::vector<std::string>{"interstitialOpen " + std::to_string(id),
                                                "interstitialClosed " + std::to_string(id)}));
    EXPECT_EQ(adEvents(), (std::vector<std::string>{"Show Interstitial", "Closed Interstitial"}));
    Frames(62);
    EXPECT_TRUE(ads->InterstitialAdLoaded());
}

// Both requests are announced while one ad is loaded. The second finds nothing to show when its
// delay ends, yet it still gets its closed event; otherwise a listener that blocked its buttons on
// open would stay blocked.
TEST_F(AdsTest, InterstitialGoneBeforeTheDelayEndsStillCloses) {
    AdsController* ads = Loaded();
    Record();
    const uint64_t first = ads->ShowInterstitialAd();
    const uint64_t second = ads->ShowInterstitialAd();  // the one ad goes to the first
    // Just past the 90-frame delay the first ad is still on screen, so only the second request has
    // closed.
    Frames(92);
    EXPECT_EQ(events, (std::vector<std::string>{"interstitialOpen " + std::to_string(first),
                                                "interstitialOpen " + std::to_string(second),
                                                "interstitialClosed " + std::to_string(second)}));
    EXPECT_TRUE(log.contains("Interstitial no longer loaded; nothing shown"));
}

TEST_F(AdsTest, InterstitialThatNeverReportsClosingIsClosedByTheWatchdog) {
    SimulatedAdNetwork::SetDefaultScript({.interstitialCloses = false});
    AdsController* ads = Loaded();
    Record();
    const uint64_t id = ads->ShowInterstitialAd();
    // After 30 seconds the open event is still the only one. The watchdog must act within the next
    // two seconds and raise the closed event with the id of the request.
    Frames(60 * 30);
    EXPECT_EQ(events.size(), 1u);
    Frames(60 * 2);
    EXPECT_EQ(events.back(), "interstitialClosed " + std::to_string(id));
    EXPECT_TRUE(
        log.contains(LogLevel::Warning, "Interstitial did not report closing; treated as closed"));
}

TEST_F(AdsTest, ARepeatedRewardReportPaysOnce) {
    AdsController* ads = Loaded();
    Record();
    ads->ShowRewardedAd("IAPCoinsAdReward");
    // Both reports are raised by hand before any frame runs, so the simulated video adds none of
    // its own. The first one settles the open request, and the second finds none and is only
    // logged.
    ads->provider()->OnRewarededAdWatched.Rise();
    ads->provider()->OnRewarededAdWatched.Rise();
    // rfind with position 0 can match only at the start of the text, so this counts the entries
    // beginning with "watched".
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](auto& e) { return e.rfind("watched", 0) == 0; }),
              1);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Reward reported with no open request; ignored"));
}

TEST_F(AdsTest, BannerLoadsOnFirstShowAndHides) {
    AdsController* ads = Loaded();
    SimulatedAdNetwork& net = SimulatedAdNetwork::Get();
    ads->ShowBannerAd();
    // The first call only starts the load, and the banner appears once that has finished.
    EXPECT_FALSE(net.bannerVisible());
    Frames(62);
    EXPECT_TRUE(net.bannerVisible());
    ads->HideBannerAd();
    EXPECT_FALSE(net.bannerVisible());
    // Hiding keeps the loaded banner, so this second call shows it at once, with no frames in
    // between.
    ads->ShowBannerAd();
    EXPECT_TRUE(net.bannerVisible());
}

TEST_F(AdsTest, CommandLineSettings) {
    // The arguments are the mode, whether ads fill and how far videos are watched; "early" turns
    // watchToEnd off.
    EXPECT_TRUE(ConfigureAdsFromCommandLine("none", "no", "early"));
    EXPECT_EQ(AdsController::settings().mode, AdsMode::None);
    EXPECT_FALSE(SimulatedAdNetwork::defaultScript().fill);
    EXPECT_FALSE(SimulatedAdNetwork::defaultScript().watchToEnd);
    EXPECT_TRUE(ConfigureAdsFromCommandLine("simulated", "yes", "full"));
    EXPECT_EQ(AdsController::settings().mode, AdsMode::Simulated);
    EXPECT_TRUE(SimulatedAdNetwork::defaultScript().fill);
    // One bad value makes the call fail, and the mode set by the call before it stays in force.
    EXPECT_FALSE(ConfigureAdsFromCommandLine("lots", "yes", "full"));
    EXPECT_TRUE(log.contains(LogLevel::Error,
                             "Bad ad settings: --ads lots --ads-fill yes --ads-watch full"));
    EXPECT_EQ(AdsController::settings().mode, AdsMode::Simulated);
}

TEST_F(AdsTest, EachGameEventMeetsTheAdEventsSentBeforeIt) {
    Engine::Current().CreateScene("Lvl12");
    AdsController* ads = Loaded();
    GameAnalyticsClient::Get().Clear();
    // What a listener of each game-wide event finds already sent to GameAnalytics.
    std::vector<std::string> seen;
    // Notes the newest analytics entry at the moment an event is raised, which fixes the order
    // between the two.
    auto sentSoFar = [&](const char* name) {
        const std::vector<std::string> sent = adEvents();
        seen.push_back(std::string(name) + " after " + (sent.empty() ? "nothing" : sent.back()));
    };
    subs.push_back(AdsController::OnRewardedAdWatched.Subscribe(
        [&](const AdRequest&) { sentSoFar("watched"); }));
    subs.push_back(AdsController::OnRewardedAdClosed.Subscribe(
        [&](const AdRequest&) { sentSoFar("rewardedClosed"); }));
    subs.push_back(AdsController::OnInterstitialAdClosed.Subscribe(
        [&](const AdRequest&) { sentSoFar("interstitialClosed"); }));
    ads->ShowRewardedAd("IAPCoinsAdReward");
    Frames(260);
    ads->ShowInterstitialAd();
    Frames(60 * 6);
    // The order differs by kind of ad. A rewarded video's closing is sent to GameAnalytics before
    // the game hears of it, an interstitial's only afterwards, so its listener still finds the
    // show as the newest entry. The watched event likewise comes before the RewardReceived entry.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "watched after RewardedAd:IAPCoinsAdReward:ID_12",
                        "rewardedClosed after Closed RewardedVideo",
                        "interstitialClosed after Show Interstitial",
                    }));
}

}  // namespace
}  // namespace pw
