#include "ui/level_panels.h"

#include "core/save/user_preferences.h"
#include "levels/level_manager.h"
#include "platform/scene/game_object.h"
#include "ui/economy_rules.h"

namespace pw {

PW_REGISTER_COMPONENT(UILevelGoalController)
PW_REGISTER_COMPONENT(UIProgressBarController)
PW_REGISTER_COMPONENT(CameraUI)

void UILevelGoalController::LoadData() {
    if (Text* t = goalText.get()) t->text = LevelManager::instance()->GetGoalForCurrentLevel();
}

void UIProgressBarController::Declare(TypeBuilder<UIProgressBarController>& t) {
    using C = UIProgressBarController;
    t.field("levelProgressImages", &C::levelProgressImages)
        .field("progressSlider", &C::progressSlider)
        .field("nextWorldText", &C::nextWorldText)
        .field("levelCompletedSprite", &C::levelCompletedSprite)
        .field("levelCurrentSprite", &C::levelCurrentSprite)
        .field("levelLockedSprite", &C::levelLockedSprite)
        .field("unlockedSpriteColor", &C::unlockedSpriteColor)
        .field("lockedSpriteColor", &C::lockedSpriteColor)
        .op("SetSliderValue", &C::SetSliderValue);
}

void UIProgressBarController::InitializeProgressBar() {
    LevelManager* levels = LevelManager::instance();
    const int k = levels->GetLevelInWorld();
    const std::vector<ProgressImageState> states =
        ProgressImageStates(k, static_cast<int>(levelProgressImages.size()));
    for (size_t i = 0; i < states.size(); ++i) {
        Image* img = levelProgressImages[i].get();
        if (!img) continue;
        switch (states[i]) {
            case ProgressImageState::Completed:
                img->sprite = levelCompletedSprite, img->color = unlockedSpriteColor;
                break;
            case ProgressImageState::Current:
                img->sprite = levelCurrentSprite, img->color = unlockedSpriteColor;
                break;
            case ProgressImageState::Locked:
                img->sprite = levelLockedSprite, img->color = lockedSpriteColor;
                break;
        }
        if (img->sprite) img->SetNativeSize();
    }
    SetSliderValue(k);
    if (Text* t = nextWorldText.get()) t->text = std::to_string(levels->GetNextWorldNumber());
}

void UIProgressBarController::SetSliderValue(int levelInWorld) {
    if (Slider* s = progressSlider.get()) s->SetValue(static_cast<float>(levelInWorld));
}

void CameraUI::Awake() {
    if (GameObject* bg = adBgCanvasRect.get())
        bg->SetActive(!UserPreferences::instance()->playerData.adsDisabled_IAP);
}

void CameraUI::Start() {
    completed_ =
        LevelManager::instance()->OnLevelCompletedEvent.Subscribe([this] { HideOnCompleted(); });
}

void CameraUI::HideOnCompleted() {
    if (GameObject* bg = adBgCanvasRect.get()) bg->SetActive(false);
}

}  // namespace pw
