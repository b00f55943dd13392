/*
 * Changes the saved coin balance and passes the previous value on, so the counter can count from
 * it. Each change follows one order: remember the old balance, write the new one, save, then
 * refresh. The refresh must come last because the counter reads the new balance from the
 * preferences itself.
 */
#include "ui/money_manager.h"

#include "core/globals.h"
#include "core/save/user_preferences.h"
#include "ui/economy_rules.h"
#include "ui/money_button_controller.h"
#include "ui/ui_coins_overlay.h"

namespace pw {

PW_REGISTER_COMPONENT(MoneyManager)

void MoneyManager::Declare(TypeBuilder<MoneyManager>& t) {
    t.field("moneyButtonController", &MoneyManager::moneyButtonController);
}

MoneyManager* MoneyManager::instance() {
    if (MoneyManager* m = Globals::instance()->moneyManager.get()) return m;
    if (UICoinsOverlay* overlay = UICoinsOverlay::instance())
        if (MoneyManager* m = overlay->gameObject()->GetComponent<MoneyManager>()) return m;
    // Reaching the overlay may have created a manager whose Awake registered it, so Globals is
    // asked a second time.
    return Globals::instance()->moneyManager.get();
}

int MoneyManager::PlayerMoney() const {
    return UserPreferences::instance()->playerData.money;
}

void MoneyManager::Awake() {
    if (!moneyButtonController) moneyButtonController = GetComponent<MoneyButtonController>();
    // The manager that wakes last replaces an earlier one in Globals.
    Globals::instance()->moneyManager = this;
}

void MoneyManager::AddMoney(int value, bool quiet) {
    UserPreferences* prefs = UserPreferences::instance();
    const int old = prefs->playerData.money;
    prefs->playerData.money = BalanceAfterEarning(old, value);
    prefs->Save();
    UpdateEachManager(old, quiet);
}

bool MoneyManager::SubtractMoney(int value, bool quiet) {
    UserPreferences* prefs = UserPreferences::instance();
    const int old = prefs->playerData.money;
    const std::optional<int> after = BalanceAfterSpending(old, value);
    // A refused purchase leaves before the write, so nothing is saved and the counter is not
    // touched.
    if (!after) return false;
    prefs->playerData.money = *after;
    prefs->Save();
    UpdateEachManager(old, quiet);
    return true;
}

void MoneyManager::UpdateEachManager(int oldMoney, bool quiet) {
    if (MoneyButtonController* c = moneyButtonController.get()) c->UpdateMoney(oldMoney, quiet);
}

}  // namespace pw
