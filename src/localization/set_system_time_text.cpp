/*
 * Writes the device's time into a text once at start and, when updateTime is set, again after each
 * interval.
 */
#include "localization/set_system_time_text.h"

#include "platform/device/culture_format.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/ui/graphic.h"

namespace pw {

PW_REGISTER_COMPONENT(SetSystemTimeText)

void SetSystemTimeText::Declare(TypeBuilder<SetSystemTimeText>& t) {
    t.field("text", &SetSystemTimeText::text)
        .field("updateTime", &SetSystemTimeText::updateTime)
        .op("SetTime", &SetSystemTimeText::SetTime);
}

void SetSystemTimeText::Start() {
    SetTime();
    // The flag is read once, here; setting it after Start begins no updates.
    if (updateTime) StartCoroutine(KeepUpdating());
}

void SetSystemTimeText::SetTime() {
    Text* target = text.get();
    if (!target) {
        Log::Warning("SetSystemTimeText on '" + gameObject()->name + "' has no text to set");
        return;
    }
    target->SetText(FormatShortTime(Device::LocalNow(), Device::cultureName()));
}

Routine SetSystemTimeText::KeepUpdating() {
    // Waits before setting, as Start has already shown the time. A missing text does not end the
    // loop, so its warning comes again each round.
    for (;;) {
        co_await Wait::seconds(kUpdateInterval);
        SetTime();
    }
}

}  // namespace pw
