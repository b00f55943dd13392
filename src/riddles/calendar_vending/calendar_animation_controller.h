#pragma once
// A calendar whose pages turn under a swiping finger: the swipe scrubs the page's opening or
// closing clip, a release snaps it to the nearer end, and a finished clip turns the page.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/events/notification.h"
#include "platform/input/finger_filter.h"
#include "platform/render/animator.h"
#include "platform/scene/registry.h"
#include "riddles/calendar_vending/calendar_rules.h"

namespace pw {

// Scrubbing shared by the calendar and the letter: the fingers on the object (its
// Selectable) drive UpdateAnimationOnSwipe every frame and OnSwipeEnd when they lift.
class SwipeScrubbedAnimation : public Component {
public:
    Handle<Animator> animator;
    float swipeStrength = 0.05f;
    float minAnimProgressToSnap = 0.5f;
    FingerFilter Use;

    virtual void UpdateAnimationOnSwipe(const Finger& finger) = 0;
    virtual void OnSwipeEnd();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    static void Declare(TypeBuilder<SwipeScrubbedAnimation>& t);

protected:
    // Plays the scrub step on the animator.
    void Apply(const riddles::ScrubStep& step);
    bool ClipExists(std::string_view clip) const;
    // The page whose clips are scrubbed (-1: no pages).
    virtual int Page() const { return -1; }

private:
    Subscription fingerUp_;
    std::vector<uint64_t> swiping_;
};

class CalendarAnimationController : public SwipeScrubbedAnimation {
public:
    int currentPage = 1;
    bool deselectOnPageChanged = true;
    SceneEvent<> OnLastPagesOpenedEvent;
    Handle<Selectable> leanSelectable;  // on the same object, found at creation

    int CurrentPage() const { return currentPage; }
    void SetCurrentPage(int page);
    void UpdateAnimationOnSwipe(const Finger& finger) override;
    void OnCalendarPageOpened();
    void OnCalendarPageClosed();
    void OnLastPageOpened() { OnLastPagesOpenedEvent.Invoke(); }
    // Bound to the animator's clip ends: an ended clip of this page turns it (and the end of
    // the last page's opening is the last page opened).
    void OnClipEnd(std::string clip);

    void Awake() override;
    void Start() override;
    static void Declare(TypeBuilder<CalendarAnimationController>& t);

protected:
    int Page() const override { return currentPage; }

private:
    void Turn(bool opened);
};

}  // namespace pw
