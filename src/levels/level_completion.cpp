/*
 * Each accessor returns one function-local static, built on first call and shared by every caller.
 */
#include "levels/level_completion.h"

namespace pw {

Notification<>& LevelCompletedNotification() {
    static Notification<> notification;
    return notification;
}

Notification<>& LevelCompletionRequestedNotification() {
    static Notification<> notification;
    return notification;
}

}  // namespace pw
