/*
 * Runs a button through its press cycle frame by frame and checks the events raised, their order
 * and the button's position. Each listener appends a word to one log string, which is compared
 * whole, so a repeated event fails too.
 */
#include <gtest/gtest.h>

#include "completion/push_button_mechanic.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

class PushButton : public EngineTest {
protected:
    PushButton() {
        object = GameObject::Create("Button");
        button = object->AddComponent<PushButtonMechanic>();
        button->buttonPressedPosition = {0, 0, 0.3f};
        // Three phases of 0.1 s make a cycle of 0.3 s, or 18 frames at 60 a second.
        button->pressingDownTime = 0.1f;
        button->pressedTime = 0.1f;
        button->toNormalTime = 0.1f;
        auto note = [this](const char* what) {
            // Adds a question mark if the event passes an object other than the button.
            return [this, what](GameObject* o) {
                log += std::string(what) + (o == object ? " " : "? ");
            };
        };
        button->OnButtonPressEvent.AddListener(note("press"));
        button->OnButtonPressedEvent.AddListener(note("pressed"));
        button->OnButtonReturningEvent.AddListener(note("returning"));
        button->OnButtonReturnEvent.AddListener(note("returned"));
        button->OnButtonPressLockedEvent.AddListener(note("Lpress"));
        button->OnButtonReturnLockedEvent.AddListener(note("Lreturned"));
    }
    GameObject* object = nullptr;
    PushButtonMechanic* button = nullptr;
    std::string log;
};

TEST_F(PushButton, TwoTapsDuringTheMovementMakeOneCycleWithItsSetKept) {
    button->OnButtonPress();
    Frames(3);
    button->OnButtonPress();      // still moving
    button->eventsLocked = true;  // does not change this cycle's events
    // Eight frames after the first press the button has come down and is being held, so it must be
    // at its full depth.
    Frames(5);
    EXPECT_NEAR(object->transform()->localPosition().z, 0.3f, 1e-4f);
    Frames(35);
    EXPECT_EQ(log, "press pressed returning returned ");
    // An exact comparison: the return has to end on the starting position, or repeated presses
    // would creep.
    EXPECT_EQ(object->transform()->localPosition(), Vector3{});
    EXPECT_TRUE(button->canBePressed);
    log.clear();
    button->OnButtonPress();  // the next cycle takes the locked set
    Frames(40);
    EXPECT_EQ(log, "Lpress Lreturned ");
    log.clear();
    button->isDisabled = true;
    button->OnButtonPress();
    Frames(40);
    EXPECT_EQ(log, "");
}

}  // namespace
}  // namespace pw
