/*
 * Pays one reward per panel and moves the game on to the next level. The plain button pays at
 * once; the ad button stores the id of the video it asked for, and payment waits for a watched
 * event carrying that id. Two flags steer this: nextButtonPressed is a block that ad events can
 * set and lift, while choiceMade_ is set once and keeps the block in place from then on. Awake
 * subscribes to the static ad events, and OnDestroy must drop those subscriptions because their
 * callbacks hold a pointer to the panel.
 */
#include "ui/ui_win_panel_controller.h"

#include "audio/sound_clip_player.h"
#include "core/globals.h"
#include "levels/level_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"
#include "ui/money_button_controller.h"
#include "ui/money_manager.h"
#include "ui/ui_coins_spawner.h"

namespace pw {
namespace {
void PlayCoins(const char* clip, Transform* at) {
    SoundClipPlayer::PlaySound(AudioClip::Load(clip), at, true, 1, false);
}
}  // namespace

PW_REGISTER_COMPONENT(UIWinPanelController)

void UIWinPanelController::Declare(TypeBuilder<UIWinPanelController>& t) {
    using C = UIWinPanelController;
    t.field("cameraCanvas", &C::cameraCanvas)
        .field("coinsSpawner", &C::coinsSpawner)
        .field("adCoinRect", &C::adCoinRect)
        .field("normalCoinRect", &C::normalCoinRect)
        .field("adButton", &C::adButton)
        .field("normalRewardText", &C::normalRewardText)
        .field("adRewardText", &C::adRewardText)
        .event("OnStartEvent", &C::OnStartEvent)
        .op("OnNormalNextButton", &C::OnNormalNextButton)
        .op("OnAdNextButton", &C::OnAdNextButton);
}

// A panel already asked to go, by itself or through its object, does not count, even if the search
// still returns it.
bool UIWinPanelController::panelOpened() {
    for (UIWinPanelController* p : Engine::Current().FindObjectsOfType<UIWinPanelController>())
        if (!p->destroyRequested() && !p->gameObject()->destroyRequested()) return true;
    return false;
}

void UIWinPanelController::Awake() {
    if (Canvas* c = cameraCanvas.get()) c->renderMode = CanvasRenderMode::ScreenSpaceCamera;
    MoneyManager* money = MoneyManager::instance();
    if (money) moneyButtonController = money->moneyButtonController;
    // Without a counter the panel still works: the error is logged, moneyPanelCoinRect keeps its
    // unset handle, and the rewards are paid as usual.
    if (MoneyButtonController* counter = moneyButtonController.get())
        moneyPanelCoinRect = counter->coinImage;
    else
        Log::Error(kCoinsOverlayNotFoundLog);

    opened_ = AdsController::OnInterstitialAdOpen.Subscribe(
        [this](const AdRequest&) { InterstitialAdOpened(); });
    closed_ = AdsController::OnInterstitialAdClosed.Subscribe(
        [this](const AdRequest&) { InterstitialAdClosed(); });
    loaded_ = AdsController::OnRewardedAdLoaded.Subscribe([this] { RewardedAdLoaded(); });
    watched_ = AdsController::OnRewardedAdWatched.Subscribe([this](const AdRequest& r) {
        // request_ is 0 while this panel has no video open, so the test for 0 keeps an event
        // without an id from matching it. The id comparison leaves out videos requested elsewhere.
        if (r.id != 0 && r.id == request_) AdNextButtonWatched();
    });
    started_ = AdsController::OnRewardedAdStarted.Subscribe([this](const AdRequest& r) {
        if (r.id != 0 && r.id == request_) AdNextButtonClosed();
    });

    const Globals* g = Globals::instance();
    // This is only the starting state; a video that finishes loading later enables the button
    // through RewardedAdLoaded.
    if (Button* b = adButton.get()) b->interactable = AdsController::instance()->RewardedAdLoaded();
    if (Text* t = normalRewardText.get()) t->text = std::to_string(g->standardLevelReward);
    if (Text* t = adRewardText.get()) t->text = std::to_string(g->rewardedLevelReward);
}

void UIWinPanelController::OnDestroy() {
    if (MoneyButtonController* c = moneyButtonController.get()) c->HideForWinPanel();
    opened_.reset(), closed_.reset(), loaded_.reset(), watched_.reset(), started_.reset();
    Tweens::Kill(this);
}

void UIWinPanelController::OnNormalNextButton() {
    if (nextButtonPressed) return;
    // Both flags are set before the level load and the payment, so a second press, or a late
    // watched event, cannot pay again.
    nextButtonPressed = true;
    choiceMade_ = true;
    LevelManager::instance()->LoadNextLevel(false, false);
    if (MoneyManager* m = MoneyManager::instance())
        m->AddMoney(Globals::instance()->standardLevelReward, false);
    if (UICoinsSpawner* s = coinsSpawner.get())
        s->SpawnCoins(10, normalCoinRect.get(), moneyPanelCoinRect.get());
    PlayCoins("Sounds_UI/coins_get_10", transform());
}

void UIWinPanelController::OnAdNextButton() {
    if (nextButtonPressed) return;
    nextButtonPressed = true;
    request_ = AdsController::instance()->ShowRewardedAd("LevelCoinsMultiplyAdReward");
    // No video after all: nothing will come back, so the buttons must not stay blocked.
    if (request_ == 0) nextButtonPressed = false;
}

void UIWinPanelController::AdNextButtonWatched() {
    // Tests choiceMade_ and not nextButtonPressed, since only choiceMade_ tells whether a reward
    // was paid.
    if (choiceMade_) return;
    // Forgetting the id makes further events of the same video fail the match in Awake.
    request_ = 0;
    nextButtonPressed = true;
    choiceMade_ = true;
    if (MoneyManager* m = MoneyManager::instance())
        m->AddMoney(Globals::instance()->rewardedLevelReward, false);
    if (UICoinsSpawner* s = coinsSpawner.get())
        s->SpawnCoins(15, adCoinRect.get(), moneyPanelCoinRect.get());
    PlayCoins("Sounds_UI/coins_get_50", transform());
    LevelManager::instance()->LoadNextLevel(false, false);
}

void UIWinPanelController::AdNextButtonClosed() {
    Log::Info("Closed");
    nextButtonPressed = choiceMade_;
    if (Button* b = adButton.get()) b->interactable = AdsController::instance()->RewardedAdLoaded();
}

void UIWinPanelController::InterstitialAdOpened() {
    nextButtonPressed = true;
}

// Closing an interstitial never unblocks a panel whose choice has been made.
void UIWinPanelController::InterstitialAdClosed() {
    nextButtonPressed = choiceMade_;
}

void UIWinPanelController::RewardedAdLoaded() {
    // Changes only how the button reacts to input. While nextButtonPressed is set, OnAdNextButton
    // still returns early.
    if (Button* b = adButton.get()) b->interactable = true;
}

}  // namespace pw
