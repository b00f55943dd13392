/*
 * Turns the game's reports into the events of four analytics services. AnalyticsListenersCompact
 * repeats each call to the listeners it owns, in the order they were added; each service's
 * listener builds its own event and hands it to that service's client, looked up at each call.
 * Naming differs between them: the hint level becomes part of the event name for Facebook and
 * GameAnalytics, while AppMetrica gets it as a parameter beside a fixed name.
 */
#include "analytics/analytics_listener.h"

#include <string>

#include "platform/sdk/analytics_clients.h"

namespace pw {

void AnalyticsListenersCompact::AddListener(std::unique_ptr<IAnalyticsListener> listener) {
    // The fan-out calls through each pointer without a test, so null must not get in.
    if (listener) analyticsListeners.push_back(std::move(listener));
}

// Brings its own semicolon, hence the uses without one. The argument text is evaluated again for
// each listener, so it must have no side effects; with no listeners nothing happens.
#define PW_FAN_OUT(call) \
    for (auto& listener : analyticsListeners) listener->call;

void AnalyticsListenersCompact::OnLevelStarted(int levelId) {
    PW_FAN_OUT(OnLevelStarted(levelId))
}
void AnalyticsListenersCompact::OnLevelCompleted(int levelId) {
    PW_FAN_OUT(OnLevelCompleted(levelId))
}
void AnalyticsListenersCompact::OnBuyHint(int hintLevel, int levelId) {
    PW_FAN_OUT(OnBuyHint(hintLevel, levelId))
}
void AnalyticsListenersCompact::OnHintNotEnoughMoney(int hintLevel, int levelId) {
    PW_FAN_OUT(OnHintNotEnoughMoney(hintLevel, levelId))
}
void AnalyticsListenersCompact::OnInGameReviewError(int errorType) {
    PW_FAN_OUT(OnInGameReviewError(errorType))
}
void AnalyticsListenersCompact::OnGameCompleted() {
    PW_FAN_OUT(OnGameCompleted())
}
void AnalyticsListenersCompact::OnSkipLevelDenied(int levelId) {
    PW_FAN_OUT(OnSkipLevelDenied(levelId))
}
void AnalyticsListenersCompact::OnSkipLevelGranted(int levelId) {
    PW_FAN_OUT(OnSkipLevelGranted(levelId))
}
#undef PW_FAN_OUT

// Facebook -------------------------------------------------------------------------------

namespace {
// The level id goes out twice, as the event's numeric value and as a parameter. A float holds
// whole numbers exactly up to 16,777,216; the parameter is passed as an int.
void FacebookLevelEvent(const std::string& name, int levelId) {
    FacebookClient::Get().LogAppEvent(name, static_cast<float>(levelId), {{"levelId", levelId}});
}
// Each hint level gets its own event name, and `name` must bring the separator: "BuyHint_" with
// hint 2 on level 15 gives BuyHint_2, value 15, parameters hintLevel 2 and levelId 15.
void FacebookHintEvent(const std::string& name, int hintLevel, int levelId) {
    FacebookClient::Get().LogAppEvent(name + std::to_string(hintLevel), static_cast<float>(levelId),
                                      {{"hintLevel", hintLevel}, {"levelId", levelId}});
}
}  // namespace

void FacebookAnalyticsListener::OnLevelStarted(int levelId) {
    FacebookLevelEvent("LevelStarted", levelId);
}
void FacebookAnalyticsListener::OnLevelCompleted(int levelId) {
    FacebookLevelEvent("LevelCompleted", levelId);
}
void FacebookAnalyticsListener::OnBuyHint(int hintLevel, int levelId) {
    FacebookHintEvent("BuyHint_", hintLevel, levelId);
}
void FacebookAnalyticsListener::OnHintNotEnoughMoney(int hintLevel, int levelId) {
    FacebookHintEvent("HintNotEnoughMoney_", hintLevel, levelId);
}
void FacebookAnalyticsListener::OnInGameReviewError(int errorType) {
    // No level is known here, so no numeric value is sent; error 3 becomes InGameReviewError_3.
    FacebookClient::Get().LogAppEvent("InGameReviewError_" + std::to_string(errorType),
                                      std::nullopt, {{"errorType", errorType}});
}
void FacebookAnalyticsListener::OnGameCompleted() {
    FacebookClient::Get().LogAppEvent("GameCompleted");
}
void FacebookAnalyticsListener::OnSkipLevelDenied(int levelId) {
    FacebookLevelEvent("SkipLevelDenied", levelId);
}
void FacebookAnalyticsListener::OnSkipLevelGranted(int levelId) {
    FacebookLevelEvent("SkipLevelGranted", levelId);
}

// GameAnalytics --------------------------------------------------------------------------

void GAAnaliticsListener::OnLevelStarted(int levelId) {
    // Start and completion must carry the same id text, as GameAnalytics matches them by it.
    GameAnalyticsClient::Get().NewProgressionEvent(GAProgressionStatus::Start,
                                                   std::to_string(levelId));
}
void GAAnaliticsListener::OnLevelCompleted(int levelId) {
    GameAnalyticsClient::Get().NewProgressionEvent(GAProgressionStatus::Complete,
                                                   std::to_string(levelId));
}
void GAAnaliticsListener::OnBuyHint(int hintLevel, int levelId) {
    // Colons split a GameAnalytics event id into the levels of a hierarchy: hint 2 on level 15
    // gives Hint:Hint2:ID_15.
    GameAnalyticsClient::Get().NewDesignEvent("Hint:Hint" + std::to_string(hintLevel) + ":ID_" +
                                              std::to_string(levelId));
}
void GAAnaliticsListener::OnHintNotEnoughMoney(int hintLevel, int levelId) {
    GameAnalyticsClient::Get().NewDesignEvent(
        "HintNotEnoughMoney:Hint" + std::to_string(hintLevel) + ":ID_" + std::to_string(levelId));
}
void GAAnaliticsListener::OnInGameReviewError(int errorType) {
    // An error event and not a design event, so it carries a severity.
    GameAnalyticsClient::Get().NewErrorEvent(
        GAErrorSeverity::Warning, "InGameReviewError:ErrorType" + std::to_string(errorType));
}
void GAAnaliticsListener::OnGameCompleted() {
    GameAnalyticsClient::Get().NewDesignEvent("Game_Completed");
}
void GAAnaliticsListener::OnSkipLevelDenied(int levelId) {
    GameAnalyticsClient::Get().NewDesignEvent("Skip_Denied:" + std::to_string(levelId));
}
void GAAnaliticsListener::OnSkipLevelGranted(int levelId) {
    GameAnalyticsClient::Get().NewDesignEvent("Skip_Granted:" + std::to_string(levelId));
}

// Publisher SDK: it counts levels itself, so the level id is not passed.

void BrevikAnalyticsListener::OnLevelStarted(int) {
    // The argument is the same for each level, so replays and first attempts are reported alike.
    BrevikClient::Get().StartStage(-1);
}
void BrevikAnalyticsListener::OnLevelCompleted(int) {
    BrevikClient::Get().CompleteStage(1, -1, -1);
}

// AppMetrica: every report is flushed at once.

void AppMetricaAnalyticsListener::OnLevelStarted(int levelId) {
    AppMetricaClient& c = AppMetricaClient::Get();
    // Ids are sent as text: level 7 gives level_number "7".
    c.ReportEvent("level_start", {{"level_number", std::to_string(levelId)}});
    c.SendEventsBuffer();
}
void AppMetricaAnalyticsListener::OnLevelCompleted(int levelId) {
    AppMetricaClient& c = AppMetricaClient::Get();
    c.ReportEvent("level_finish", {{"level_number", std::to_string(levelId)}});
    // The flush has to follow the report, or it would not include this event.
    c.SendEventsBuffer();
}
void AppMetricaAnalyticsListener::OnBuyHint(int hintLevel, int levelId) {
    AppMetricaClient& c = AppMetricaClient::Get();
    c.ReportEvent("hint_bought", {{"level_number", std::to_string(levelId)},
                                  {"hint_level", std::to_string(hintLevel)}});
    c.SendEventsBuffer();
}

std::unique_ptr<IAnalyticsListener> AnalyticsListenerFactory::Create() {
    // Kept under its concrete type here, as AddListener() is not part of IAnalyticsListener. A new
    // service has to be added in this function to join the default fan-out, and its place decides
    // when it is called.
    auto compact = std::make_unique<AnalyticsListenersCompact>();
    compact->AddListener(std::make_unique<FacebookAnalyticsListener>());
    compact->AddListener(std::make_unique<GAAnaliticsListener>());
    compact->AddListener(std::make_unique<BrevikAnalyticsListener>());
    compact->AddListener(std::make_unique<AppMetricaAnalyticsListener>());
    return compact;
}

}  // namespace pw
