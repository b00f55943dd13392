#pragma once
// The notification service of the desktop build. The device it stands for is shared by all
// runs of the game in the process (as a phone's is), with a clock that tests move: moving it
// past a delivery time delivers, and a delivered notification expires a day later.
#include <string>
#include <vector>

#include "platform/sdk/local_notifications.h"

namespace pw {

struct NotificationDevice {
    // 2026-01-01 00:00 UTC: runs start from the same day.
    static constexpr double kStartClock = 1767225600.0;
    static constexpr double kExpirySeconds = 24 * 3600.0;

    double clock = kStartClock;
    std::vector<LocalNotification> scheduled;
    std::vector<LocalNotification> shown;  // delivered, not yet expired
    std::vector<std::string> calls;        // "schedule 1 at ...", "deliver 1", "cancel all", ...
    bool declineCreate = false;            // the service gives no new notifications

    // The one device of the process; Reset before a test that counts on it.
    static NotificationDevice& Get();
    void Reset() { *this = NotificationDevice{}; }
    // Moves the clock on, delivering and expiring what comes due on the way.
    void AdvanceClock(double seconds);
    // Delivered so far, by id, in delivery order.
    std::vector<int> deliveredIds() const;
};

class DesktopNotifications final : public NotificationClient {
public:
    DesktopNotifications();
    ~DesktopNotifications() override;
    void Initialize(const std::vector<NotificationChannel>& channels) override;
    bool initialized() const override { return initialized_; }
    std::optional<LocalNotification> Create() override;
    void Schedule(const LocalNotification& n) override;
    void Cancel(int id) override;
    void CancelAll() override;
    void SetHandlers(std::function<void(const LocalNotification&)> delivered,
                     std::function<void(const LocalNotification&)> expired) override;
    double Now() const override { return NotificationDevice::Get().clock; }

    const std::vector<NotificationChannel>& channels() const { return channels_; }

private:
    bool initialized_ = false;
    std::vector<NotificationChannel> channels_;
};

}  // namespace pw
