/*
 * Stands between the game and one ad provider, which is chosen when the controller awakes and is a
 * do-nothing one when no ads are wanted. Calls go down to the provider, and its notifications come
 * back through the Handle methods, which attach the open request and raise the static events. An
 * interstitial is announced, waits out a delay in a coroutine, and is then closed by the provider
 * or by a watchdog, whichever comes first. A rewarded video is tracked by rewarded_ and
 * rewardPaid_, which let one request pay once.
 */
#include "ads/ads_controller.h"

#include "ads/zarnox_ads_controller.h"
#include "core/level_id.h"
#include "platform/log/log.h"
#include "platform/sdk/analytics_clients.h"

namespace pw {
namespace {

// Built on first use, so the settings can be read or written before a controller exists.
AdsSettings& Settings() {
    static AdsSettings settings;
    return settings;
}

// Runs during static initialization for its side effect alone. The link asks for the instance at
// each call instead of keeping a pointer to it.
[[maybe_unused]] const bool linked = [] {
    GameLinks::ads = []() -> IAdsLifecycle* { return AdsController::instance(); };
    return true;
}();

}  // namespace

PW_REGISTER_COMPONENT(AdsController)

void AdsController::Declare(TypeBuilder<AdsController>& t) {
    t.field("adsProvider", &AdsController::adsProvider);
}

void AdsController::SetSettings(const AdsSettings& settings) {
    Settings() = settings;
}
const AdsSettings& AdsController::settings() {
    return Settings();
}

AdsController::~AdsController() = default;

// The order matters: the provider must exist before the handlers can be registered on it, and they
// are registered before InitializeAds so that no early notification is missed.
void AdsController::Awake() {
    GameObject::DontDestroyOnLoad(gameObject());
    CreateProvider();
    provider()->OnRewardedAdClosed.Register({this, &AdsController::HandleRewardedAdClosed});
    provider()->OnRewardedAdStarted.Register({this, &AdsController::HandleRewardedAdStarted});
    provider()->OnRewarededAdWatched.Register({this, &AdsController::HandleRewardedAdWatched});
    provider()->OnInterstitialAdClosed.Register({this, &AdsController::HandleInterstitialAdClosed});
    provider()->OnInterstitialAdLoaded.Register({this, &AdsController::HandleInterstitialAdLoaded});
    provider()->OnRewardedAdLoaded.Register({this, &AdsController::HandleRewardedAdLoaded});
    Log::Info(std::string("Lorvex: Initializing Ads Controller Of Type: ") +
              provider()->TypeName());
    if (Settings().initializeAtCreation) InitializeAds();
}

IAdsController* AdsController::provider() const {
    // A provider destroyed on its own leaves the game without ads, not with a dangling one.
    if (ZarnoxAdsController* z = zarnox_.get()) return z;
    // Made together with the controller, so callers can use the answer without a null check.
    return nullProvider_.get();
}

// Every path but the first ends with an empty handle and so with the null provider. "Zarnox" with
// mode None gets there without an error, as do the two other known names; an unlisted name is
// logged first.
void AdsController::CreateProvider() {
    if (adsProvider == "Zarnox") {
        if (Settings().mode == AdsMode::Simulated) {
            zarnox_ = gameObject()->AddComponent<ZarnoxAdsController>();
            return;
        }
    } else if (adsProvider != "AppLovin" && adsProvider != "AddApptr") {
        Log::Error("Unknown ads provider");
    }
    zarnox_.reset();
}

void AdsController::InitializeAds() {
    provider()->Initialize();
}
void AdsController::Reconfigure(bool state) {
    provider()->Reconfigure(state);
}
void AdsController::ShowBannerAd() {
    provider()->ShowBannerAd();
}
void AdsController::HideBannerAd() {
    provider()->HideBannerAd();
}

// Listeners of the open event run before the caller has received the id.
uint64_t AdsController::ShowInterstitialAd() {
    const uint64_t request = ++nextRequest_;
    OnInterstitialAdOpen.Raise(AdRequest{request, ""});
    StartCoroutine(InterstitialRoutine(request));
    return request;
}

Routine AdsController::InterstitialRoutine(uint64_t request) {
    co_await Wait::seconds(AD_DELAY);
    GameAnalyticsClient::Get().NewAdEvent(GAAdAction::Show, GAAdType::Interstitial, adsProvider,
                                          provider()->InterstitialAdUnitId());
    if (!provider()->InterstitialAdLoaded()) {
        // Nothing will be shown, so nothing would ever report closing: close it here.
        Log::Info("Interstitial no longer loaded; nothing shown");
        OnInterstitialAdClosed.Raise(AdRequest{request, "", false});
        co_return;
    }
    // Set before the provider is called, so that a close reported during that call still finds its
    // request.
    interstitialShowing_ = request;
    provider()->ShowInterstitialAd();
    StartCoroutine(CloseWatchdog(request));
}

Routine AdsController::CloseWatchdog(uint64_t request) {
    co_await Wait::seconds(kInterstitialCloseTimeout);
    // Compares ids instead of testing for 0: if request 7 has closed and 8 is on screen, the
    // watchdog of 7 must leave 8 alone.
    if (interstitialShowing_ != request) co_return;
    Log::Warning("Interstitial did not report closing; treated as closed");
    FinishInterstitial(request);
}

void AdsController::FinishInterstitial(uint64_t request) {
    // Cleared before the event, so a close reported after the timeout finds 0 and does not raise
    // the event twice.
    interstitialShowing_ = 0;
    OnInterstitialAdClosed.Raise(AdRequest{request, ""});
}

uint64_t AdsController::ShowRewardedAd(const std::string& requestContext) {
    lastRewardedAdContext = requestContext;
    GameAnalyticsClient& ga = GameAnalyticsClient::Get();
    if (!RewardedAdLoaded()) {
        ga.NewAdEvent(GAAdAction::FailedShow, GAAdType::RewardedVideo, adsProvider,
                      provider()->RewardedInterstitialAdUnitId(),
                      provider()->LatestRewardedAdError());
        // 0 can't be mistaken for a request, because ids start at 1. Interstitials and videos draw
        // from the same counter.
        return 0;
    }
    // A newer request replaces one still open: only the newest may be paid.
    rewarded_ = AdRequest{++nextRequest_, requestContext};
    rewardPaid_ = false;
    provider()->ShowRewardedAd();
    ga.NewAdEvent(GAAdAction::Show, GAAdType::RewardedVideo, adsProvider,
                  provider()->RewardedInterstitialAdUnitId());
    ga.NewDesignEvent("RewardedAd:" + requestContext + ":ID_" +
                      std::to_string(CurrentLevelIdOrMinusOne()));
    return rewarded_.id;
}

void AdsController::HandleRewardedAdStarted() {
    if (rewarded_.id == 0) return;
    OnRewardedAdStarted.Raise(rewarded_);
}

void AdsController::HandleRewardedAdWatched() {
    if (rewarded_.id == 0 || rewardPaid_) {
        Log::Warning("Reward reported with no open request; ignored");
        return;
    }
    // Marked before listeners run, so a second report for this request is ignored even if it
    // arrives during the event. The copy keeps the request intact should a listener open a new
    // one.
    rewardPaid_ = true;
    const AdRequest request = rewarded_;
    OnRewardedAdWatched.Raise(request);
    GameAnalyticsClient::Get().NewAdEvent(GAAdAction::RewardReceived, GAAdType::RewardedVideo,
                                          adsProvider, provider()->RewardedInterstitialAdUnitId());
}

void AdsController::HandleRewardedAdClosed() {
    GameAnalyticsClient::Get().NewAdEvent(GAAdAction::Closed, GAAdType::RewardedVideo, adsProvider,
                                          provider()->RewardedInterstitialAdUnitId());
    const AdRequest request = rewarded_;
    // Cleared before the event, so that a request opened by a listener is not wiped afterwards.
    // From here on, a late reward report finds id 0 and pays nothing.
    rewarded_ = AdRequest{};
    if (request.id != 0) OnRewardedAdClosed.Raise(request);
}

void AdsController::HandleInterstitialAdClosed() {
    // 0 here means the watchdog has already finished the request; the close is then only reported
    // to analytics.
    const uint64_t request = interstitialShowing_;
    if (request != 0) FinishInterstitial(request);
    GameAnalyticsClient::Get().NewAdEvent(GAAdAction::Closed, GAAdType::Interstitial, adsProvider,
                                          provider()->InterstitialAdUnitId());
}

void AdsController::HandleInterstitialAdLoaded() {
    OnInterstitialAdLoaded.Raise();
}
void AdsController::HandleRewardedAdLoaded() {
    OnRewardedAdLoaded.Raise();
}

}  // namespace pw
