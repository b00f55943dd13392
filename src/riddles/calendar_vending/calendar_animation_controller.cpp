/*
 * Lets a finger drag an animation back and forth by setting the animator's playback speed and
 * switching between opening and closing clips. Every frame SwipeScrubbedAnimation passes the
 * fingers on its object to UpdateAnimationOnSwipe, and when one lifts, OnSwipeEnd lets the clip
 * run out or sends it back. CalendarAnimationController adds a current page, which names the clips
 * to play. The page changes in two ways, by a swipe that reaches a neighbouring page or by a clip
 * that ends, and both go through SetCurrentPage.
 */
#include "riddles/calendar_vending/calendar_animation_controller.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"

namespace pw {

namespace {
// A released swipe finishes its clip by itself at this speed.
constexpr float kReleaseSpeed = 0.6f;
// The animator's float parameter that scales the clips' playback.
constexpr const char* kSpeed = "speed";

// The type is checked as well as the name, because the scrubbing writes this parameter with
// SetFloat.
bool HasSpeedParameter(const Animator& a) {
    return std::any_of(a.parameters.begin(), a.parameters.end(), [](const AnimatorParameter& p) {
        return p.name == kSpeed && p.type == AnimatorParameterType::Float;
    });
}
}  // namespace

void SwipeScrubbedAnimation::Declare(TypeBuilder<SwipeScrubbedAnimation>& t) {
    t.field("animator", &SwipeScrubbedAnimation::animator)
        .field("swipeStrength", &SwipeScrubbedAnimation::swipeStrength)
        .field("minAnimProgressToSnap", &SwipeScrubbedAnimation::minAnimProgressToSnap)
        .field("Use", &SwipeScrubbedAnimation::Use)
        .op("OnSwipeEnd", &SwipeScrubbedAnimation::OnSwipeEnd)
        .check([](const SwipeScrubbedAnimation& s, CheckReport& r) {
            if (!s.animator)
                r.Error("animator is not set");
            else if (!HasSpeedParameter(*s.animator))
                r.Error("the animator has no float parameter 'speed' to scrub its clips with");
            // Written as a negated range so that NaN is reported too.
            if (!(s.minAnimProgressToSnap >= 0 && s.minAnimProgressToSnap <= 1))
                r.Error("minAnimProgressToSnap must lie in 0..1");
        });
}

void SwipeScrubbedAnimation::Awake() {
    Use.UpdateRequiredSelectable(gameObject());
}

// Input reports every lifted finger, also those that were never on this object. Only an id that
// Update has recorded in swiping_ ends a swipe; erasing it makes each finger count once.
void SwipeScrubbedAnimation::OnEnable() {
    fingerUp_ = Input::Get().fingerUp.Subscribe([this](Finger* f) {
        if (std::erase(swiping_, f->id) > 0) OnSwipeEnd();
    });
}

// A finger that lifts while this is disabled goes unheard, so its id must not stay behind in
// swiping_.
void SwipeScrubbedAnimation::OnDisable() {
    fingerUp_ = {};
    swiping_.clear();
}

void SwipeScrubbedAnimation::Update() {
    for (Finger* f : Use.UpdateAndGetFingers(true)) {
        if (std::find(swiping_.begin(), swiping_.end(), f->id) == swiping_.end())
            swiping_.push_back(f->id);
        UpdateAnimationOnSwipe(*f);
    }
}

bool SwipeScrubbedAnimation::ClipExists(std::string_view clip) const {
    const Animator* a = animator.get();
    if (!a) return false;
    return std::any_of(a->states.begin(), a->states.end(),
                       [&](const AnimatorState& s) { return s.name == clip; });
}

// A step without a clip just changes the speed of the one playing. Speed 0, from a finger that
// rests, holds the animation where it is.
void SwipeScrubbedAnimation::Apply(const riddles::ScrubStep& step) {
    Animator* a = animator.get();
    if (!a) return;
    if (step.play) a->Play(step.play->clip, step.play->time);
    a->SetFloat(kSpeed, step.speed);
}

// With a threshold of 0.5, a clip released at 0.3 is swapped for its opposite at 0.7, while one
// released at 0.7 keeps playing. If the opposite clip is missing, the current one runs on as well.
void SwipeScrubbedAnimation::OnSwipeEnd() {
    Animator* a = animator.get();
    if (!a) return;
    const auto snap = riddles::SnapOnRelease(a->currentStateName(), a->normalizedTime(), Page(),
                                             minAnimProgressToSnap);
    if (snap && ClipExists(snap->clip)) a->Play(snap->clip, snap->time);
    a->SetFloat(kSpeed, kReleaseSpeed);
}

void CalendarAnimationController::Declare(TypeBuilder<CalendarAnimationController>& t) {
    t.base<SwipeScrubbedAnimation>()
        .field("currentPage", &CalendarAnimationController::currentPage)
        .field("deselectOnPageChanged", &CalendarAnimationController::deselectOnPageChanged)
        .event("OnLastPagesOpenedEvent", &CalendarAnimationController::OnLastPagesOpenedEvent)
        .op("CurrentPage", &CalendarAnimationController::SetCurrentPage)
        .op("OnCalendarPageOpened", &CalendarAnimationController::OnCalendarPageOpened)
        .op("OnCalendarPageClosed", &CalendarAnimationController::OnCalendarPageClosed)
        .op("OnLastPageOpened", &CalendarAnimationController::OnLastPageOpened)
        .op("OnClipEnd", &CalendarAnimationController::OnClipEnd)
        .check([](const CalendarAnimationController& c, CheckReport& r) {
            const std::string first = riddles::ScrubClip(true, c.currentPage);
            if (c.animator && !c.ClipExists(first))
                r.Error("the animator has no clip '" + first + "' to start the calendar with");
        });
}

// The base class must run too: it ties the finger filter to this object.
void CalendarAnimationController::Awake() {
    SwipeScrubbedAnimation::Awake();
    leanSelectable = gameObject()->GetComponent<Selectable>();
}

void CalendarAnimationController::Start() {
    // A page slightly lifted shows that it can be turned.
    if (Animator* a = animator.get()) {
        // Speed 0 freezes the clip at 0.3 until a swipe or a release sets another speed.
        a->Play(riddles::ScrubClip(true, currentPage), 0.3f);
        a->SetFloat(kSpeed, 0);
    }
}

void CalendarAnimationController::SetCurrentPage(int page) {
    currentPage = page;
    if (deselectOnPageChanged)
        if (Selectable* s = leanSelectable.get()) s->Deselect();
}

// Upward movement opens and downward closes: a scaled delta of 20 with strength 0.05 plays the
// opening clip at speed 1.
void CalendarAnimationController::UpdateAnimationOnSwipe(const Finger& finger) {
    Animator* a = animator.get();
    if (!a) return;
    const float s = finger.ScaledDelta().y * swipeStrength;
    const riddles::ScrubStep step =
        riddles::ScrubSwipe(a->currentStateName(), a->normalizedTime(), currentPage, s,
                            [this](std::string_view c) { return ClipExists(c); });
    // Called on a real change only, since SetCurrentPage may deselect the calendar and would
    // otherwise do so on every frame of a swipe.
    if (step.page != currentPage) SetCurrentPage(step.page);
    Apply(step);
}

// Moves to the next page's opening clip or the previous page's closing clip and leaves it waiting
// at its start with speed 0. Without such a clip, page, clip and speed all stay as they are.
void CalendarAnimationController::Turn(bool opened) {
    Animator* a = animator.get();
    const auto turn = riddles::TurnPage(opened, currentPage,
                                        [this](std::string_view c) { return ClipExists(c); });
    if (!a || !turn) return;
    SetCurrentPage(turn->page);
    a->Play(turn->play.clip, turn->play.time);
    a->SetFloat(kSpeed, 0);
}

void CalendarAnimationController::OnCalendarPageOpened() {
    Turn(true);
}

void CalendarAnimationController::OnCalendarPageClosed() {
    Turn(false);
}

// Clips of other pages are ignored. When "Open3" ends on page 3 and there is no "Open4", the
// last-page event fires and the turn that follows does nothing.
void CalendarAnimationController::OnClipEnd(std::string clip) {
    if (clip == riddles::ScrubClip(true, currentPage)) {
        // Looked up before the turn, which changes currentPage.
        if (!ClipExists(riddles::ScrubClip(true, currentPage + 1))) OnLastPageOpened();
        OnCalendarPageOpened();
    } else if (clip == riddles::ScrubClip(false, currentPage)) {
        OnCalendarPageClosed();
    }
}

PW_REGISTER_COMPONENT(SwipeScrubbedAnimation)
PW_REGISTER_COMPONENT(CalendarAnimationController)

}  // namespace pw
