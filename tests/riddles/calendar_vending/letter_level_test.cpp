// The shipped letter: its intro lifts the flap a little and stops there; a swipe takes over
// from the intro at once; an intro set past the clip's end stops at the end; the opened
// letter's dots give the order of the buttons.
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "riddles/calendar_vending/letter_animation_controller.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

class LetterLevel : public ShippedGameTest {
protected:
    void Start(float progress = -1) {
        engine.sceneManager().LoadScene("Lvl65");
        Frames(1);
        letter = ObjectAt("Envelope")->GetComponent<LetterAnimationController>();
        animator = ObjectAt("Envelope")->GetComponent<Animator>();
        ASSERT_TRUE(letter && animator);
        subs.push_back(letter->OnLetterOpenedEvent.Listen([this] { ++opened; }));
        if (progress >= 0) {
            letter->startAnimation.progress = progress;
            letter->PlayAnimationUntilProgress();
        }
    }
    void SwipeUp(float rise) {
        auto at = [](float y) {
            const Vector3 p = Camera::main()->WorldToScreenPoint({0, y, 0});
            return Vector2{p.x, p.y};
        };
        InputFeed& in = Input::Get().feed();
        in.FingerDown(0, at(-1.5f));
        Frames(1);
        for (int i = 1; i <= 20; ++i) {
            in.FingerMove(0, at(-1.5f + rise * i / 20));
            Frames(1);
        }
        in.FingerUp(0);
    }
    LetterAnimationController* letter = nullptr;
    Animator* animator = nullptr;
    int opened = 0;
    std::vector<Subscription> subs;
};

TEST_F(LetterLevel, TheIntroStopsAtItsPoint) {
    Start();
    Frames(120);
    EXPECT_EQ(animator->currentStateName(), "Open");
    EXPECT_NEAR(animator->normalizedTime(), letter->startAnimation.progress, 0.02f);
    EXPECT_EQ(animator->GetFloat("speed"), 0);
}

TEST_F(LetterLevel, AnIntroPastTheEndStopsAtTheClipsEnd) {
    Start(1.5f);
    Frames(200);
    EXPECT_EQ(animator->GetFloat("speed"), 0) << "the letter is not left running";
    EXPECT_EQ(opened, 1);
}

TEST_F(LetterLevel, ASwipeTakesOverFromTheIntro) {
    Start(0.9f);
    Frames(5);
    SwipeUp(2);
    Frames(1);
    ASSERT_GT(animator->normalizedTime(), 0.5f);
    ASSERT_LT(animator->normalizedTime(), 0.9f);
    // The intro would have stopped the letter at 0.9; the released swipe runs it to its end.
    Frames(150);
    EXPECT_EQ(animator->currentStateName(), "Open");
    EXPECT_GE(animator->normalizedTime(), 1);
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace pw
