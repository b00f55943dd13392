// Reminders as the device sees them over days of play and absence.
#include <gtest/gtest.h>

#include <cmath>

#include "notifications/notifications_manager.h"
#include "platform/sdk/local_notifications_desktop.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

using ShippedReminders = ShippedGameTest;
// Seconds, the unit the device's clock and delivery times share.
constexpr double kHour = 3600;

NotificationDevice& Phone() {
    return NotificationDevice::Get();
}

// Ids come in the order the device holds them, so comparing with a list checks the order too.
std::vector<int> ScheduledIds() {
    std::vector<int> ids;
    for (const LocalNotification& n : Phone().scheduled) ids.push_back(n.id);
    return ids;
}

// Counting from hour 0, the starts at hours 12, 24 and 36 move the one-day reminder to hour 60;
// without rescheduling it would come at hour 24. The absence then ends at hour 84, past 60 but
// short of 108, when the three-day reminder is due.
TEST_F(ShippedReminders, EachStartReschedulesFromNowSoOnlyAnAbsenceDeliversOnce) {
    {
        auto run = StartRun(2.0f);
        EXPECT_EQ(ScheduledIds(), (std::vector<int>{1, 2}));
        for (const LocalNotification& n : Phone().scheduled) {
            EXPECT_TRUE(n.reschedule);
            EXPECT_EQ(n.group, "game_channel0");
            EXPECT_FALSE(n.badgeNumber);
        }
        EXPECT_EQ(Phone().scheduled[0].deliveryTime - Phone().clock, 1440 * 60.0);
    }
    // Back twice a day: each start pushes the reminders on again.
    for (int start = 0; start < 3; ++start) {
        Phone().AdvanceClock(12 * kHour);
        auto run = StartRun(1.0f);
    }
    EXPECT_TRUE(Phone().deliveredIds().empty());
    // Away for two days: the one-day reminder comes, once; the three-day one waits.
    {
        auto run = StartRun(1.0f);
        // The run is still alive while the clock moves, unlike in the loop above, and its log is
        // expected to note the delivery.
        Phone().AdvanceClock(48 * kHour);
        EXPECT_EQ(Phone().deliveredIds(), (std::vector<int>{1}));
        EXPECT_TRUE(log.contains("Notification Puzzlewright delivered"));
    }
    Phone().AdvanceClock(2 * kHour);
    EXPECT_EQ(Phone().deliveredIds(), (std::vector<int>{1}));
    EXPECT_EQ(ScheduledIds(), (std::vector<int>{2}));
}

TEST_F(ShippedReminders, TheEndOfTheGameWithdrawsTheMarkedReminderOnce) {
    PlayFromStart(2.0f);
    PlayScene("End100000");
    EXPECT_EQ(ScheduledIds(), (std::vector<int>{1}));
    EXPECT_EQ(log.count("Notifications canceled on Game Completion"), 1);
    // Playing the ending again must not cancel again, so the count stays at 1.
    PlayScene("End100000");
    EXPECT_EQ(log.count("Notifications canceled on Game Completion"), 1);
    // The next start of a completed game schedules only the unmarked one.
    auto run = StartRun(2.0f);
    EXPECT_EQ(ScheduledIds(), (std::vector<int>{1}));
}

TEST_F(ShippedReminders, ListEntriesTheServiceCannotTakeAreSkipped) {
    struct Case {
        const char* name;
        std::vector<NotificationData> list;
        bool completed;
        bool declined;
        std::vector<int> scheduled;
    };
    // The last two fields are the delay in minutes and the mark. NaN compares false with every
    // number, so a check such as delay <= 0 alone would let it through.
    const NotificationData marked{1, "A", "a", 60, true}, plain{2, "B", "b", 60, false},
        zero{3, "C", "c", 0, false}, nan{4, "D", "d", std::nanf(""), false};
    // With the marked entry first, a loop that stopped at a skipped entry instead of going on
    // would lose id 2.
    const std::vector<Case> cases = {
        {"empty list", {}, false, false, {}},
        {"completed, marked first", {marked, plain}, true, false, {2}},
        {"completed, marked last", {plain, marked}, true, false, {2}},
        {"not completed", {marked, plain}, false, false, {1, 2}},
        {"bad delays", {zero, plain, nan}, false, false, {2}},
        {"service declines", {plain}, false, true, {}},
    };
    PlayFromStart(1.0f);
    NotificationsManager* m = NotificationsManager::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No case expects id 99, so even an empty list or a declined request has to clear the old
        // schedule.
        Phone().scheduled = {LocalNotification{99}};  // from an earlier run: always cleared
        Phone().declineCreate = c.declined;
        record().gameCompleted = c.completed;
        m->notifications = c.list;
        m->ScheduleStandardNotifications();
        EXPECT_EQ(ScheduledIds(), c.scheduled);
    }
    EXPECT_TRUE(
        log.contains("Notification 3 skipped: its delay must be a positive number of minutes"));
}

}  // namespace
}  // namespace pw
