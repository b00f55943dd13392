/*
 * Exposes a grid point's fields, events and SetUsed to the scene, and turns a change of its used
 * flag into one of two events.
 */
#include "riddles/labyrinth/labirynth_point.h"

namespace pw {

void LabirynthPoint::Declare(TypeBuilder<LabirynthPoint>& t) {
    t.field("pointType", &LabirynthPoint::pointType)
        .field("row", &LabirynthPoint::row)
        .field("col", &LabirynthPoint::col)
        .event("OnUsed", &LabirynthPoint::OnUsed)
        .event("OnNotUsed", &LabirynthPoint::OnNotUsed)
        .field("used", &LabirynthPoint::used)
        .op("SetUsed", &LabirynthPoint::SetUsed);
}

void LabirynthPoint::SetUsed(bool value) {
    if (used == value) return;
    // Stored before the event goes out, so a handler that asks Used() sees the new value.
    used = value;
    if (value)
        OnUsed.Invoke();
    else
        OnNotUsed.Invoke();
}

PW_REGISTER_COMPONENT(LabirynthPoint)

}  // namespace pw
