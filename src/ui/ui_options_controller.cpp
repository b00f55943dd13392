/*
 * Runs an options panel whose buttons flip stored settings or open links. Each toggle follows one
 * path: flip the field in the saved player data, pass the new value to the audio or vibration
 * system, then play the matching step of its animation group. Start brings the toggles in line
 * with the stored settings and fades the panel in. Back fades it out through the same Fade helper,
 * which destroys it at the end. OnDestroy cancels the tween and leaves back handling.
 */
#include "ui/ui_options_controller.h"

#include "audio/background_music_player.h"
#include "audio/sound_manager.h"
#include "audio/vibration_system.h"
#include "consent/eu_consent.h"
#include "consent/zarnox_consent_handler.h"
#include "core/globals.h"
#include "core/save/user_preferences.h"
#include "localization/game_language.h"
#include "platform/device/device.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_loader.h"
#include "platform/tween/tweens.h"

namespace pw {
namespace {

void Animate(const Handle<UI_ComponentAnimation_GroupCall>& group, int step) {
    if (UI_ComponentAnimation_GroupCall* g = group.get()) g->CallAnimationForAll(step);
}

// Flips one stored setting, saves it and answers the new value.
bool Toggle(bool PlayerData::*setting) {
    // The pointer to member lets the three toggles share this code: with &PlayerData::music only
    // the music flag flips, though Save is called on the whole preferences object.
    UserPreferences* prefs = UserPreferences::instance();
    const bool now = !(prefs->playerData.*setting);
    prefs->playerData.*setting = now;
    prefs->Save();
    return now;
}

}  // namespace

PW_REGISTER_COMPONENT(UIOptionsController)

void UIOptionsController::Declare(TypeBuilder<UIOptionsController>& t) {
    using C = UIOptionsController;
    t.field("alphaCanvas", &C::alphaCanvas)
        .field("fadeInTime", &C::fadeInTime)
        .field("fadeOutTime", &C::fadeOutTime)
        .field("musicAnimationGroupCall", &C::musicAnimationGroupCall)
        .field("soundAnimationGroupCall", &C::soundAnimationGroupCall)
        .field("vibrationsAnimationGroupCall", &C::vibrationsAnimationGroupCall)
        .op("OnSoundButton", &C::OnSoundButton)
        .op("OnMusicButton", &C::OnMusicButton)
        .op("OnVibrationsButton", &C::OnVibrationsButton)
        .op("OnRateUsButton", &C::OnRateUsButton)
        .op("OnPrivacyButton", &C::OnPrivacyButton)
        .op("OnMoreGamesButton", &C::OnMoreGamesButton)
        .op("OnBackAction", &C::OnBackAction);
}

UIOptionsController* UIOptionsController::OpenOptions() {
    GameObject* go = Instantiate(kOptionsPanelTemplate);
    if (!go) return nullptr;
    auto* panel = go->GetComponent<UIOptionsController>();
    // Made transparent before the fade starts; otherwise the panel could show for a moment at its
    // template alpha, and the fade would begin from there.
    if (panel)
        if (CanvasGroup* g = panel->alphaCanvas.get()) g->alpha = 0;
    return panel;
}

void UIOptionsController::Awake() {
    BackManager::instance()->RegisterObject(this);
}

void UIOptionsController::Start() {
    // After every toggle animation has put its resting value in place.
    const PlayerData& d = UserPreferences::instance()->playerData;
    // Only settings that are off need a step. A toggle that is on keeps the look it starts with,
    // and the opening step is separate from the one a press plays.
    if (!d.music) Animate(musicAnimationGroupCall, kStepOffAtOpening);
    if (!d.sound) Animate(soundAnimationGroupCall, kStepOffAtOpening);
    if (!d.vibrations) Animate(vibrationsAnimationGroupCall, kStepOffAtOpening);
    Fade(1.0f, fadeInTime, false);
}

void UIOptionsController::Fade(float to, float seconds, bool destroyAfter) {
    Handle<GameObject> go(gameObject());
    CanvasGroup* g = alphaCanvas.get();
    // Without a canvas group there is nothing to fade, yet closing still has to remove the panel,
    // so it is destroyed at once.
    if (!g) {
        if (destroyAfter) Object::Destroy(gameObject());
        return;
    }
    // A back press during the fade-in must stop that tween first, or two tweens would write the
    // same alpha. The new one starts from the current value: closing at 0.4 fades from 0.4 to 0.
    Tweens::Kill(this);
    Handle<CanvasGroup> h(g);
    Tweens::To<float>([h] { return h.get() ? h.get()->alpha : 0.0f; },
                      [h](float a) {
                          if (CanvasGroup* x = h.get()) x->alpha = a;
                      },
                      to, seconds)
        .SetEase(Ease::OutQuad)
        .SetId(this)
        .SetTarget(this)
        .OnComplete([go, destroyAfter] {
            if (GameObject* o = go.get(); o && destroyAfter) Object::Destroy(o);
        });
}

void UIOptionsController::OnSoundButton() {
    const bool on = Toggle(&PlayerData::sound);
    SoundManager::instance()->SetSoundEnabled(on);
    Animate(soundAnimationGroupCall, on ? kStepOn : kStepOff);
}

void UIOptionsController::OnMusicButton() {
    const bool on = Toggle(&PlayerData::music);
    BackgroundMusicPlayer::instance()->SetMusicEnabled(on);
    Animate(musicAnimationGroupCall, on ? kStepOn : kStepOff);
}

void UIOptionsController::OnVibrationsButton() {
    const bool on = Toggle(&PlayerData::vibrations);
    VibrationSystem::instance()->isOn = on;
    Animate(vibrationsAnimationGroupCall, on ? kStepOn : kStepOff);
}

void UIOptionsController::OnRateUsButton() {
    Device::OpenURL(Globals::instance()->rateAppLink);
}

void UIOptionsController::OnMoreGamesButton() {
    Device::OpenURL(Globals::instance()->ourGamesLink);
}

void UIOptionsController::OnPrivacyButton() {
    // When the consent form is available it takes the place of the policy page; otherwise the
    // policy link is chosen by the device's system language.
    if (EU_consent::CheckIfConsentAvailable()) {
        EU_consent::requestConsent();
        // The answer given in the form counts: poll the plug-in again.
        ZarnoxConsentHandler::instance()->Repoll();
        return;
    }
    Device::OpenURL(Globals::instance()->GetLocalizedPrivacyPolicy(
        GameLanguage::GetSystemLanguageForDevice(Device::systemLanguage())));
}

void UIOptionsController::OnBackAction() {
    // Presses during the fade-out change nothing more.
    if (closing_) return;
    closing_ = true;
    Fade(0.0f, fadeOutTime, true);
}

void UIOptionsController::OnDestroy() {
    Tweens::Kill(this);
    if (BackManager* b = Engine::Current().FindObjectOfType<BackManager>(true))
        b->UnregisterObject(this);
}

}  // namespace pw
