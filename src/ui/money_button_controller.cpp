/*
 * Keeps a text in step with the saved balance, either at once or by counting through intermediate
 * values in a coroutine. The balance itself is not stored here: Start and UpdateMoney read it from
 * UserPreferences, so a caller must write the new balance there before calling UpdateMoney.
 * Sliding in and out is separate from the number and only forwards a step to the move animation.
 */
#include "ui/money_button_controller.h"

#include "core/save/user_preferences.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "ui/economy_rules.h"

namespace pw {

PW_REGISTER_COMPONENT(MoneyButtonController)

void MoneyButtonController::Declare(TypeBuilder<MoneyButtonController>& t) {
    t.field("coinImage", &MoneyButtonController::coinImage)
        .field("targetAnimationSteps", &MoneyButtonController::targetAnimationSteps)
        .field("animationDelay", &MoneyButtonController::animationDelay)
        .field("animationTime", &MoneyButtonController::animationTime)
        .field("moneyText", &MoneyButtonController::moneyText)
        .field("uI_Rect_Move", &MoneyButtonController::uI_Rect_Move)
        .op("ShowForWinPanel", &MoneyButtonController::ShowForWinPanel)
        .op("HideForWinPanel", &MoneyButtonController::HideForWinPanel)
        .op("ShowForCoinsPanel", &MoneyButtonController::ShowForCoinsPanel)
        .op("HideForCoinsPanel", &MoneyButtonController::HideForCoinsPanel)
        .check([](const MoneyButtonController& c, CheckReport& r) {
            // Zero is allowed, both ends of the range included; CountRoutine then uses no pause
            // between values.
            if (c.targetAnimationSteps < 0 || c.targetAnimationSteps > kMaxCountingSteps)
                r.Error("targetAnimationSteps " + std::to_string(c.targetAnimationSteps) +
                        " is outside 0.." + std::to_string(kMaxCountingSteps));
        });
}

void MoneyButtonController::Awake() {
    // A handle set in the scene data wins; the lookup on the same object is only the fallback.
    if (!uI_Rect_Move) uI_Rect_Move = GetComponent<UI_Rect_Move>();
    // Each level starts with the counter out of sight.
    sceneLoaded_ = Engine::Current().sceneManager().sceneLoaded().Subscribe(
        [this](const SceneInfo&) { Slide(4); });
}

void MoneyButtonController::Start() {
    Show(UserPreferences::instance()->playerData.money);
}

void MoneyButtonController::Show(int value) {
    if (Text* t = moneyText.get()) t->text = std::to_string(value);
}

std::string MoneyButtonController::shownText() const {
    const Text* t = moneyText.get();
    return t ? t->text : "";
}

void MoneyButtonController::Slide(int step) {
    if (UI_Rect_Move* m = uI_Rect_Move.get()) m->CallAnimation(step);
}

// oldMoney is only where the count starts. The end is the balance in the preferences at the time
// of the call.
void MoneyButtonController::UpdateMoney(int oldMoney, bool quiet) {
    const int money = UserPreferences::instance()->playerData.money;
    if (quiet) {
        Show(money);
        return;
    }
    StartCoroutine(CountRoutine(oldMoney, money));
}

Routine MoneyButtonController::CountRoutine(int from, int to) {
    const std::vector<int> steps = CountingSteps(from, to, targetAnimationSteps);
    // Dividing by the real number of values keeps the whole count at animationTime: 10 values in
    // 1.0 s get 0.1 s each. An empty list skips the loop, so its quotient is not used.
    const float stepTime =
        targetAnimationSteps > 0 ? animationTime / static_cast<float>(steps.size()) : 0;
    co_await Wait::seconds(animationDelay);
    for (int value : steps) {
        Show(value);
        co_await Wait::seconds(stepTime);
    }
}

}  // namespace pw
