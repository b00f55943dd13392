/*
 * Turns the reminder list from the scene data into scheduled local notifications. Awake prepares
 * the notification client and its handlers, and Start then schedules the list, provided the client
 * is initialized. Each accepted entry passes through SendNotification, which fills in and
 * schedules one notification. Level flow code reaches the manager through a hook installed during
 * static initialization, and can withdraw the reminders that a completed game makes pointless.
 */
#include "notifications/notifications_manager.h"

#include <cmath>
#include <ctime>

#include "core/save/user_preferences.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/sdk/local_notifications.h"

namespace pw {
namespace {

// Exists for its side effect: initializing it installs the hook. The lambda looks the manager up
// on each call, since none exists yet when this runs.
[[maybe_unused]] const bool linked = [] {
    LevelFlowLinks::reminders = []() -> IGameCompletionReminders* {
        return NotificationsManager::instance();
    };
    return true;
}();

// The id must stay the one SendNotification falls back to, so that notifications go to a channel
// that was registered.
NotificationChannel GameChannel() {
    NotificationChannel c;
    c.id = NotificationsManager::ChannelId;
    c.name = "Default Game Channel";
    c.description = "Generic notifications";
    c.showsBadge = true;
    c.enableLights = false;
    c.enableVibration = true;
    c.highPriority = false;
    c.popUpStyle = true;
    c.publicOnLockScreen = true;
    return c;
}

std::string FormatTime(double seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

}  // namespace

PW_REGISTER_COMPONENT(NotificationsManager)

void NotificationsManager::Declare(TypeBuilder<NotificationsManager>& t) {
    t.field("notifications", &NotificationsManager::notifications)
        .op("ScheduleStandardNotifications", &NotificationsManager::ScheduleStandardNotifications)
        .op("CancelNotificationsOnGameCompletion",
            &NotificationsManager::CancelNotificationsOnGameCompletion);
}

void NotificationsManager::Awake() {
    GameObject::DontDestroyOnLoad(gameObject());
    NotificationClient& client = NotificationService::Get().client();
    // The client belongs to the service, not to this manager, so it may already be initialized by
    // the time a manager wakes.
    if (!client.initialized()) client.Initialize({GameChannel()});
    // Subscribed once per manager; OnDestroy takes it back.
    client.SetHandlers(
        [](const LocalNotification& n) { Log::Info("Notification " + n.title + " delivered"); },
        [](const LocalNotification& n) { Log::Info("Notification " + n.title + " expired"); });
    subscribed_ = true;
}

void NotificationsManager::OnDestroy() {
    // Only a manager whose Awake ran clears the handlers, by replacing both with empty ones.
    if (subscribed_) NotificationService::Get().client().SetHandlers({}, {});
    subscribed_ = false;
}

void NotificationsManager::Start() {
    if (!NotificationService::Get().client().initialized()) {
        Log::Warning("Notifications manager not initialized");
        return;
    }
    ScheduleStandardNotifications();
}

void NotificationsManager::ScheduleStandardNotifications() {
    NotificationClient& client = NotificationService::Get().client();
    // Clearing first makes repeated calls harmless: the delays start again from now instead of
    // piling up second copies.
    client.CancelAll();
    const bool completed = UserPreferences::instance()->playerData.gameCompleted;
    const double now = client.Now();
    for (const NotificationData& n : notifications) {
        // Only the marked reminders wait for a completed game; the others still come.
        if (n.cancelOnGameCompleted && completed) continue;
        // The finite check is needed for NaN, which would slip past the comparison with zero.
        if (!std::isfinite(n.delayMinutes) || n.delayMinutes <= 0) {
            Log::Warning("Notification " + std::to_string(n.notificationId) +
                         " skipped: its delay must be a positive number of minutes");
            continue;
        }
        // Minutes become seconds on the client's clock: a delay of 90 is delivered at now + 5400.
        SendNotification(n.notificationId, n.title, n.body, now + n.delayMinutes * 60.0,
                         std::nullopt, true, ChannelId, "", "");
    }
}

void NotificationsManager::SendNotification(int id, const std::string& title,
                                            const std::string& body, double deliveryTime,
                                            std::optional<int> badgeNumber, bool reschedule,
                                            const std::string& channelId,
                                            const std::string& smallIcon,
                                            const std::string& largeIcon) {
    NotificationClient& client = NotificationService::Get().client();
    std::optional<LocalNotification> n = client.Create();
    // Without a notification from the client, the call ends here with nothing scheduled or logged.
    if (!n) return;
    n->id = id;
    n->title = title;
    n->body = body;
    n->group = channelId.empty() ? ChannelId : channelId;
    n->deliveryTime = deliveryTime;
    n->smallIcon = smallIcon;
    n->largeIcon = largeIcon;
    // Without a number, the badge stays as Create left it.
    if (badgeNumber) n->badgeNumber = badgeNumber;
    n->reschedule = reschedule;
    client.Schedule(*n);
    Log::Info("Notification " + title + " was scheduled at " + FormatTime(deliveryTime));
}

// Cancels by id and leaves unmarked reminders alone. The completion is not recorded here: the next
// scheduling reads gameCompleted from the player data, so that flag must be set for the reminders
// to stay away.
void NotificationsManager::CancelNotificationsOnGameCompletion() {
    NotificationClient& client = NotificationService::Get().client();
    for (const NotificationData& n : notifications)
        if (n.cancelOnGameCompleted) client.Cancel(n.notificationId);
    Log::Info("Notifications canceled on Game Completion");
}

}  // namespace pw
