/*
 * Runs a pop-up that pays coins for watching an ad. Opening instantiates the template with zero
 * alpha, Awake wires up the counter, back handling and ad availability, and Start fades the panel
 * in. A button press stores the id of the ad it requested, and an ad event pays only when it
 * carries that id, after which both ad subscriptions end. Back fades the panel out and destroys
 * it, and OnDestroy cancels whatever tweens and subscriptions are left.
 */
#include "ui/ui_coins_panel_controller.h"

#include "core/globals.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_loader.h"
#include "platform/tween/tweens.h"
#include "ui/money_button_controller.h"
#include "ui/money_manager.h"
#include "ui/region.h"
#include "ui/ui_coins_spawner.h"
#include "ui/ui_win_panel_controller.h"

namespace pw {

PW_REGISTER_COMPONENT(UICoinsPanelController)

void UICoinsPanelController::Declare(TypeBuilder<UICoinsPanelController>& t) {
    using C = UICoinsPanelController;
    t.field("alphaCanvas", &C::alphaCanvas)
        .field("fadeInTime", &C::fadeInTime)
        .field("fadeOutTime", &C::fadeOutTime)
        .field("adWatchedCoinRect", &C::adWatchedCoinRect)
        .field("uICoinsSpawner", &C::uICoinsSpawner)
        .field("watchAdButton", &C::watchAdButton)
        .field("watchAdText", &C::watchAdText)
        .op("OnWatchAdButton", &C::OnWatchAdButton)
        .op("OnBackAction", &C::OnBackAction);
}

bool UICoinsPanelController::coinsPanelOpened() {
    // A panel no longer counts once destruction has been requested for it or for its object, so a
    // new one can open while the old one is still waiting to be removed.
    for (UICoinsPanelController* p : Engine::Current().FindObjectsOfType<UICoinsPanelController>())
        if (!p->destroyRequested() && !p->gameObject()->destroyRequested()) return true;
    return false;
}

void UICoinsPanelController::OpenCoinsPanel() {
    if (coinsPanelOpened()) return;
    GameObject* go = Instantiate(kCoinsPanelTemplate);
    if (!go) return;
    if (auto* panel = go->GetComponent<UICoinsPanelController>())
        if (CanvasGroup* g = panel->alphaCanvas.get()) g->alpha = 0;
}

void UICoinsPanelController::Awake() {
    if (MoneyManager* m = MoneyManager::instance())
        moneyButtonController = m->moneyButtonController;
    BackManager::instance()->RegisterObject(this);
    if (Text* t = watchAdText.get()) t->text = std::to_string(Globals::instance()->watchAdReward);
    AdsController* ads = AdsController::instance();
    const bool poland = InPoland();
    // The button reflects the ad kind used in this region, interstitial in Poland and rewarded
    // elsewhere. If none is loaded yet, the subscription below enables it when one arrives.
    if (Button* b = watchAdButton.get())
        b->interactable = poland ? ads->InterstitialAdLoaded() : ads->RewardedAdLoaded();
    adLoaded_ = (poland ? AdsController::OnInterstitialAdLoaded : AdsController::OnRewardedAdLoaded)
                    .Subscribe([this] { AdLoaded(); });
}

void UICoinsPanelController::Start() {
    if (CanvasGroup* g = alphaCanvas.get()) {
        Handle<CanvasGroup> h(g);
        Tweens::To<float>([h] { return h.get() ? h.get()->alpha : 0.0f; },
                          [h](float a) {
                              if (CanvasGroup* x = h.get()) x->alpha = a;
                          },
                          1.0f, fadeInTime)
            .SetEase(Ease::OutQuad)
            .SetId(this)
            .SetTarget(this);
    }
    if (MoneyButtonController* c = moneyButtonController.get()) c->ShowForCoinsPanel();
}

void UICoinsPanelController::OnWatchAdButton() {
    AdsController* ads = AdsController::instance();
    if (InPoland()) {
        adWatched_ = AdsController::OnInterstitialAdClosed.Subscribe([this](const AdRequest& r) {
            if (r.shown)
                Grant(r.id);
            else if (r.id == request_)
                request_ = 0;  // nothing was shown: nothing to pay, the button may ask again
        });
        request_ = ads->ShowInterstitialAd();
    } else {
        adWatched_ = AdsController::OnRewardedAdWatched.Subscribe(
            [this](const AdRequest& r) { Grant(r.id); });
        request_ = ads->ShowRewardedAd("IAPCoinsAdReward");
    }
    // An id of 0 means no request is pending, so the listener is dropped again.
    if (request_ == 0) adWatched_.reset();
}

void UICoinsPanelController::Grant(uint64_t request) {
    if (request == 0 || request != request_) return;  // somebody else's ad
    // Cleared before paying, so a second event with the same id fails the check above: once 7 is
    // paid, request_ is 0 and another 7 no longer matches.
    request_ = 0;
    AdWatched();
}

void UICoinsPanelController::AdWatched() {
    MoneyButtonController* counter = moneyButtonController.get();
    // The burst is decoration: the money is added even without a spawner or counter, and the
    // number of flying coins, 10, does not depend on the reward.
    if (UICoinsSpawner* s = uICoinsSpawner.get())
        if (counter) s->SpawnCoins(10, adWatchedCoinRect.get(), counter->coinImage.get());
    if (MoneyManager* m = MoneyManager::instance())
        m->AddMoney(Globals::instance()->watchAdReward, false);
    adWatched_.reset();
    adLoaded_.reset();
}

void UICoinsPanelController::AdLoaded() {
    if (Button* b = watchAdButton.get()) b->interactable = true;
}

void UICoinsPanelController::OnBackAction() {
    if (closing_) return;
    // Set before any teardown, so a second back press cannot start another fade or hide the
    // counter twice.
    closing_ = true;
    Handle<GameObject> go(gameObject());
    if (CanvasGroup* g = alphaCanvas.get()) {
        Handle<CanvasGroup> h(g);
        Tweens::To<float>([h] { return h.get() ? h.get()->alpha : 0.0f; },
                          [h](float a) {
                              if (CanvasGroup* x = h.get()) x->alpha = a;
                          },
                          0.0f, fadeOutTime)
            .SetEase(Ease::OutQuad)
            .SetId(this)
            .SetTarget(this)
            .OnComplete([go] {
                if (GameObject* o = go.get()) Object::Destroy(o);
            });
    } else {
        Object::Destroy(gameObject());
    }
    // The counter is left alone while a win panel is open. Otherwise it is told to hide as soon as
    // closing begins, not when the fade ends.
    if (!UIWinPanelController::panelOpened())
        if (MoneyButtonController* c = moneyButtonController.get()) c->HideForCoinsPanel();
}

void UICoinsPanelController::OnDestroy() {
    Tweens::Kill(this);
    adWatched_.reset();
    adLoaded_.reset();
    if (BackManager* b = Engine::Current().FindObjectOfType<BackManager>(true))
        b->UnregisterObject(this);
}

}  // namespace pw
