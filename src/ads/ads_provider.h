#pragma once
// What the ads facade needs of an ad provider, and the provider that shows nothing.
#include <string>

#include "core/observable.h"
#include "platform/sdk/analytics_clients.h"

namespace pw {

class IAdsController {
public:
    virtual ~IAdsController() = default;
    Observable::Subject<> OnRewarededAdWatched;  // the player earned the reward
    Observable::Subject<> OnRewardedAdClosed;
    Observable::Subject<> OnRewardedAdStarted;
    Observable::Subject<> OnInterstitialAdClosed;
    Observable::Subject<> OnInterstitialAdLoaded;
    Observable::Subject<> OnRewardedAdLoaded;

    virtual bool InterstitialAdLoaded() const = 0;
    virtual bool RewardedAdLoaded() const = 0;
    virtual bool BannerAdLoaded() const = 0;
    virtual std::string InterstitialAdUnitId() const = 0;
    virtual std::string RewardedInterstitialAdUnitId() const = 0;
    // Why the last ad of the kind was not available.
    virtual GAAdError LatestInterstitialAdError() const = 0;
    virtual GAAdError LatestRewardedAdError() const = 0;

    // Starts the network and loads the first ads.
    virtual void Initialize() = 0;
    // A changed consent (false: withdrawn).
    virtual void Reconfigure(bool status) = 0;
    virtual void ShowInterstitialAd() = 0;
    virtual void ShowRewardedAd() = 0;
    // Loads the banner first when needed.
    virtual void ShowBannerAd() = 0;
    virtual void HideBannerAd() = 0;
    // The class name, for the log.
    virtual const char* TypeName() const = 0;
};

// No ads: nothing loads, nothing shows, no subject is ever raised.
class NullAdsController final : public IAdsController {
public:
    std::string Banner320x100AdUnitID;

    bool InterstitialAdLoaded() const override { return false; }
    bool RewardedAdLoaded() const override { return false; }
    bool BannerAdLoaded() const override { return false; }
    std::string InterstitialAdUnitId() const override { return ""; }
    std::string RewardedInterstitialAdUnitId() const override { return ""; }
    GAAdError LatestInterstitialAdError() const override { return GAAdError::Unknown; }
    GAAdError LatestRewardedAdError() const override { return GAAdError::Unknown; }
    void Initialize() override {}
    void Reconfigure(bool) override {}
    void ShowInterstitialAd() override {}
    void ShowRewardedAd() override {}
    void ShowBannerAd() override {}
    void HideBannerAd() override {}
    const char* TypeName() const override { return "NullAdsController"; }
};

}  // namespace pw
