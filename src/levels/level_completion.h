#pragma once
// The level flow's completion notifications. Tools and tests count them.
#include "platform/events/notification.h"

namespace pw {

// Raised once each time the level flow accepts a level's completion (a repeated solved
// event in the same scene does not count).
Notification<>& LevelCompletedNotification();

// Raised by every call that asks the level flow to complete the level, before it decides
// whether the call counts: a riddle that reports "solved" twice shows here twice.
Notification<>& LevelCompletionRequestedNotification();

}  // namespace pw
