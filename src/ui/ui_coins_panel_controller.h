#pragma once
// The coins panel: a video (an interstitial in Poland) for Globals::watchAdReward coins.
// Only one is open at a time; the back key closes it.
#include "ads/ads_controller.h"
#include "core/back_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/widgets.h"

namespace pw {

class MoneyButtonController;
class UICoinsSpawner;

inline constexpr const char* kCoinsPanelTemplate = "UI/UI_CoinsPanel";

class UICoinsPanelController : public Component, public IBackAction {
public:
    Handle<CanvasGroup> alphaCanvas;
    float fadeInTime = 0.3f;
    float fadeOutTime = 0.3f;
    Handle<RectTransform> adWatchedCoinRect;
    Handle<UICoinsSpawner> uICoinsSpawner;
    Handle<Button> watchAdButton;
    Handle<Text> watchAdText;
    Handle<MoneyButtonController> moneyButtonController;

    // A coins panel exists.
    static bool coinsPanelOpened();
    // Makes the panel from its template (transparent: it fades itself in); nothing while
    // one is open.
    static void OpenCoinsPanel();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnWatchAdButton();
    void AdWatched();
    void AdLoaded();
    void OnBackAction() override;

    static void Declare(TypeBuilder<UICoinsPanelController>& t);

private:
    void Grant(uint64_t request);
    // The request this panel made; only its own ad pays.
    uint64_t request_ = 0;
    bool closing_ = false;
    Subscription adWatched_, adLoaded_;
};

}  // namespace pw
