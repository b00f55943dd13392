/*
 * Records analytics calls in memory instead of sending them. Each reporting method builds a
 * readable line from its arguments, logs it and appends a structured copy to the client's own
 * list, which tests compare. The clients share no state and do not depend on each other. None
 * checks that it was initialised before it accepts an event.
 */
#include "platform/sdk/analytics_clients.h"

#include "platform/log/log.h"

namespace pw {
namespace {

std::string Number(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

// Facebook -------------------------------------------------------------------------------

void FacebookClient::Init(std::function<void()> onInitComplete) {
    initialized_ = true;
    Log::Info("[Facebook] Init");
    // Runs before Init returns, with initialized_ already true, so the callback may log events
    // straight away.
    if (onInitComplete) onInitComplete();
}

void FacebookClient::ActivateApp() {
    ++activations_;
    Log::Info("[Facebook] ActivateApp");
}

void FacebookClient::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                 std::map<std::string, Parameter> parameters) {
    std::string line = "[Facebook] LogAppEvent " + name;
    if (valueToSum) line += " valueToSum=" + Number(*valueToSum);
    // The map yields its keys in sorted order, so the line does not depend on how the caller
    // filled it. Numbers stay bare and text is quoted: {"mode": "easy", "level": 3} gives level=3
    // mode="easy".
    for (auto& [key, value] : parameters) {
        line += " " + key + "=";
        if (auto* i = std::get_if<int>(&value))
            line += std::to_string(*i);
        else
            line += "\"" + std::get<std::string>(value) + "\"";
    }
    Log::Info(line);
    // The parameters are moved only now, because the loop above still reads them.
    events_.push_back({name, valueToSum, std::move(parameters)});
}

// GameAnalytics --------------------------------------------------------------------------

const char* GAName(GAProgressionStatus v) {
    // Indexed by the enumerator's value, as in the overloads below, so the names must keep the
    // order of the enum in the header. A new enumerator needs its name at the same position.
    static const char* names[] = {"Start", "Complete", "Fail"};
    return names[static_cast<int>(v)];
}
const char* GAName(GAErrorSeverity v) {
    static const char* names[] = {"Debug", "Info", "Warning", "Error", "Critical"};
    return names[static_cast<int>(v)];
}
const char* GAName(GAAdAction v) {
    static const char* names[] = {"Clicked", "Show",   "FailedShow", "RewardReceived",
                                  "Request", "Loaded", "Closed"};
    return names[static_cast<int>(v)];
}
const char* GAName(GAAdType v) {
    static const char* names[] = {"Video",        "RewardedVideo", "Playable",
                                  "Interstitial", "OfferWall",     "Banner"};
    return names[static_cast<int>(v)];
}
const char* GAName(GAAdError v) {
    static const char* names[] = {"Undefined",        "Unknown",       "Offline",
                                  "NoFill",           "InternalError", "InvalidRequest",
                                  "UnableToPrecache", "ChinaNoVPN",    "NoAdsForDevice"};
    const int i = static_cast<int>(v);
    // Values outside the table read as "Undefined". The bound 8 is the last index and has to grow
    // with the table.
    return i >= 0 && i <= 8 ? names[i] : "Undefined";
}

void GameAnalyticsClient::Initialize() {
    initialized_ = true;
    Log::Info("[GameAnalytics] Initialize");
}

void GameAnalyticsClient::Keep(Event e, const std::string& line) {
    Log::Info("[GameAnalytics] " + line);
    events_.push_back(std::move(e));
}

void GameAnalyticsClient::NewProgressionEvent(GAProgressionStatus status,
                                              const std::string& progression01) {
    // Only the kind and the text are set here; the other fields keep their defaults. Check kind
    // before reading a field: this event also holds severity Info, which means nothing for a
    // progression.
    Event e{Kind::Progression, progression01};
    e.progression = status;
    Keep(std::move(e),
         std::string("NewProgressionEvent ") + GAName(status) + " \"" + progression01 + "\"");
}

void GameAnalyticsClient::NewDesignEvent(const std::string& eventId) {
    Keep(Event{Kind::Design, eventId}, "NewDesignEvent \"" + eventId + "\"");
}

void GameAnalyticsClient::NewErrorEvent(GAErrorSeverity severity, const std::string& message) {
    Event e{Kind::Error, message};
    e.severity = severity;
    Keep(std::move(e), std::string("NewErrorEvent ") + GAName(severity) + " \"" + message + "\"");
}

void GameAnalyticsClient::NewAdEvent(GAAdAction action, GAAdType type, const std::string& sdkName,
                                     const std::string& placement) {
    Event e{Kind::Ad, placement};
    e.adAction = action, e.adType = type, e.adSdkName = sdkName;
    Keep(std::move(e), std::string("NewAdEvent ") + GAName(action) + " " + GAName(type) + " \"" +
                           sdkName + "\" \"" + placement + "\"");
}

void GameAnalyticsClient::NewAdEvent(GAAdAction action, GAAdType type, const std::string& sdkName,
                                     const std::string& placement, GAAdError noAdReason) {
    Event e{Kind::Ad, placement};
    // adError is filled only in this overload; the one above leaves it empty, so an event without
    // a reason differs from one with GAAdError::Undefined.
    e.adAction = action, e.adType = type, e.adSdkName = sdkName, e.adError = noAdReason;
    Keep(std::move(e), std::string("NewAdEvent ") + GAName(action) + " " + GAName(type) + " \"" +
                           sdkName + "\" \"" + placement + "\" " + GAName(noAdReason));
}

// AppMetrica -----------------------------------------------------------------------------

void AppMetricaClient::ReportEvent(const std::string& name,
                                   std::map<std::string, std::string> parameters) {
    std::string line = "[AppMetrica] ReportEvent " + name + " {";
    bool first = true;
    for (auto& [key, value] : parameters) {
        // The separator precedes every pair but the first, giving {"level": "3", "mode": "easy"},
        // and an empty map gives {}.
        line += (first ? "" : ", ") + ("\"" + key + "\": \"" + value + "\"");
        first = false;
    }
    Log::Info(line + "}");
    events_.push_back({name, std::move(parameters)});
    ++buffered_;
}

void AppMetricaClient::SendEventsBuffer() {
    Log::Info("[AppMetrica] SendEventsBuffer (" + std::to_string(buffered_) + " events)");
    // Only the counter is reset. events_ keeps the flushed events, and a flush with nothing
    // buffered still counts in flushes_.
    buffered_ = 0;
    ++flushes_;
}

// Publisher SDK --------------------------------------------------------------------------

void BrevikClient::StartStage(int stageNumber) {
    ++started_;
    Log::Info("[Brevik] StartStage stage=" + std::to_string(stageNumber));
    calls_.push_back({Call::Kind::StartStage, stageNumber});
}

void BrevikClient::CompleteStage(int levelSize, int score, int stageNumber) {
    ++completed_;
    Log::Info("[Brevik] CompleteStage levelSize=" + std::to_string(levelSize) +
              " score=" + std::to_string(score) + " stage=" + std::to_string(stageNumber));
    // Call holds the stage first, unlike the parameter list: CompleteStage(5, 120, 7) is stored as
    // stage 7, size 5, score 120.
    calls_.push_back({Call::Kind::CompleteStage, stageNumber, levelSize, score});
}

}  // namespace pw
