#pragma once
// Local stand-ins for the four analytics services' client SDKs. Each offers the calls the
// game makes on that service, logs every one at information level ("[Facebook] ...") and
// keeps it, so tests can read what was sent. Nothing leaves the machine.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/scene/engine.h"

namespace pw {

// Facebook app events.
class FacebookClient final : public EngineService {
public:
    using Parameter = std::variant<int, std::string>;
    struct AppEvent {
        std::string name;
        std::optional<float> valueToSum;
        std::map<std::string, Parameter> parameters;
        bool operator==(const AppEvent&) const = default;
    };

    explicit FacebookClient(Engine&) {}
    static FacebookClient& Get() { return Engine::Current().Service<FacebookClient>(); }

    bool IsInitialized() const { return initialized_; }
    // Starts the SDK; `onInitComplete` runs once it is ready (here at once).
    void Init(std::function<void()> onInitComplete = {});
    void ActivateApp();
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum = std::nullopt,
                     std::map<std::string, Parameter> parameters = {});

    const std::vector<AppEvent>& events() const { return events_; }
    int activations() const { return activations_; }
    void Clear() { events_.clear(); }

private:
    bool initialized_ = false;
    int activations_ = 0;
    std::vector<AppEvent> events_;
};

// GameAnalytics.
enum class GAProgressionStatus { Start, Complete, Fail };
enum class GAErrorSeverity { Debug, Info, Warning, Error, Critical };
enum class GAAdAction { Clicked, Show, FailedShow, RewardReceived, Request, Loaded, Closed };
enum class GAAdType { Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };
// The ad error kinds, as the service numbers them.
enum class GAAdError {
    Undefined = 0,
    Unknown = 1,
    Offline = 2,
    NoFill = 3,
    InternalError = 4,
    InvalidRequest = 5,
    UnableToPrecache = 6,
    ChinaNoVPN = 7,
    NoAdsForDevice = 8
};
const char* GAName(GAProgressionStatus v);
const char* GAName(GAErrorSeverity v);
const char* GAName(GAAdAction v);
const char* GAName(GAAdType v);
const char* GAName(GAAdError v);

class GameAnalyticsClient final : public EngineService {
public:
    enum class Kind { Progression, Design, Error, Ad };
    struct Event {
        Kind kind;
        std::string text;  // progression level, design event, error message or placement
        GAProgressionStatus progression = GAProgressionStatus::Start;
        GAErrorSeverity severity = GAErrorSeverity::Info;
        GAAdAction adAction = GAAdAction::Show;
        GAAdType adType = GAAdType::Interstitial;
        std::string adSdkName;
        std::optional<GAAdError> adError;
        bool operator==(const Event&) const = default;
    };

    explicit GameAnalyticsClient(Engine&) {}
    static GameAnalyticsClient& Get() { return Engine::Current().Service<GameAnalyticsClient>(); }

    void Initialize();
    bool initialized() const { return initialized_; }
    void NewProgressionEvent(GAProgressionStatus status, const std::string& progression01);
    void NewDesignEvent(const std::string& eventId);
    void NewErrorEvent(GAErrorSeverity severity, const std::string& message);
    void NewAdEvent(GAAdAction action, GAAdType type, const std::string& sdkName,
                    const std::string& placement);
    void NewAdEvent(GAAdAction action, GAAdType type, const std::string& sdkName,
                    const std::string& placement, GAAdError noAdReason);

    const std::vector<Event>& events() const { return events_; }
    void Clear() { events_.clear(); }

private:
    void Keep(Event e, const std::string& line);
    bool initialized_ = false;
    std::vector<Event> events_;
};

// AppMetrica: events with text parameters, sent from a buffer that the game flushes.
class AppMetricaClient final : public EngineService {
public:
    struct Event {
        std::string name;
        std::map<std::string, std::string> parameters;
        bool operator==(const Event&) const = default;
    };

    explicit AppMetricaClient(Engine&) {}
    static AppMetricaClient& Get() { return Engine::Current().Service<AppMetricaClient>(); }

    void ReportEvent(const std::string& name, std::map<std::string, std::string> parameters);
    void SendEventsBuffer();

    // Reported events, sent or still buffered.
    const std::vector<Event>& events() const { return events_; }
    size_t buffered() const { return buffered_; }
    int flushes() const { return flushes_; }
    void Clear() { events_.clear(), buffered_ = 0; }

private:
    std::vector<Event> events_;
    size_t buffered_ = 0;
    int flushes_ = 0;
};

// The publisher's game SDK, which counts levels and stages by itself.
class BrevikClient final : public EngineService {
public:
    struct Call {
        enum class Kind { StartStage, CompleteStage } kind;
        int stageNumber = -1;
        int levelSize = 0;
        int score = 0;
        bool operator==(const Call&) const = default;
    };

    explicit BrevikClient(Engine&) {}
    static BrevikClient& Get() { return Engine::Current().Service<BrevikClient>(); }

    void StartStage(int stageNumber);
    void CompleteStage(int levelSize, int score, int stageNumber);

    const std::vector<Call>& calls() const { return calls_; }
    int stagesStarted() const { return started_; }
    int stagesCompleted() const { return completed_; }
    void Clear() { calls_.clear(); }

private:
    std::vector<Call> calls_;
    int started_ = 0, completed_ = 0;
};

}  // namespace pw
