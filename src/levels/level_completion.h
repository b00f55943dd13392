#pragma once
// Raised once each time the level flow accepts a level's completion (a repeated solved
// event in the same scene does not count). Tools and tests count it.
#include "platform/events/notification.h"

namespace pw {

Notification<>& LevelCompletedNotification();

}  // namespace pw
