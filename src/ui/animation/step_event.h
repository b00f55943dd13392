#pragma once
// The scene events inside a list of step records. Lists are sized once when the data is
// read and never grow afterwards, so a step's event is never really moved; the move only
// satisfies the list's requirements and leaves an empty event.
#include "platform/scene/scene_event.h"

namespace pw {

class StepEvent : public SceneEvent<> {
public:
    StepEvent() = default;
    StepEvent(StepEvent&&) noexcept {}
    StepEvent& operator=(StepEvent&&) noexcept { return *this; }
};

}  // namespace pw
