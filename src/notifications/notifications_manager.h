#pragma once
// Reminders for lapsed players: at every start the scheduled ones are cleared and the list
// is scheduled again from now, so a player who keeps coming back never sees them.
#include <optional>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "levels/level_flow_links.h"
#include "notifications/notification_data.h"
#include "platform/scene/registry.h"

namespace pw {

class NotificationsManager : public Singleton<NotificationsManager>,
                             public IGameCompletionReminders {
public:
    static constexpr const char* ChannelId = "game_channel0";

    std::vector<NotificationData> notifications;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ScheduleStandardNotifications();
    // Schedules one notification `id`; an empty channel means ChannelId.
    void SendNotification(int id, const std::string& title, const std::string& body,
                          double deliveryTime, std::optional<int> badgeNumber, bool reschedule,
                          const std::string& channelId, const std::string& smallIcon,
                          const std::string& largeIcon);
    void CancelNotificationsOnGameCompletion() override;

    static void Declare(TypeBuilder<NotificationsManager>& t);

private:
    bool subscribed_ = false;
};

}  // namespace pw
