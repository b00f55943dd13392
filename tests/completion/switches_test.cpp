// Held buttons, switches, the lamp and sub-riddle counters, each on a bare object.
#include <gtest/gtest.h>

#include "completion/lamp_button.h"
#include "completion/multiple_riddles_to_solve.h"
#include "completion/on_off_switch.h"
#include "completion/pressed_button_mechanics.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

// Exercises held buttons, switches, lamps and riddle counters without a scene file or player
// input. Each test creates a component on an empty object, sets its fields by hand, hooks
// listeners onto its events and calls its methods directly. In three of the tests the listeners
// append words to one string, so a single comparison proves which events fired and in what order.
// The button and the switch move over time and need Frames to advance them, while the lamp and the
// counters answer within the call.
class Controls : public EngineTest {};

TEST_F(Controls, AHeldButtonReleasedOnItsWayDownEndsUpAndReleased) {
    auto* b = GameObject::Create("Held")->AddComponent<PressedButtonMechanics>();
    b->buttonPressedPosition = {0, 0, 1};
    b->pressingDownTime = 0.5f;
    b->releasingTime = 0.1f;
    int releases = 0, updates = 0;
    b->OnButtonReleaseEvent.AddListener([&](GameObject*) { ++releases; });
    b->OnButtonPressedUpdate.AddListener([&](GameObject*) { ++updates; });
    b->OnButtonRelease();  // never pressed: nothing
    Frames(5);
    EXPECT_EQ(releases, 0);
    b->OnButtonPress();
    Frames(3);
    EXPECT_GT(updates, 0);
    // Three frames cover only a small part of the 0.5 s press, so this release arrives while the
    // button is still going down.
    b->OnButtonRelease();
    Frames(60);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(b->isPressed);
    EXPECT_TRUE(b->canBePressed);
    EXPECT_EQ(b->transform()->localPosition(), Vector3{});
}

TEST_F(Controls, ASwitchTakesTheSwitchedEventFromTheSetLockedWhenItArrives) {
    auto* s = GameObject::Create("Switch")->AddComponent<OnOffSwitch>();
    s->onRotation = {0, 0, 30};
    s->switchingTime = 0.2f;
    s->Awake();
    std::string log;
    s->OnSwitchingOnEvent.AddListener([&] { log += "switching "; });
    s->OnSwitchedOnEvent.AddListener([&] { log += "switched "; });
    s->OnSwitchingOnEventIfEventsLocked.AddListener([&] { log += "Lswitching "; });
    s->OnSwitchedOnEventIfEventsLocked.AddListener([&] { log += "Lswitched "; });
    s->OnButtonPress();
    s->OnButtonPress();  // while turning: ignored
    // The lock is set after the press but before the turn ends. The press has already raised the
    // plain event, and the arrival must look at the lock again, which gives "switching Lswitched
    // ".
    s->lockEvents = true;
    Frames(30);
    // An accepted second press would have added another word here.
    EXPECT_EQ(log, "switching Lswitched ");
    EXPECT_TRUE(s->isOn);
    EXPECT_TRUE(s->canBePressed);
}

TEST_F(Controls, TheLampTogglesAndTheSubRiddlesCheckOnEveryWrite) {
    auto* lamp = GameObject::Create("Lamp")->AddComponent<LampButton>();
    std::string log;
    lamp->OnTurnOn.AddListener([&] { log += "on "; });
    lamp->OnTurnOff.AddListener([&] { log += "off "; });
    lamp->ButtonOffCall();  // already off
    lamp->ButtonCall();
    lamp->ButtonCall();
    lamp->canSwitch = false;
    lamp->ButtonCall();
    EXPECT_EQ(log, "on off ");

    auto* m =
        GameObject::Create("Manager")->AddComponent<MultipleRiddlesToSolveSubRiddlesMechanic>();
    // With this set, a write to a part makes the manager check all its parts at once, with no
    // separate call.
    m->CheckIfSolvedOnEveryRiddleSolved = true;
    auto* a = GameObject::Create("A")->AddComponent<MultipleRiddlesToSolveSubRiddle>();
    auto* b = GameObject::Create("B")->AddComponent<MultipleRiddlesToSolveSubRiddle>();
    a->riddlesManager = m;
    b->riddlesManager = m;
    m->riddlesToSolve = {a, b};
    // The lamp's listeners write to the same string, so its words must go before the next
    // comparison.
    log.clear();
    m->OnRiddlesSolvedEvent.AddListener([&] { log += "solved "; });
    m->OnRiddlesNotSolvedEvent.AddListener([&] { log += "not "; });
    // Only A is solved, which gives "not"; B completes the pair for "solved"; taking B back gives
    // "not" again.
    a->SetIsSolved(true);
    b->SetIsSolved(true);
    b->SetIsSolved(false);
    EXPECT_EQ(log, "not solved not ");
    // A part without a manager keeps its state and tells no one.
    auto* lone = GameObject::Create("Lone")->AddComponent<MultipleRiddlesToSolveSubRiddle>();
    lone->SetIsSolved(true);
    EXPECT_TRUE(lone->isSolved);
}

TEST_F(Controls, TheCounterRaisesNotSolvedAndSingleThenOnlySolvedAndNeverGoesBelowZero) {
    auto* m = GameObject::Create("Counter")->AddComponent<MultipleRiddlesToSolveMechanic>();
    m->RiddlesToSolve = 2;
    m->CheckIfSolvedOnEveryRiddleSolved = true;
    std::string log;
    m->OnRiddlesSolvedEvent.AddListener([&] { log += "solved "; });
    m->OnRiddlesNotSolvedEvent.AddListener([&] { log += "not "; });
    m->OnSingleRiddleSolved.AddListener([&] { log += "single "; });
    // The first call makes 1 of 2, raising "not" and then "single". The second reaches 2 and
    // raises "solved" alone.
    m->SolveSingleRiddle();
    m->SolveSingleRiddle();
    EXPECT_EQ(log, "not single solved ");
    m->ResetRiddlesProgress();
    // The reset has put the count at 0, so an undo that did not stop there would leave -1.
    m->UndoSingleRiddle();
    EXPECT_EQ(m->riddlesSolved, 0);
}

}  // namespace
}  // namespace pw
