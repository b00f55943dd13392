/*
 * Components driven by scene lifecycle hooks: the goal text loads in Awake, while the progress bar
 * is set up in Start. CameraUI keeps a subscription as long as it lives and gives it up in
 * OnDestroy. LoadData and HideOnCompleted are declared as named operations besides being plain
 * methods.
 */
#pragma once
// Small parts of a level's interface: the goal line, the world progress bar and the
// backdrop behind the banner.
#include <vector>

#include "platform/ui/graphic.h"
#include "platform/ui/widgets.h"

namespace pw {

class UILevelGoalController : public Component {
public:
    Handle<Text> goalText;
    void Awake() override { LoadData(); }
    void LoadData();
    static void Declare(TypeBuilder<UILevelGoalController>& t) {
        t.field("goalText", &UILevelGoalController::goalText)
            .op("LoadData", &UILevelGoalController::LoadData);
    }
};

class UIProgressBarController : public Component {
public:
    std::vector<Handle<Image>> levelProgressImages;
    Handle<Slider> progressSlider;
    Handle<Text> nextWorldText;
    SpritePtr levelCompletedSprite, levelCurrentSprite, levelLockedSprite;
    Color unlockedSpriteColor = Color::white();
    // Mid grey at full alpha: the three colour channels are halved, the opacity is not.
    Color lockedSpriteColor{0.5f, 0.5f, 0.5f, 1};

    void Start() override { InitializeProgressBar(); }
    void InitializeProgressBar();
    void SetSliderValue(int levelInWorld);

    static void Declare(TypeBuilder<UIProgressBarController>& t);
};

class CameraUI : public Component {
public:
    Handle<GameObject> adBgCanvasRect;

    void Awake() override;
    void Start() override;
    // Gives up the subscription together with the component, so later events do not call into a
    // destroyed one.
    void OnDestroy() override { completed_.reset(); }
    void HideOnCompleted();

    static void Declare(TypeBuilder<CameraUI>& t) {
        t.field("adBgCanvasRect", &CameraUI::adBgCanvasRect)
            .op("HideOnCompleted", &CameraUI::HideOnCompleted);
    }

private:
    Subscription completed_;
};

}  // namespace pw
