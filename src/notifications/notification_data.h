#pragma once
// One reminder of the list in the scene data.
#include <cstdint>
#include <string>

#include "platform/scene/registry.h"

namespace pw {

struct NotificationData {
    int32_t notificationId = 0;
    std::string title;
    std::string body;
    float delayMinutes = 0;
    // Withdrawn once the game is completed, and not scheduled while it stays completed.
    bool cancelOnGameCompleted = false;

    static void Declare(RecordBuilder<NotificationData>& r) {
        r.field("notificationId", &NotificationData::notificationId)
            .field("title", &NotificationData::title)
            .field("body", &NotificationData::body)
            .field("delayMinutes", &NotificationData::delayMinutes)
            .field("cancelOnGameCompleted", &NotificationData::cancelOnGameCompleted);
    }
};

}  // namespace pw
