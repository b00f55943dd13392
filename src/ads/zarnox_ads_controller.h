#pragma once
// The ad provider over the ad network: loads an interstitial and a rewarded video when
// started and again after each is shown, retries a failed load with a growing pause, and
// raises its subjects on the main loop (the network answers on its own thread). Its unit
// ids are the build's settings (ads/service_settings.h). The facade adds it to its own
// object, so it goes with the facade.
#include <memory>

#include "ads/ads_provider.h"
#include "platform/scene/registry.h"
#include "platform/sdk/ad_network.h"
#include "platform/sdk/main_thread_queue.h"
#include "platform/time/routine.h"

namespace pw {

class ZarnoxAdsController final : public Component, public IAdsController {
public:
    // Failed loads retry after 1, 2, 4, ... seconds, never more than this apart.
    static constexpr float kMaxRetrySeconds = 64.0f;
    // Seconds before retry number `attempt` (1 for the first).
    static float RetryDelay(int attempt);
    // The app's id on the network.
    static constexpr const char* kAppId = "puzzlewright";

    ZarnoxAdsController();
    ~ZarnoxAdsController() override;
    static void Declare(TypeBuilder<ZarnoxAdsController>& t);

    // From the settings at creation.
    std::string interstitialUnit;
    std::string rewardedUnit;
    std::string bannerUnit;

    bool InterstitialAdLoaded() const override { return interstitialLoaded_; }
    bool RewardedAdLoaded() const override { return rewardedLoaded_; }
    bool BannerAdLoaded() const override { return bannerLoaded_; }
    std::string InterstitialAdUnitId() const override { return interstitialUnit; }
    std::string RewardedInterstitialAdUnitId() const override { return rewardedUnit; }
    GAAdError LatestInterstitialAdError() const override { return interstitialError_; }
    GAAdError LatestRewardedAdError() const override { return rewardedError_; }
    void Initialize() override;
    void Reconfigure(bool status) override;
    void ShowInterstitialAd() override;
    void ShowRewardedAd() override;
    void ShowBannerAd() override;
    void HideBannerAd() override;
    const char* TypeName() const override { return "ZarnoxAdsController"; }

    // The network has called back from its start (at least once).
    bool started() const { return initialized_; }
    // How many start callbacks arrived.
    int starts() const { return starts_; }
    bool bannerWanted() const { return bannerWanted_; }
    bool personalised() const { return personalised_; }

private:
    class Relay;  // the network's listener: hands each callback to the main loop
    friend class Relay;
    void HandleStarted();
    void Load(AdKind kind);
    // Drops the network's ad object of the kind, if there is one.
    void DestroyAd(AdKind kind);
    void HandleLoaded(AdKind kind);
    void HandleFailedToLoad(AdKind kind, AdLoadError error);
    void HandleOpened(AdKind kind);
    void HandleFailedToShow(AdKind kind);
    void HandleReward();
    void HandleClosed(AdKind kind);
    Routine RetryLoad(float seconds, AdKind kind);

    SimulatedAdNetwork& network_;
    std::shared_ptr<Relay> relay_;
    bool initialized_ = false;  // the network's start callback arrived
    int starts_ = 0;
    bool interstitialLoaded_ = false, rewardedLoaded_ = false, bannerLoaded_ = false;
    bool loading_[3] = {false, false, false};
    bool bannerWanted_ = false;
    bool personalised_ = true;
    int retries_[3] = {0, 0, 0};
    bool hasAd_[3] = {false, false, false};  // an ad object of the kind exists
    GAAdError interstitialError_ = GAAdError::Unknown, rewardedError_ = GAAdError::Unknown;
};

}  // namespace pw
