/*
 * Turns an object by swipes and reports the start, the turns and the end as events. Update has
 * SwipeTurn convert the first finger's movement to a turn, drops turns that are too small and
 * hands the rest to Turn. The two progress flags hold from the first applied turn until the
 * fingers lift or rotation is disabled.
 */
#include "input/drag_rotate_360_base.h"

#include <cmath>

#include "input/drag_rotate_rules.h"
#include "platform/scene/game_object.h"
#include "platform/time/time.h"

namespace pw {

void DragRotate360Base::Declare(TypeBuilder<DragRotate360Base>& t) {
    t.field("minRotationValue", &DragRotate360Base::minRotationValue)
        .field("rotationEnabled", &DragRotate360Base::rotationEnabled)
        .field("rotationSpeed", &DragRotate360Base::rotationSpeed)
        .field("axesToRotate", &DragRotate360Base::axesToRotate)
        .event("OnRotationStartEvent", &DragRotate360Base::OnRotationStartEvent)
        .event("OnNotZeroRotationStartEvent", &DragRotate360Base::OnNotZeroRotationStartEvent)
        .event("OnRotatedEvent", &DragRotate360Base::OnRotatedEvent)
        .event("OnRotationEndEvent", &DragRotate360Base::OnRotationEndEvent)
        .field("Use", &DragRotate360Base::Use)
        .op("SetRotationEnabled", &DragRotate360Base::SetRotationEnabled)
        .op("RemoveAllFingers", &DragRotate360Base::RemoveAllFingers)
        .op("UnlockRotationWithDelay", static_cast<void (DragRotate360Base::*)(float)>(
                                           &DragRotate360Base::UnlockRotationWithDelay));
}

void DragRotate360Base::Awake() {
    Init();
}

void DragRotate360Base::Init() {
    Use.UpdateRequiredSelectable(gameObject());
}

// Returns at once; the wait runs as a coroutine. Calls do not cancel each other, and a
// SetRotationEnabled(false) made during the wait is overridden when the wait ends.
void DragRotate360Base::UnlockRotationWithDelay(float delay) {
    StartCoroutine(UnlockRotationWithDelay(delay, true));
}

Routine DragRotate360Base::UnlockRotationWithDelay(float delay, bool isEnabled) {
    co_await Wait::seconds(delay);
    rotationEnabled = isEnabled;
}

void DragRotate360Base::Update() {
    const std::vector<Finger*> fingers = Use.UpdateAndGetFingers();
    if (!fingers.empty() && rotationEnabled) {
        const Vector2 turn =
            SwipeTurn(fingers[0]->ScaledDelta(), rotationSpeed, Time::deltaTime(), axesToRotate);
        // One axis over the limit is enough, and then both are applied: with a limit of 0.5, (0.6,
        // 0.1) turns by both values, while (0.5, 0.5) turns nothing.
        if (std::fabs(turn.x) > minRotationValue || std::fabs(turn.y) > minRotationValue) {
            if (!rotating) {
                rotating = true;
                OnRotationStartEvent.Invoke();
            }
            if (!anyRotationApplied) {
                anyRotationApplied = true;
                OnNotZeroRotationStartEvent.Invoke();
            }
            Turn(turn.x, turn.y);
        }
    } else if (rotating) {
        // The flags fall before the event, so listeners already see the swipe as over.
        rotating = false;
        anyRotationApplied = false;
        OnRotationEndEvent.Invoke();
    }
}

// Both turns pivot on the object's own position, so it stays in place. Rotations do not commute,
// so swapping the two calls would change the result of a diagonal swipe.
void DragRotate360Base::Turn(float h, float v) {
    Transform* t = transform();
    t->RotateAround(t->position(), Vector3::down(), h);
    t->RotateAround(t->position(), Vector3::right(), v);
    OnRotatedEvent.Invoke();
}

PW_REGISTER_COMPONENT(DragRotate360Base)

}  // namespace pw
