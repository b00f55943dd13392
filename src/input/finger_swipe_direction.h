#pragma once
// FingerSwipeDirection: passes the swipes of fingers on this object to the swipe base,
// which raises the direction events. A swipe is ignored when it started over the interface
// (IgnoreStartedOverGui), ends over it (IgnoreIsOverGui), or did not start by selecting
// RequiredSelectable (found on the object or its ancestors when not set).
#include <cstdint>
#include <vector>

#include "platform/events/notification.h"
#include "platform/input/selectable.h"
#include "platform/input/swipe_base.h"

namespace pw {

struct Finger;

class FingerSwipeDirection : public SwipeBase {
public:
    bool IgnoreStartedOverGui = true;
    bool IgnoreIsOverGui = false;
    Handle<Selectable> RequiredSelectable;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Declare(TypeBuilder<FingerSwipeDirection>& t);

private:
    void OnFingerDown(Finger* f);
    void OnFingerSwipe(Finger* f);
    // The selection ends before the swipe is reported, so the fingers that selected
    // RequiredSelectable are remembered from their first frame.
    std::vector<uint64_t> selectingFingers_;
    Subscription down_, swipe_;
};

}  // namespace pw
