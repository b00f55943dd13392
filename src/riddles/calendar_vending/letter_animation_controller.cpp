/*
 * Opens and closes a letter under a swiping finger and can play an intro that stops part of the
 * way. Swipes go through the shared scrubbing rules with page -1, so the clips are plain "Open"
 * and "Close" and no page ever turns. Intro and swipe both write the animator's speed; a swipe
 * that moves stops the intro routine and sets swiped_, so the intro cannot overwrite its speed.
 */
#include "riddles/calendar_vending/letter_animation_controller.h"

#include "platform/time/routine.h"

namespace pw {

void LetterAnimationController::Declare(TypeBuilder<LetterAnimationController>& t) {
    t.base<SwipeScrubbedAnimation>()
        .field("horizontalSwipe", &LetterAnimationController::horizontalSwipe)
        .field("swipeDirection", &LetterAnimationController::swipeDirection)
        .field("startAnimation", &LetterAnimationController::startAnimation)
        .event("OnStartEvent", &LetterAnimationController::OnStartEvent)
        .event("OnLetterOpenedEvent", &LetterAnimationController::OnLetterOpenedEvent)
        .op("PlayAnimationUntilProgress", &LetterAnimationController::PlayAnimationUntilProgress)
        .op("OnLetterOpened", &LetterAnimationController::OnLetterOpened)
        .op("OnClipEnd", &LetterAnimationController::OnClipEnd);
}

void LetterAnimationController::Start() {
    OnStartEvent.Invoke();
}

void LetterAnimationController::UpdateAnimationOnSwipe(const Finger& finger) {
    Animator* a = animator.get();
    if (!a) return;
    const Vector2 d = finger.ScaledDelta();
    // swipeDirection can flip the sign: a horizontal delta of -10 with strength 0.05 and direction
    // -1 gives 0.5, which opens the letter.
    const float s =
        (horizontalSwipe ? d.x : d.y) * swipeStrength * static_cast<float>(swipeDirection);
    // The player took over: the intro must not stop the letter half way later.
    if (s != 0) {
        swiped_ = true;
        StopCoroutine(intro_);
    }
    Apply(riddles::ScrubSwipe(a->currentStateName(), a->normalizedTime(), -1, s,
                              [this](std::string_view c) { return ClipExists(c); }));
}

// Sets the current clip going at the intro's speed without choosing a clip. An earlier intro is
// stopped first, so two routines never watch the same letter, and swiped_ is cleared or the new
// one would quit at its first check.
void LetterAnimationController::PlayAnimationUntilProgress() {
    Animator* a = animator.get();
    if (!a) return;
    StopCoroutine(intro_);
    swiped_ = false;
    a->SetFloat("speed", startAnimation.speed);
    intro_ = StartCoroutine(Intro());
}

Routine LetterAnimationController::Intro() {
    Animator* a = animator.get();
    // A copy of the name, kept across frames to notice when another clip takes over.
    const std::string clip(a->currentStateName());
    while (true) {
        co_await Wait::nextFrame();
        // Fetched anew after each wait, as the animator may have gone in the meantime.
        a = animator.get();
        if (!a || swiped_) co_return;
        // Ends at the set point, or at the clip's end (or a change of clip) if it never gets
        // there, so the letter is never left running.
        if (a->normalizedTime() >= startAnimation.progress || a->normalizedTime() >= 1 ||
            a->currentStateName() != clip) {
            a->SetFloat("speed", 0);
            co_return;
        }
    }
}

// The end of "Close", or of any other clip, is ignored.
void LetterAnimationController::OnClipEnd(std::string clip) {
    if (clip == riddles::ScrubClip(true, -1)) OnLetterOpened();
}

PW_REGISTER_COMPONENT(LetterAnimationController)

}  // namespace pw
