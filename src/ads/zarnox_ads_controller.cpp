/*
 * Keeps an interstitial and a rewarded ad ready, and a banner once asked for, by driving the ad
 * network and reacting to its answers. Load() sends a request; the answer reaches Relay on the
 * network's thread, is posted to the main loop and ends in a Handle method, which updates the
 * flags and may raise a subject, load the next ad or schedule a retry. The public methods share
 * those flags without a lock, so they must be called on the main loop too. Until the start
 * callback that follows Initialize() arrives, nothing is loaded.
 */
#include "ads/zarnox_ads_controller.h"

#include "ads/service_settings.h"
#include "platform/log/log.h"

namespace pw {

// Runs on the network's thread; only posts. `owner` is read and cleared on the main loop.
class ZarnoxAdsController::Relay final : public IAdNetworkListener,
                                         public std::enable_shared_from_this<Relay> {
public:
    Relay(ZarnoxAdsController* owner, std::shared_ptr<MainThreadInbox> inbox)
        : owner(owner), inbox_(std::move(inbox)) {}

    void OnAdLoaded(AdKind kind) override {
        Post([kind](ZarnoxAdsController& c) { c.HandleLoaded(kind); });
    }
    void OnAdFailedToLoad(AdKind kind, AdLoadError error) override {
        Post([kind, error](ZarnoxAdsController& c) { c.HandleFailedToLoad(kind, error); });
    }
    void OnAdOpened(AdKind kind) override {
        Post([kind](ZarnoxAdsController& c) { c.HandleOpened(kind); });
    }
    void OnAdFailedToShow(AdKind kind) override {
        Post([kind](ZarnoxAdsController& c) { c.HandleFailedToShow(kind); });
    }
    void OnUserEarnedReward() override {
        Post([](ZarnoxAdsController& c) { c.HandleReward(); });
    }
    void OnAdClosed(AdKind kind) override {
        Post([kind](ZarnoxAdsController& c) { c.HandleClosed(kind); });
    }
    // The network's start callback, also from its thread.
    void OnStarted() {
        Post([](ZarnoxAdsController& c) { c.HandleStarted(); });
    }

    ZarnoxAdsController* owner;

private:
    void Post(std::function<void(ZarnoxAdsController&)> fn) {
        // The lambda holds the relay itself, so a callback still queued after the controller is
        // destroyed finds a live relay with a null owner and does nothing.
        inbox_->Post([self = shared_from_this(), fn = std::move(fn)] {
            if (self->owner) fn(*self->owner);
        });
    }
    std::shared_ptr<MainThreadInbox> inbox_;
};

PW_REGISTER_COMPONENT(ZarnoxAdsController)

void ZarnoxAdsController::Declare(TypeBuilder<ZarnoxAdsController>& t) {
    using C = ZarnoxAdsController;
    t.op("Initialize", &C::Initialize)
        .op("ShowInterstitialAd", &C::ShowInterstitialAd)
        .op("ShowRewardedAd", &C::ShowRewardedAd)
        .op("ShowBannerAd", &C::ShowBannerAd)
        .op("HideBannerAd", &C::HideBannerAd);
}

ZarnoxAdsController::ZarnoxAdsController()
    : network_(SimulatedAdNetwork::Get()),
      relay_(std::make_shared<Relay>(this, MainThreadQueue::Get().inbox())) {
    // The unit ids are copied, so a later ServiceSettings::Reload() does not reach an existing
    // controller.
    const ServiceSettings& s = ServiceSettings::Get();
    interstitialUnit = s.interstitialAdUnitId;
    rewardedUnit = s.rewardedAdUnitId;
    bannerUnit = s.bannerAdUnitId;
}

// Must run on the main loop, where queued callbacks test `owner` without a lock.
ZarnoxAdsController::~ZarnoxAdsController() {
    relay_->owner = nullptr;
}

void ZarnoxAdsController::Initialize() {
    // Nothing loads before the network says it has started; a provider gone by then hears
    // nothing (the relay forgets its owner).
    std::weak_ptr<Relay> relay = relay_;
    network_.Initialize(relay_, kAppId, [relay] {
        if (std::shared_ptr<Relay> r = relay.lock()) r->OnStarted();
    });
}

void ZarnoxAdsController::HandleStarted() {
    initialized_ = true;
    ++starts_;
    Log::Info("Ad network started");
    // Every start replaces both ads by fresh ones (a load under way stays).
    Load(AdKind::Interstitial);
    Load(AdKind::Rewarded);
    // A loaded banner is kept on a restart; one asked for before the start is fetched now.
    if (bannerWanted_ && !bannerLoaded_) Load(AdKind::Banner);
}

void ZarnoxAdsController::Reconfigure(bool status) {
    Log::Info(std::string("Ads reconfigured: personalised ads ") + (status ? "on" : "off"));
    // Only on to off counts as withdrawn. As personalised_ starts true, a first call with false
    // does too; off to on keeps the ads at hand and affects later loads only.
    const bool withdrawn = personalised_ && !status;
    personalised_ = status;
    if (!withdrawn) return;
    // Ads fetched under the old consent go; what loads next is non-personalised.
    for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner}) {
        DestroyAd(kind);
        // Otherwise a load in progress would make Load() below return at once, with no request
        // made under the new consent.
        loading_[static_cast<int>(kind)] = false;
        retries_[static_cast<int>(kind)] = 0;
    }
    interstitialLoaded_ = rewardedLoaded_ = bannerLoaded_ = false;
    if (!initialized_) return;
    Load(AdKind::Interstitial);
    Load(AdKind::Rewarded);
    if (bannerWanted_) Load(AdKind::Banner);
}

float ZarnoxAdsController::RetryDelay(int attempt) {
    float delay = 1.0f;
    // Attempt 1 skips the loop and waits 1 s, attempt 4 doubles three times to 8 s, attempt 7
    // reaches 64 s. The test on the delay ends the loop there, however large the attempt number.
    for (int i = 1; i < attempt && delay < kMaxRetrySeconds; ++i) delay *= 2;
    return delay < kMaxRetrySeconds ? delay : kMaxRetrySeconds;
}

// Leaves the loaded flag alone: Load() and Reconfigure() clear it themselves, or a Show method
// would ask for a destroyed ad.
void ZarnoxAdsController::DestroyAd(AdKind kind) {
    bool& exists = hasAd_[static_cast<int>(kind)];
    if (!exists) return;
    exists = false;
    network_.Destroy(kind);
}

void ZarnoxAdsController::Load(AdKind kind) {
    bool& loading = loading_[static_cast<int>(kind)];
    // One request per kind at a time: a retry, a restart and a closed ad may all ask for the same
    // load.
    if (loading) return;
    loading = true;
    // The used or failed ad goes before its successor loads, with whatever it still had to
    // say; the banner is kept, as it is shown again and again.
    if (kind != AdKind::Banner) {
        (kind == AdKind::Interstitial ? interstitialLoaded_ : rewardedLoaded_) = false;
        DestroyAd(kind);
    }
    hasAd_[static_cast<int>(kind)] = true;
    const std::string& unit = kind == AdKind::Interstitial ? interstitialUnit
                              : kind == AdKind::Rewarded   ? rewardedUnit
                                                           : bannerUnit;
    network_.Load(kind, unit, personalised_);
}

void ZarnoxAdsController::HandleLoaded(AdKind kind) {
    loading_[static_cast<int>(kind)] = false;
    retries_[static_cast<int>(kind)] = 0;
    switch (kind) {
        case AdKind::Interstitial:
            // Set before the subject is raised, so a listener may show the ad from within it.
            interstitialLoaded_ = true;
            OnInterstitialAdLoaded.Rise();
            break;
        case AdKind::Rewarded:
            rewardedLoaded_ = true;
            OnRewardedAdLoaded.Rise();
            break;
        case AdKind::Banner:
            bannerLoaded_ = true;
            // A banner hidden while it was loading stays loaded but unseen until ShowBannerAd().
            if (bannerWanted_) network_.Show(AdKind::Banner);
            break;
    }
}

void ZarnoxAdsController::HandleFailedToLoad(AdKind kind, AdLoadError error) {
    loading_[static_cast<int>(kind)] = false;
    // Everything but NoFill is reported as Offline.
    const GAAdError reason = error == AdLoadError::NoFill ? GAAdError::NoFill : GAAdError::Offline;
    if (kind == AdKind::Interstitial) interstitialError_ = reason;
    if (kind == AdKind::Rewarded) rewardedError_ = reason;
    Log::Info(std::string(AdKindName(kind)) + " ad failed to load: " + GAName(reason));
    // An unwanted banner is not retried; the next ShowBannerAd() loads it.
    if (kind == AdKind::Banner && !bannerWanted_) return;
    // Counts failures in a row, as HandleLoaded() resets it: the third waits 4 s.
    const float delay = RetryDelay(++retries_[static_cast<int>(kind)]);
    StartCoroutine(RetryLoad(delay, kind));
}

Routine ZarnoxAdsController::RetryLoad(float seconds, AdKind kind) {
    co_await Wait::seconds(seconds);
    Load(kind);
}

void ZarnoxAdsController::HandleOpened(AdKind kind) {
    if (kind == AdKind::Rewarded) OnRewardedAdStarted.Rise();
}

void ZarnoxAdsController::HandleFailedToShow(AdKind kind) {
    // The ad is gone either way: report it closed so that nobody waits for it, and load
    // another.
    if (kind == AdKind::Interstitial) OnInterstitialAdClosed.Rise();
    if (kind == AdKind::Rewarded) OnRewardedAdClosed.Rise();
    if (initialized_ && kind != AdKind::Banner) Load(kind);
}

// Reports the reward only; the replacement load waits for HandleClosed().
void ZarnoxAdsController::HandleReward() {
    OnRewarededAdWatched.Rise();
}

void ZarnoxAdsController::HandleClosed(AdKind kind) {
    if (kind == AdKind::Interstitial) OnInterstitialAdClosed.Rise();
    if (kind == AdKind::Rewarded) OnRewardedAdClosed.Rise();
    if (initialized_ && kind != AdKind::Banner) Load(kind);
}

void ZarnoxAdsController::ShowInterstitialAd() {
    // Returns without raising a subject, so a caller that waits for the closed event has to check
    // InterstitialAdLoaded() first.
    if (!interstitialLoaded_) return;
    interstitialLoaded_ = false;
    network_.Show(AdKind::Interstitial);
}

void ZarnoxAdsController::ShowRewardedAd() {
    if (!rewardedLoaded_) return;
    // Cleared before showing, so a second call does nothing until the next ad has loaded.
    rewardedLoaded_ = false;
    network_.Show(AdKind::Rewarded);
}

void ZarnoxAdsController::ShowBannerAd() {
    bannerWanted_ = true;
    if (!initialized_) return;  // loaded once the network starts
    // While a load is under way Load() returns at once, and HandleLoaded() shows the banner
    // because bannerWanted_ is set by now.
    if (bannerLoaded_)
        network_.Show(AdKind::Banner);
    else
        Load(AdKind::Banner);
}

void ZarnoxAdsController::HideBannerAd() {
    bannerWanted_ = false;
    network_.HideBanner();
}

}  // namespace pw
