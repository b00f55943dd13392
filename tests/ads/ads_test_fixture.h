/*
 * Gives ad tests a common starting point and the means to compare events as plain text. Settings
 * and default script are static, so they are set before a test and put back afterwards, which
 * keeps one test's choices out of the next. Loaded makes the controller and lets its first loads
 * finish; calling Record before or after it decides whether those loads are listed.
 */
#pragma once
// An engine with the ads facade over the simulated network, and a record of the game-wide
// ad events in the order they were raised.
#include <string>
#include <vector>

#include "ads/ads_controller.h"
#include "platform/sdk/ad_network.h"
#include "platform/sdk/analytics_clients.h"
#include "support/engine_fixture.h"

namespace pw {

class AdsTest : public EngineTest {
protected:
    AdsTest() {
        AdsController::SetSettings({AdsMode::Simulated, true});
        SimulatedAdNetwork::SetDefaultScript({});
    }
    ~AdsTest() override {
        AdsController::SetSettings({AdsMode::Simulated, true});
        SimulatedAdNetwork::SetDefaultScript({});
    }
    void Record() {
        auto add = [this](const char* name) {
            return [this, name](const AdRequest& r) {
                // Gives for example "started 7 IAPCoinsAdReward", or "interstitialOpen 7" when the
                // context is empty.
                events.push_back(std::string(name) + " " + std::to_string(r.id) +
                                 (r.context.empty() ? "" : " " + r.context));
            };
        };
        subs.push_back(AdsController::OnRewardedAdWatched.Subscribe(add("watched")));
        subs.push_back(AdsController::OnRewardedAdClosed.Subscribe(add("rewardedClosed")));
        subs.push_back(AdsController::OnRewardedAdStarted.Subscribe(add("started")));
        subs.push_back(AdsController::OnInterstitialAdClosed.Subscribe(add("interstitialClosed")));
        subs.push_back(AdsController::OnInterstitialAdOpen.Subscribe(add("interstitialOpen")));
        subs.push_back(AdsController::OnInterstitialAdLoaded.Subscribe(
            [this] { events.push_back("interstitialLoaded"); }));
        subs.push_back(AdsController::OnRewardedAdLoaded.Subscribe(
            [this] { events.push_back("rewardedLoaded"); }));
    }
    // The facade, with its ads loaded (one second of frames).
    AdsController* Loaded() {
        AdsController* ads = AdsController::instance();
        // Two frames more than the second a load takes.
        Frames(62);
        return ads;
    }
    // Ad entries are reduced to action and type, such as "Show Interstitial"; other entries appear
    // as their text.
    std::vector<std::string> adEvents() const {
        std::vector<std::string> out;
        for (auto& e : GameAnalyticsClient::Get().events())
            if (e.kind == GameAnalyticsClient::Kind::Ad)
                out.push_back(std::string(GAName(e.adAction)) + " " + GAName(e.adType));
            else
                out.push_back(e.text);
        return out;
    }

    std::vector<std::string> events;
    // Declared after events, so it is destroyed first, before the vector the callbacks write to.
    std::vector<Subscription> subs;
};

}  // namespace pw
