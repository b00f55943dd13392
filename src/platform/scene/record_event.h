#pragma once
// A scene event that can live inside a record kept in a list (an animation clip's events):
// copying or moving it carries the data calls along. Code listeners stay with the original,
// so code listens on the record's owner instead.
#include "platform/scene/scene_event.h"

namespace pw {

class RecordEvent : public SceneEvent<> {
public:
    RecordEvent() = default;
    RecordEvent(const RecordEvent& o) { calls() = o.calls(); }
    RecordEvent(RecordEvent&& o) noexcept { calls() = std::move(o.calls()); }
    RecordEvent& operator=(const RecordEvent& o) {
        if (this != &o) calls() = o.calls();
        return *this;
    }
    RecordEvent& operator=(RecordEvent&& o) noexcept {
        calls() = std::move(o.calls());
        return *this;
    }
};

}  // namespace pw
