/*
 * Forwards each static call to one shared listener, which the factory builds when first needed.
 * The end of the game can also arrive through LevelFlowLinks, where a small adapter is registered
 * during static initialisation.
 */
#include "analytics/analytics_controller.h"

#include "levels/level_flow_links.h"

namespace pw {
namespace {

// A function-local static is built on first use, so a call made during another file's static
// initialisation finds it ready.
std::unique_ptr<IAnalyticsListener>& Listener() {
    static std::unique_ptr<IAnalyticsListener> listener;
    return listener;
}

// The level flow reports the end of the game through its link.
class GameCompletedLink final : public IGameCompletedAnalytics {
public:
    void OnGameCompleted() override { AnalyticsController::OnGameCompleted(); }
};

[[maybe_unused]] const bool linked = [] {
    LevelFlowLinks::analytics = []() -> IGameCompletedAnalytics* {
        // Created at the first request and then shared; the caller gets a plain pointer and must
        // not delete it.
        static GameCompletedLink link;
        return &link;
    };
    return true;
}();

}  // namespace

IAnalyticsListener& AnalyticsController::listener() {
    auto& l = Listener();
    // Also true after SetListener(nullptr), which is how the factory's listener comes back.
    if (!l) l = AnalyticsListenerFactory::Create();
    return *l;
}

void AnalyticsController::SetListener(std::unique_ptr<IAnalyticsListener> listener) {
    // Destroys the previous listener, so a reference from listener() is not valid past this call.
    Listener() = std::move(listener);
}

void AnalyticsController::OnLevelStarted(int levelId) {
    listener().OnLevelStarted(levelId);
}
void AnalyticsController::OnLevelCompleted(int levelId) {
    listener().OnLevelCompleted(levelId);
}
void AnalyticsController::OnBuyHint(int hintLevel, int levelId) {
    listener().OnBuyHint(hintLevel, levelId);
}
void AnalyticsController::OnHintNotEnoughMoney(int hintLevel, int levelId) {
    listener().OnHintNotEnoughMoney(hintLevel, levelId);
}
void AnalyticsController::OnInGameReviewError(int errorType) {
    listener().OnInGameReviewError(errorType);
}
void AnalyticsController::OnGameCompleted() {
    listener().OnGameCompleted();
}
void AnalyticsController::OnSkipLevelDenied(int levelId) {
    listener().OnSkipLevelDenied(levelId);
}
void AnalyticsController::OnSkipLevelGranted(int levelId) {
    listener().OnSkipLevelGranted(levelId);
}

}  // namespace pw
