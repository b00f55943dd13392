/*
 * Turns a finished swipe, given as two screen points, into events. HandleSwipe stores the end
 * points, raises the general event, then asks DirectionOf which way the swipe points and raises at
 * most one direction event; DirectionOf measures the movement with ScreenAngle. A swipe without
 * movement stops at the top, so it raises nothing and leaves the previous end points in place.
 */
#include "platform/input/swipe_base.h"

#include <cmath>

namespace pw {

float SwipeBase::ScreenAngle(Vector2 delta) {
    if (delta.x == 0 && delta.y == 0) return 0;
    // x goes first into atan2, so 0 is up and angles grow clockwise: (1, 0) gives 90.
    float a = std::atan2(delta.x, delta.y) * Mathf::Rad2Deg;
    if (a < 0) a += 360;
    // Adding 360 to a tiny negative angle can round to 360 itself, which the half-open range
    // leaves out.
    return a >= 360 ? 0 : a;
}

SwipeDirection SwipeBase::DirectionOf(Vector2 delta, float arc) {
    if (delta.x == 0 && delta.y == 0) return SwipeDirection::None;
    const float angle = ScreenAngle(delta);
    for (int d = 0; d < 4; ++d) {
        float off = std::fabs(angle - 90.0f * d);
        // Measures the short way round: an angle of 350 is 350 away from Up (d = 0), folded to 10.
        if (off > 180) off = 360 - off;
        if (off < arc / 2) return static_cast<SwipeDirection>(d);
    }
    return SwipeDirection::None;
}

void SwipeBase::HandleSwipe(Vector2 from, Vector2 to) {
    const Vector2 delta = to - from;
    if (delta.x == 0 && delta.y == 0) return;
    // Stored before the first event, because listeners read these fields.
    lastSwipeFrom = from;
    lastSwipeTo = to;
    OnSwipe.Invoke();
    switch (DirectionOf(delta, directionArc)) {
        case SwipeDirection::Up:
            OnSwipeUp.Invoke();
            break;
        case SwipeDirection::Right:
            OnSwipeRight.Invoke();
            break;
        case SwipeDirection::Down:
            OnSwipeDown.Invoke();
            break;
        case SwipeDirection::Left:
            OnSwipeLeft.Invoke();
            break;
        case SwipeDirection::None:
            break;
    }
}

void SwipeBase::Declare(TypeBuilder<SwipeBase>& t) {
    t.field("directionArc", &SwipeBase::directionArc)
        .event("OnSwipe", &SwipeBase::OnSwipe)
        .event("OnSwipeUp", &SwipeBase::OnSwipeUp)
        .event("OnSwipeRight", &SwipeBase::OnSwipeRight)
        .event("OnSwipeDown", &SwipeBase::OnSwipeDown)
        .event("OnSwipeLeft", &SwipeBase::OnSwipeLeft);
}

PW_REGISTER_COMPONENT(SwipeBase)

}  // namespace pw
