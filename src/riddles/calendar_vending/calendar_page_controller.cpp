/*
 * Makes a calendar page fly away when it is swiped. OnCardSwipe turns the end of the swipe into a
 * world point, SideOf picks a side from the angle to the page's right direction, and Fly tweens
 * the page to that side's place before destroying it. The tweens and the delayed destruction share
 * this component as their id, so OnDestroy can cancel them together.
 */
#include "riddles/calendar_vending/calendar_page_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"
#include "riddles/calendar_vending/calendar_rules.h"

namespace pw {

void CalendarPageController::Declare(TypeBuilder<CalendarPageController>& t) {
    t.field("cardFlyingDuration", &CalendarPageController::cardFlyingDuration)
        .field("cardRotationDuration", &CalendarPageController::cardRotationDuration)
        .field("rightCardDirection", &CalendarPageController::rightCardDirection)
        .field("leftCardDirection", &CalendarPageController::leftCardDirection)
        .field("maxAngleDifference", &CalendarPageController::maxAngleDifference)
        .op("OnCardSwipe", &CalendarPageController::OnCardSwipe)
        .check([](const CalendarPageController& c, CheckReport& r) {
            if (!c.rightCardDirection || !c.leftCardDirection)
                r.Error("rightCardDirection and leftCardDirection must both be set");
            if (!c.gameObject()->GetComponent<SwipeBase>())
                r.Error("the page has no swipe detector to tell where it was swiped");
        });
}

void CalendarPageController::Awake() {
    swipe = gameObject()->GetComponent<SwipeBase>();
}

// The page may be destroyed in mid-flight by something else; the pending tweens and the delayed
// call still hold its transform and object, so they must end here.
void CalendarPageController::OnDestroy() {
    Tweens::Kill(TweenId(this));
}

int CalendarPageController::SideOf(Vector3 at) const {
    const Vector3 p = transform()->position();
    const Vector3 r = transform()->right();
    return riddles::TearOffSide(at.x - p.x, at.y - p.y, r.x, r.y, maxAngleDifference);
}

void CalendarPageController::OnCardSwipe() {
    const SwipeBase* s = swipe.get();
    const Camera* camera = Camera::main();
    if (flying_ || !s || !camera) return;
    // The point is taken at depth 10 from the camera; SideOf then compares x and y alone.
    const Vector3 at = camera->ScreenToWorldPoint({s->lastSwipeTo.x, s->lastSwipeTo.y, 10});
    // Towards the left place when swiped to the page's right, as the pages are laid out.
    switch (SideOf(at)) {
        case -1:
            Fly(leftCardDirection.get());
            break;
        case 1:
            Fly(rightCardDirection.get());
            break;
        default:
            break;
    }
}

void CalendarPageController::Fly(const Transform* to) {
    // Returns before flying_ is set, so a page without a target stays in place and can be swiped
    // again.
    if (!to) return;
    // A page flies once: a second swipe must not restart its flight or its end.
    flying_ = true;
    Tweens::Move(transform(), to->position(), cardFlyingDuration).SetId(this);
    Tweens::RotateQuaternion(transform(), to->rotation(), cardRotationDuration).SetId(this);
    GameObject* self = gameObject();
    // Waits for the longer of the two tweens plus a small margin: durations of 4 and 2 destroy the
    // page after 4.1 s.
    Tweens::DelayedCall(std::max(cardFlyingDuration, cardRotationDuration) + 0.1f, [self] {
        Object::Destroy(self);
    }).SetId(this);
}

PW_REGISTER_COMPONENT(CalendarPageController)

}  // namespace pw
