#pragma once
// The device's local-notification service, and the engine's way to it. Scheduled
// notifications belong to the device, not to a run of the game: they outlive the app and
// come due by the device clock.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/engine.h"

namespace pw {

struct NotificationChannel {
    std::string id, name, description;
    bool showsBadge = true;
    bool enableLights = false;
    bool enableVibration = true;
    bool highPriority = false;
    bool popUpStyle = true;
    bool publicOnLockScreen = true;
    std::vector<int> vibrationPattern;  // empty: the system's
};

struct LocalNotification {
    int id = 0;
    std::string title, body, group;
    double deliveryTime = 0;  // device clock, seconds since the epoch
    std::optional<int> badgeNumber;
    std::string smallIcon, largeIcon;  // empty: the service's defaults
    bool reschedule = false;
};

class NotificationClient {
public:
    virtual ~NotificationClient() = default;
    virtual void Initialize(const std::vector<NotificationChannel>& channels) = 0;
    virtual bool initialized() const = 0;
    // A blank notification to fill in, or none when the service declines.
    virtual std::optional<LocalNotification> Create() = 0;
    virtual void Schedule(const LocalNotification& n) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    // Replaces the handlers; empty functions stop the reports.
    virtual void SetHandlers(std::function<void(const LocalNotification&)> delivered,
                             std::function<void(const LocalNotification&)> expired) = 0;
    // The device clock now, in seconds since the epoch.
    virtual double Now() const = 0;
};

class NotificationService final : public EngineService {
public:
    explicit NotificationService(Engine& engine);
    static NotificationService& Get() { return Engine::Current().Service<NotificationService>(); }
    NotificationClient& client() { return *client_; }
    void SetClient(std::unique_ptr<NotificationClient> client);

private:
    std::unique_ptr<NotificationClient> client_;
};

}  // namespace pw
