#pragma once
// A letter opened by swiping: the swipe scrubs its "Open" and "Close" clips; at the start an
// intro plays it up to a set point to show that it opens.
#include "riddles/calendar_vending/calendar_animation_controller.h"

namespace pw {

struct PlayAnimationProgress {
    float progress = 0.2f;  // normalised time the intro stops at
    float speed = 1;
    static void Declare(RecordBuilder<PlayAnimationProgress>& r) {
        r.field("progress", &PlayAnimationProgress::progress)
            .field("speed", &PlayAnimationProgress::speed);
    }
};

class LetterAnimationController : public SwipeScrubbedAnimation {
public:
    bool horizontalSwipe = false;
    int swipeDirection = 1;
    PlayAnimationProgress startAnimation;
    SceneEvent<> OnStartEvent;
    SceneEvent<> OnLetterOpenedEvent;

    void UpdateAnimationOnSwipe(const Finger& finger) override;
    // Plays until startAnimation.progress, the clip's end, or a swipe, whichever comes first.
    void PlayAnimationUntilProgress();
    void OnLetterOpened() { OnLetterOpenedEvent.Invoke(); }
    // Bound to the animator's clip ends: the end of "Open" is the letter opened.
    void OnClipEnd(std::string clip);

    void Start() override;
    static void Declare(TypeBuilder<LetterAnimationController>& t);

private:
    Routine Intro();
    RoutineHandle intro_;
    bool swiped_ = false;
};

}  // namespace pw
