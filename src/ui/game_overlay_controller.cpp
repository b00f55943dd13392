#include "ui/game_overlay_controller.h"

#include "ui/ui_options_controller.h"

#include <cstdint>
#include <limits>

#include "analytics/analytics_controller.h"
#include "audio/vibration_system.h"
#include "core/level_id.h"
#include "core/save/user_preferences.h"
#include "levels/level_manager.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/scene_manager.h"
#include "timers/persistent_timer.h"
#include "ui/money_button_controller.h"
#include "ui/money_manager.h"
#include "ui/region.h"
#include "ui/ui_coins_overlay.h"
#include "ui/ui_hints_controller.h"

namespace pw {

PW_REGISTER_COMPONENT(GameOverlayController)

void GameOverlayController::Declare(TypeBuilder<GameOverlayController>& t) {
    using C = GameOverlayController;
    t.field("skipAdButton", &C::skipAdButton)
        .field("UI_WinPanel", &C::UI_WinPanel)
        .field("UI_HintsTemplate", &C::UI_HintsTemplate)
        .field("levelText", &C::levelText)
        .field("adsRectTransform", &C::adsRectTransform)
        .event("OnLevelCompletedEvent", &C::OnLevelCompletedEvent)
        .event("OnLevelSkippedEvent", &C::OnLevelSkippedEvent)
        .event("OnDebugSkippedPrevEvent", &C::OnDebugSkippedPrevEvent)
        .event("OnDebugSkippedNextEvent", &C::OnDebugSkippedNextEvent)
        .op("SpawnWinPanel", &C::SpawnWinPanel)
        .op("OnOptionsButton", &C::OnOptionsButton)
        .op("OnHintButton", &C::OnHintButton)
        .op("OnSkipLevelButton", &C::OnSkipLevelButton)
        .op("OnSkipToNextLevelButton", &C::OnSkipToNextLevelButton)
        .op("OnSkipToPreviousLevelButton", &C::OnSkipToPreviousLevelButton);
}

namespace {
bool AdsDisabled() {
    return UserPreferences::instance()->playerData.adsDisabled_IAP;
}
}  // namespace

void GameOverlayController::Awake() {
    // The counter and its money manager must exist before the level can be completed.
    UICoinsOverlay::instance();
    if (LevelManager::instance()->CheckIfEndOfLevels()) {
        endOfLevels_ = true;
        return;
    }
    if (GameObject* hints = Instantiate(UI_HintsTemplate.path))
        UI_HintsController = hints->GetComponent<UIHintsController>();
    // Building the panel costs a frame of its own: do it now, in the load, rather than in
    // the frame the level is completed. A broken template is reported when it is needed.
    winPanel_ = PrepareTemplate(UI_WinPanel.path);
    if (RectTransform* r = adsRectTransform.get()) {
        r->SetOffsetMin({0, AdsDisabled() ? 0.0f : kBannerSpace});
        r->SetOffsetMax({0, 0});
    }
    AdsController* ads = AdsController::instance();
    const bool poland = InPoland();
    if (Button* b = skipAdButton.get())
        b->interactable = poland ? ads->InterstitialAdLoaded() : ads->RewardedAdLoaded();
    adLoaded_ = (poland ? AdsController::OnInterstitialAdLoaded : AdsController::OnRewardedAdLoaded)
                    .Subscribe([this] { AdLoaded(); });
}

void GameOverlayController::Start() {
    SetCurrentLevelName();
    AnalyticsController::OnLevelStarted(CurrentLevelIdOrMinusOne());
    if (!AdsDisabled()) AdsController::instance()->ShowBannerAd();
}

void GameOverlayController::OnDestroy() {
    winPanel_ = {};
    adLoaded_.reset();
    skipListener_.reset();
}

void GameOverlayController::SetCurrentLevelName() {
    if (Text* t = levelText.get())
        t->text +=
            " " + std::to_string(
                      std::int64_t{UserPreferences::instance()->playerData.completedLevels} + 1);
}

void GameOverlayController::OnLevelCompleted() {
    AnalyticsController::OnLevelCompleted(CurrentLevelIdOrMinusOne());
    UserPreferences* prefs = UserPreferences::instance();
    // A record at the largest count stays there rather than wrapping to a negative one.
    int& completed = prefs->playerData.completedLevels;
    if (completed < std::numeric_limits<int>::max()) completed += 1;
    prefs->playerData.currentHint = 0;
    prefs->Save();
    Log::Info("Levels completed: " + std::to_string(prefs->playerData.completedLevels));
    if (UIHintsController* h = UI_HintsController.get()) h->OnBackAction();
    if (MoneyManager* m = MoneyManager::instance())
        if (MoneyButtonController* c = m->moneyButtonController.get()) c->ShowForWinPanel();
    OnLevelCompletedEvent.Invoke();
    if (!AdsDisabled()) AdsController::instance()->HideBannerAd();
    LevelManager* levels = LevelManager::instance();
    AdsController* ads = AdsController::instance();
    if (levels->ShowAdOnLevelEnd() && ads->InterstitialAdLoaded()) {
        levels->SetShowAdOnLevelEnd(false);
        ads->ShowInterstitialAd();
        if (TimerTask timer = PersistentTimer::instance()->GetTimerForTask(kAdsTimerName))
            timer->StartTimer();
    }
}

void GameOverlayController::AdLoaded() {
    if (Button* b = skipAdButton.get()) b->interactable = true;
}

void GameOverlayController::SpawnWinPanel() {
    if (winPanel_.ready() && winPanel_.path() == UI_WinPanel.path)
        Instantiate(std::move(winPanel_));
    else
        Instantiate(UI_WinPanel.path);
}

void GameOverlayController::OnOptionsButton() {
    UIOptionsController::OpenOptions();
}

void GameOverlayController::OnHintButton() {
    if (VibrationSystem* v = VibrationSystem::instance()) v->TapPopVibrate();
    if (UIHintsController* h = UI_HintsController.get()) h->OpenHintsWindow();
}

void GameOverlayController::OnSkipLevelButton() {
    OnLevelSkippedEvent.Invoke();
    AdsController* ads = AdsController::instance();
    if (InPoland()) {
        if (!ads->InterstitialAdLoaded()) return;
        skipListener_ = AdsController::OnInterstitialAdClosed.Subscribe([this](const AdRequest& r) {
            if (r.id != 0 && r.id == skipRequest_ && r.shown) SkipToNextLevel();
        });
        skipRequest_ = ads->ShowInterstitialAd();
    } else {
        if (!ads->RewardedAdLoaded()) return;
        skipListener_ = AdsController::OnRewardedAdWatched.Subscribe([this](const AdRequest& r) {
            if (r.id != 0 && r.id == skipRequest_) SkipToNextLevel();
        });
        skipRequest_ = ads->ShowRewardedAd("SkipLevelAdReward");
        if (skipRequest_ == 0) skipListener_.reset();
    }
}

namespace {
// Moves the record to build index `completed` + 1 and loads it at once.
void JumpTo(int buildIndex) {
    UserPreferences* prefs = UserPreferences::instance();
    prefs->playerData.completedLevels = buildIndex - 1;
    prefs->playerData.currentHint = 0;
    prefs->Save();
}
}  // namespace

void GameOverlayController::SkipToNextLevel() {
    skipListener_.reset();
    adLoaded_.reset();
    skipRequest_ = 0;
    SceneManager& scenes = Engine::Current().sceneManager();
    const int b = scenes.GetActiveScene().buildIndex;
    const int n = scenes.sceneCountInBuildSettings();
    if (b >= n - 1) return;
    JumpTo(b + 1);
    scenes.LoadScene(b + 1);
}

void GameOverlayController::OnSkipToNextLevelButton() {
    SceneManager& scenes = Engine::Current().sceneManager();
    const int b = scenes.GetActiveScene().buildIndex;
    if (b >= scenes.sceneCountInBuildSettings() - 1) return;
    JumpTo(b + 1);
    OnDebugSkippedPrevEvent.Invoke();
    scenes.LoadScene(b + 1);
}

void GameOverlayController::OnSkipToPreviousLevelButton() {
    SceneManager& scenes = Engine::Current().sceneManager();
    const int b = scenes.GetActiveScene().buildIndex;
    if (b < 2) return;
    JumpTo(b - 1);
    OnDebugSkippedNextEvent.Invoke();
    scenes.LoadScene(b - 1);
}

}  // namespace pw
