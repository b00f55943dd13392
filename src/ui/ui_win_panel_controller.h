#pragma once
// The level-completed panel: the plain next button pays Globals::standardLevelReward, a
// watched video Globals::rewardedLevelReward instead; either way the next level follows.
// Its buttons are blocked while a choice is carried out or an interstitial covers it.
#include "ads/ads_controller.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/widgets.h"

namespace pw {

class MoneyButtonController;
class UICoinsSpawner;

inline constexpr const char* kCoinsOverlayNotFoundLog = "Coins overlay controller not found";

class UIWinPanelController : public Component {
public:
    Handle<Canvas> cameraCanvas;
    Handle<UICoinsSpawner> coinsSpawner;
    Handle<RectTransform> adCoinRect, normalCoinRect;
    Handle<Button> adButton;
    Handle<RectTransform> moneyPanelCoinRect;
    Handle<Text> normalRewardText, adRewardText;
    Handle<MoneyButtonController> moneyButtonController;
    SceneEvent<> OnStartEvent;
    bool nextButtonPressed = false;

    // A level-completed panel exists.
    static bool panelOpened();

    void Awake() override;
    void Start() override { OnStartEvent.Invoke(); }
    void OnDestroy() override;

    void OnNormalNextButton();
    void OnAdNextButton();
    void AdNextButtonWatched();
    void AdNextButtonClosed();
    void InterstitialAdOpened();
    void InterstitialAdClosed();
    void RewardedAdLoaded();

    // A reward was granted (then the buttons stay blocked for good).
    bool choiceMade() const { return choiceMade_; }

    static void Declare(TypeBuilder<UIWinPanelController>& t);

private:
    uint64_t request_ = 0;  // this panel's video request
    bool choiceMade_ = false;
    Subscription opened_, closed_, loaded_, watched_, started_;
};

}  // namespace pw
