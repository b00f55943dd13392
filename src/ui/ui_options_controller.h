#pragma once
// The options panel: sound, music and vibration toggles, and the rating, privacy and
// other-games links. Each OpenOptions makes a panel that fades itself in; the back key
// closes the most recent.
#include "core/back_manager.h"
#include "platform/ui/canvas.h"
#include "ui/animation/ui_animation_groups.h"

namespace pw {

inline constexpr const char* kOptionsPanelTemplate = "UI/UI_OptionsCanvas";

class UIOptionsController : public Component, public IBackAction {
public:
    Handle<CanvasGroup> alphaCanvas;
    float fadeInTime = 0.3f;
    float fadeOutTime = 0.3f;
    Handle<UI_ComponentAnimation_GroupCall> musicAnimationGroupCall;
    Handle<UI_ComponentAnimation_GroupCall> soundAnimationGroupCall;
    Handle<UI_ComponentAnimation_GroupCall> vibrationsAnimationGroupCall;

    // Animation steps of each toggle's group.
    static constexpr int kStepOff = 0, kStepOn = 1, kStepOffAtOpening = 2;

    static UIOptionsController* OpenOptions();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnSoundButton();
    void OnMusicButton();
    void OnVibrationsButton();
    void OnRateUsButton();
    void OnPrivacyButton();
    void OnMoreGamesButton();
    void OnBackAction() override;
    bool closing() const { return closing_; }

    static void Declare(TypeBuilder<UIOptionsController>& t);

private:
    void Fade(float to, float seconds, bool destroyAfter);
    bool closing_ = false;
};

}  // namespace pw
