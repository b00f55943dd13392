/*
 * Simulates a phone's notification service around one process-wide device. Clients put
 * notifications on its scheduled list; AdvanceClock moves them to the shown list when due and
 * drops them a day later, reporting both steps to the live handlers. The handlers are kept apart
 * from the device, so resetting the device leaves them in place. Each action also goes into the
 * device's call record, which deliveredIds reads back.
 */
#include "platform/sdk/local_notifications.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/sdk/local_notifications_desktop.h"

namespace pw {
namespace {

// The live app's handlers; the device reports to whichever run is open.
struct Handlers {
    std::function<void(const LocalNotification&)> delivered, expired;
    // The client that set the handlers, compared by address when a client is destroyed.
    const DesktopNotifications* owner = nullptr;
};
Handlers& LiveHandlers() {
    static Handlers h;
    return h;
}

void Note(const std::string& call) {
    NotificationDevice::Get().calls.push_back(call);
    Log::Info("[Notifications] " + call);
}

}  // namespace

NotificationService::NotificationService(Engine&)
    : client_(std::make_unique<DesktopNotifications>()) {}

void NotificationService::SetClient(std::unique_ptr<NotificationClient> client) {
    client_ = client ? std::move(client) : std::make_unique<DesktopNotifications>();
}

NotificationDevice& NotificationDevice::Get() {
    static NotificationDevice device;
    return device;
}

std::vector<int> NotificationDevice::deliveredIds() const {
    std::vector<int> ids;
    // Relies on the exact text noted by AdvanceClock: "deliver 12" has an 8-character prefix, and
    // the rest parses to 12.
    for (const std::string& c : calls)
        if (c.rfind("deliver ", 0) == 0) ids.push_back(std::stoi(c.substr(8)));
    return ids;
}

void NotificationDevice::AdvanceClock(double seconds) {
    // A negative step counts as zero, so the clock does not run back, yet whatever is already due
    // is still handled.
    const double end = clock + std::max(0.0, seconds);
    for (;;) {
        // The next event on the way: a delivery or an expiry, whichever is first.
        double next = end + 1;
        for (const LocalNotification& n : scheduled) next = std::min(next, n.deliveryTime);
        for (const LocalNotification& n : shown)
            next = std::min(next, n.deliveryTime + kExpirySeconds);
        // With nothing left to do, next is still end + 1 and the loop stops. An event exactly at
        // end is handled: for a delivery due in 3600 s, a step of 90000 s also reaches its expiry
        // at 3600 + 86400.
        if (next > end) break;
        // An overdue event lies before the clock and must not pull it back.
        clock = std::max(clock, next);
        for (auto it = scheduled.begin(); it != scheduled.end();) {
            if (it->deliveryTime > clock) {
                ++it;
                continue;
            }
            // Copied first, because erase destroys the element that the shown list and the handler
            // still need.
            LocalNotification n = *it;
            it = scheduled.erase(it);
            shown.push_back(n);
            Note("deliver " + std::to_string(n.id));
            if (LiveHandlers().delivered) LiveHandlers().delivered(n);
        }
        for (auto it = shown.begin(); it != shown.end();) {
            // The day runs from the planned delivery time, so a notification delivered more than a
            // day late expires in the same pass.
            if (it->deliveryTime + kExpirySeconds > clock) {
                ++it;
                continue;
            }
            LocalNotification n = *it;
            it = shown.erase(it);
            Note("expire " + std::to_string(n.id));
            if (LiveHandlers().expired) LiveHandlers().expired(n);
        }
    }
    clock = end;
}

DesktopNotifications::DesktopNotifications() = default;

DesktopNotifications::~DesktopNotifications() {
    // A newer client may have set its own handlers before this one is destroyed; those must
    // survive.
    if (LiveHandlers().owner == this) LiveHandlers() = {};
}

void DesktopNotifications::Initialize(const std::vector<NotificationChannel>& channels) {
    channels_ = channels;
    initialized_ = true;
    Note("initialize " + std::to_string(channels.size()) + " channel(s)");
}

std::optional<LocalNotification> DesktopNotifications::Create() {
    if (NotificationDevice::Get().declineCreate) return std::nullopt;
    return LocalNotification{};
}

void DesktopNotifications::Schedule(const LocalNotification& n) {
    NotificationDevice& d = NotificationDevice::Get();
    // One notification per id: scheduling an id again replaces it.
    std::erase_if(d.scheduled, [&](const LocalNotification& s) { return s.id == n.id; });
    // A notification already shown under this id stays in the shown list; Cancel and CancelAll
    // leave that list alone too.
    d.scheduled.push_back(n);
    // Fractions are cut off, so 90.7 s is noted as 90, and a time already past gives a negative
    // number.
    Note("schedule " + std::to_string(n.id) + " in " +
         std::to_string(static_cast<long long>(n.deliveryTime - d.clock)) + " s");
}

void DesktopNotifications::Cancel(int id) {
    std::erase_if(NotificationDevice::Get().scheduled,
                  [&](const LocalNotification& s) { return s.id == id; });
    Note("cancel " + std::to_string(id));
}

void DesktopNotifications::CancelAll() {
    NotificationDevice::Get().scheduled.clear();
    Note("cancel all");
}

void DesktopNotifications::SetHandlers(std::function<void(const LocalNotification&)> delivered,
                                       std::function<void(const LocalNotification&)> expired) {
    LiveHandlers() = {std::move(delivered), std::move(expired), this};
}

}  // namespace pw
