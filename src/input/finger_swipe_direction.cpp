/*
 * Remembers which fingers pressed on RequiredSelectable and passes on the swipes of those fingers,
 * or of any finger when no selectable is set. Awake settles the selectable; from OnEnable to
 * OnDisable, fingers are recorded on down and used up on swipe.
 */
#include "input/finger_swipe_direction.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace pw {

void FingerSwipeDirection::Declare(TypeBuilder<FingerSwipeDirection>& t) {
    t.base<SwipeBase>()
        .field("IgnoreStartedOverGui", &FingerSwipeDirection::IgnoreStartedOverGui)
        .field("IgnoreIsOverGui", &FingerSwipeDirection::IgnoreIsOverGui)
        .field("RequiredSelectable", &FingerSwipeDirection::RequiredSelectable);
}

void FingerSwipeDirection::Awake() {
    if (!RequiredSelectable.empty()) return;
    // The walk starts at the object itself, so its own Selectable wins over one on an ancestor.
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* s = t->gameObject()->GetComponent<Selectable>()) {
            RequiredSelectable = s;
            return;
        }
}

void FingerSwipeDirection::OnEnable() {
    Input& input = Input::Get();
    down_ = input.fingerDown.Subscribe([this](Finger* f) { OnFingerDown(f); });
    swipe_ = input.fingerSwipe.Subscribe([this](Finger* f) { OnFingerSwipe(f); });
}

void FingerSwipeDirection::OnDisable() {
    down_.reset();
    swipe_.reset();
    selectingFingers_.clear();
}

void FingerSwipeDirection::OnFingerDown(Finger* f) {
    Input& input = Input::Get();
    // Drops the ids of fingers that have gone without a swipe, which would otherwise pile up.
    std::erase_if(selectingFingers_, [&](uint64_t id) { return !input.FindFinger(id); });
    const Selectable* s = RequiredSelectable.get();
    // Relies on the selectable having registered the finger before this handler runs.
    if (s && s->IsSelectedBy(f)) selectingFingers_.push_back(f->id);
}

void FingerSwipeDirection::OnFingerSwipe(Finger* f) {
    const auto it = std::find(selectingFingers_.begin(), selectingFingers_.end(), f->id);
    const bool selectedByFinger = it != selectingFingers_.end();
    // Done before the filters below, so an ignored swipe uses up the record too.
    if (selectedByFinger) selectingFingers_.erase(it);
    if (IgnoreStartedOverGui && f->startedOverGui) return;
    if (IgnoreIsOverGui && f->isOverGui) return;
    if (!RequiredSelectable.empty() && !selectedByFinger) return;
    HandleSwipe(f->startScreenPosition, f->screenPosition);
}

PW_REGISTER_COMPONENT(FingerSwipeDirection)

}  // namespace pw
