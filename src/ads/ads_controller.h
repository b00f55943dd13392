#pragma once
// The one way game code reaches ads: chooses the provider, forwards requests, turns the
// provider's notifications into game-wide events and reports each ad step to
// GameAnalytics.
//
// Every request gets an id, and each game-wide event names the request it belongs to, so
// a screen grants only what it asked for itself: one watched video pays one reward to one
// requester, and an interstitial shown at a level end pays nobody.
#include <cstdint>
#include <memory>
#include <string>

#include "ads/ads_provider.h"
#include "core/game_links.h"
#include "core/singleton.h"
#include "platform/events/notification.h"
#include "platform/scene/registry.h"

namespace pw {

class ZarnoxAdsController;

// Which request a game-wide ad event belongs to. id 0: none (a loaded event).
struct AdRequest {
    uint64_t id = 0;
    std::string context;  // the rewarded request's context; "" for interstitials
    // False when an interstitial request closes without anything shown (the ad was gone by
    // the end of the delay): nothing was watched, so nothing is earned.
    bool shown = true;
};

// How the ads run; the command line sets it before the facade is made.
enum class AdsMode { None, Simulated };
struct AdsSettings {
    AdsMode mode = AdsMode::Simulated;
    // False: the consent flow starts the ads once consent is settled.
    bool initializeAtCreation = false;
};

class AdsController : public Singleton<AdsController>, public IAdsLifecycle {
public:
    // Seconds between announcing an interstitial and showing it.
    static constexpr float AD_DELAY = 1.5f;
    // Seconds of play after which an interstitial that never reported closing counts as
    // closed, so that nothing waits for it for ever.
    static constexpr float kInterstitialCloseTimeout = 30.0f;

    // The provider's name; only "Zarnox" gives ads.
    std::string adsProvider = "Zarnox";
    std::string lastRewardedAdContext;

    // Game-wide events; listeners keep their subscription token.
    static inline Notification<const AdRequest&> OnRewardedAdWatched;
    static inline Notification<const AdRequest&> OnRewardedAdClosed;
    static inline Notification<const AdRequest&> OnRewardedAdStarted;
    static inline Notification<const AdRequest&> OnInterstitialAdClosed;
    static inline Notification<const AdRequest&> OnInterstitialAdOpen;
    static inline Notification<> OnInterstitialAdLoaded;
    static inline Notification<> OnRewardedAdLoaded;

    static void SetSettings(const AdsSettings& settings);
    static const AdsSettings& settings();

    ~AdsController() override;
    void Awake() override;

    bool RewardedAdLoaded() const { return provider()->RewardedAdLoaded(); }
    bool InterstitialAdLoaded() const { return provider()->InterstitialAdLoaded(); }
    IAdsController* provider() const;

    void InitializeAds() override;
    void Reconfigure(bool state) override;
    // Announces an interstitial at once and shows it AD_DELAY later; answers the request.
    uint64_t ShowInterstitialAd();
    // Answers the request, or 0 when no video is loaded (nothing will be granted).
    uint64_t ShowRewardedAd(const std::string& requestContext);
    void ShowBannerAd();
    void HideBannerAd();

    // The rewarded request being served, if any.
    const AdRequest& currentRewarded() const { return rewarded_; }

    static void Declare(TypeBuilder<AdsController>& t);

private:
    void CreateProvider();
    Routine InterstitialRoutine(uint64_t request);
    Routine CloseWatchdog(uint64_t request);
    void FinishInterstitial(uint64_t request);
    void HandleRewardedAdClosed();
    void HandleRewardedAdStarted();
    void HandleRewardedAdWatched();
    void HandleInterstitialAdClosed();
    void HandleInterstitialAdLoaded();
    void HandleRewardedAdLoaded();

    // The working provider is a component on this object; without one, nullProvider_.
    Handle<ZarnoxAdsController> zarnox_;
    std::unique_ptr<IAdsController> nullProvider_ = std::make_unique<NullAdsController>();
    uint64_t nextRequest_ = 0;
    uint64_t interstitialShowing_ = 0;  // the interstitial on screen, 0 when none
    AdRequest rewarded_;                // the rewarded request being served
    bool rewardPaid_ = false;
};

}  // namespace pw
