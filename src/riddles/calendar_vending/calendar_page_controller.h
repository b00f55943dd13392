#pragma once
// A tear-off calendar page: swiped sideways, it flies off towards one of two places and goes.
#include "platform/input/swipe_base.h"
#include "platform/scene/registry.h"

namespace pw {

class Transform;

class CalendarPageController : public Component {
public:
    float cardFlyingDuration = 4;
    float cardRotationDuration = 2;
    Handle<Transform> rightCardDirection;
    Handle<Transform> leftCardDirection;
    float maxAngleDifference = 30;
    Handle<SwipeBase> swipe;  // the swipe detector on the page, found at creation

    // Bound to the page's swipe: flies when the swipe ended beside the page.
    void OnCardSwipe();
    // The side a finger at world point `at` sends the page to: -1 left, 1 right, 0 none.
    int SideOf(Vector3 at) const;

    void Awake() override;
    void OnDestroy() override;
    static void Declare(TypeBuilder<CalendarPageController>& t);

private:
    void Fly(const Transform* to);
    bool flying_ = false;
};

}  // namespace pw
