/*
 * Handles the two answers of the rating scene, both of which load the next level, while only the
 * rate button opens the store link and records the rating. The shared answered_ flag lets one
 * press through.
 */
#include "ui/rate_game_controller.h"

#include "core/globals.h"
#include "core/save/user_preferences.h"
#include "levels/level_manager.h"
#include "platform/device/device.h"

namespace pw {

PW_REGISTER_COMPONENT(RateGameController)

void RateGameController::Declare(TypeBuilder<RateGameController>& t) {
    t.op("OnRateUsButtonPressed", &RateGameController::OnRateUsButtonPressed)
        .op("OnCancelButtonPressed", &RateGameController::OnCancelButtonPressed);
}

void RateGameController::OnRateUsButtonPressed() {
    if (answered_) return;  // the next level is already on its way
    answered_ = true;
    Device::OpenURL(Globals::instance()->rateAppLink_Android);
    UserPreferences* prefs = UserPreferences::instance();
    prefs->playerData.gameRated = true;
    // Saved before the level load starts, so the rating is already stored when the scene changes.
    prefs->Save();
    LevelManager::instance()->LoadNextLevel(true, true);
}

void RateGameController::OnCancelButtonPressed() {
    if (answered_) return;
    answered_ = true;
    LevelManager::instance()->LoadNextLevel(true, true);
}

}  // namespace pw
