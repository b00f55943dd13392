/*
 * Follows a wheel's angle about one axis and turns it into a quarter count, a signed total and a
 * progress value. Start records the reference angle; each Update then feeds the wheel's angle to
 * CountQuarterTurns and the total to TurnProgress. SetQuarterTurns and SetProgress store the
 * results and raise the events.
 */
#include "input/rotate_to_angles.h"

#include <vector>

#include "input/input_mechanics_rules.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"

namespace pw {

void RotateToAngles::Declare(TypeBuilder<RotateToAngles>& t) {
    using C = RotateToAngles;
    t.field("activeAxis", &C::activeAxis)
        .field("wheel", &C::wheel)
        .field("rotateToAnglesTargetQuarters", &C::rotateToAnglesTargetQuarters)
        .event("OnProgressChanged", &C::OnProgressChanged)
        .op("SetStartAngle", &C::SetStartAngle)
        .op("SetQuarterTurns", &C::SetQuarterTurns)
        .check([](const C& c, CheckReport& r) {
            if (!c.wheel.get()) r.Error("wheel is not set");
            for (size_t i = 0; i < c.rotateToAnglesTargetQuarters.size(); ++i)
                if (c.rotateToAnglesTargetQuarters[i].targetQuarters == 0)
                    r.Warning("target " + std::to_string(i) +
                              " asks for 0 quarter turns; it counts for no progress");
        });
}

float RotateToAngles::WheelAngle() const {
    const Transform* w = wheel.get();
    // The enum value is the index of the vector component. Without a wheel the start angle comes
    // back, which reads as no turn.
    return w ? w->localEulerAngles()[static_cast<int>(activeAxis)] : startAngle;
}

void RotateToAngles::Start() {
    if (!wheel.get())
        Log::Warning("RotateToAngles on '" + gameObject()->name + "' has no wheel to count");
    SetStartAngle();
}

void RotateToAngles::SetStartAngle() {
    startAngle = WheelAngle();
}

void RotateToAngles::Update() {
    if (!wheel.get()) return;
    const QuarterTurnStep s = CountQuarterTurns(startAngle, quarterTurns, WheelAngle());
    // Stored before SetQuarterTurns, so handlers of a reached target already see the new total.
    totalAngle = s.totalAngle;
    if (s.changed) SetQuarterTurns(s.quarterTurns);
    // Kept between frames so that an idle wheel allocates nothing.
    targets_.clear();
    for (const auto& e : rotateToAnglesTargetQuarters) targets_.push_back(e.targetQuarters);
    // An empty result leaves progress at its last value: a wheel turned back to its start does not
    // report 0.
    if (const auto p = TurnProgress(totalAngle, targets_)) SetProgress(*p);
}

void RotateToAngles::SetQuarterTurns(int value) {
    quarterTurns = value;
    for (auto& e : rotateToAnglesTargetQuarters)
        if (e.targetQuarters == value) e.OnTargetAchieved.Invoke();
}

void RotateToAngles::SetProgress(float value) {
    if (Mathf::Approximately(value, progress)) return;
    // Stored before the event, so a handler that reads Progress() gets the new value.
    progress = value;
    OnProgressChanged.Invoke(value);
}

PW_REGISTER_COMPONENT(RotateToAngles)

}  // namespace pw
