/*
 * Plays Animator state machines loaded from inline JSON scenes, in hand-picked time steps, and
 * checks the current state, the clip time and the strings that listeners append to a trace. Both
 * fixtures load their scene, hand it to the engine, activate it, find the animator by name, attach
 * the listeners and then take one short step. A test therefore begins with the default state
 * already entered and partly played, and has to add that first step to its sums. The first scene
 * covers transitions and curves, the second clip events.
 */
#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "platform/render/animator.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"

namespace pw {
namespace {

// Idle (looping, 1 s) -> Open on the trigger; Open (2 s, moves the lid up) -> Idle at its end.
constexpr const char* kScene = R"({"name": "A", "objects": [{"name": "Box", "components": [
  {"type": "Animator", "defaultState": "Idle",
   "parameters": [{"name": "Open", "type": "Trigger"}, {"name": "Locked", "type": "Bool"}],
   "states": [
     {"name": "Idle", "clip": {"length": 1, "loop": true},
      "transitions": [{"to": "Open", "conditions": [{"parameter": "Open"}, {"parameter": "Locked", "mode": "IfNot"}]}]},
     {"name": "Open", "clip": {"length": 2, "curves": [
        {"path": "Lid", "property": "localPosition", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 2, 0]}]}]},
      "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]}]}],
  "children": [{"name": "Lid"}]}]})";

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.CreateScene("Test");
        auto result = SceneLoader::FromText("scenes/A.json", kScene, -1);
        // The message is evaluated only on failure, so errors[0] is not touched while the list is
        // empty. A failed assertion here also keeps the test body from running.
        ASSERT_TRUE(result.errors.empty()) << result.errors[0].text();
        Scene* scene = engine.AdoptScene(std::move(result.scene));
        engine.ActivateScene(scene);
        engine.SetActiveScene(scene);
        box = GameObject::Find("Box");
        ASSERT_TRUE(box);
        animator = box->GetComponent<Animator>();
        animator->OnStateExit.AddListener([this](std::string s) { trace.push_back("exit " + s); });
        animator->OnClipEnd.AddListener([this](std::string s) { trace.push_back("end " + s); });
        engine.Step(0.25f);  // Start enters the default state
    }
    Engine engine;
    GameObject* box = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> trace;
};

TEST_F(AnimatorTest, TriggersExitTimesAndCallbacks) {
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_NEAR(animator->normalizedTime(), 0.25f, 1e-5f);
    // With the 0.25 s from SetUp this makes exactly 1 s, the clip's length, and reaching it is
    // enough for the end callback.
    engine.Run(3, 0.25f);  // the looping idle ends its first loop
    EXPECT_EQ(trace, std::vector<std::string>{"end Idle"});

    animator->SetBool("Locked", true);
    // Idle leaves for Open only when the trigger is set and Locked is false, since that condition
    // has mode IfNot.
    animator->SetTrigger("Open");
    engine.Step(0.25f);
    EXPECT_EQ(animator->currentStateName(), "Idle");  // held back by the bool; the trigger waits
    animator->SetBool("Locked", false);
    // The step that takes the transition leaves Open at time 0: the following 1 s step gives 0.5
    // of the 2 s clip, with nothing added from this one.
    engine.Step(0.25f);
    EXPECT_EQ(animator->currentStateName(), "Open");
    trace.clear();

    Transform* lid = box->transform()->Find("Lid");
    engine.Step(1.0f);  // half of the 2 s clip
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-5f);
    // Key times are fractions of the clip, not seconds: the keys run from y 0 at 0 to y 2 at 1, so
    // 1 s of 2 s gives y 1.
    EXPECT_NEAR(lid->localPosition().y, 1.0f, 1e-4f);
    engine.Step(1.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"end Open", "exit Open"}));
    EXPECT_EQ(animator->currentStateName(), "Idle");
    // Idle has no curves, so the lid keeps the last pose that Open gave it.
    EXPECT_NEAR(lid->localPosition().y, 2.0f, 1e-4f);

    // Locked is still false, so a trigger left set would open the box again in this step.
    engine.Step(0.25f);
    EXPECT_EQ(animator->currentStateName(), "Idle");  // the trigger was used up
}

TEST_F(AnimatorTest, PlayAtNormalisedTimeSpeedAndUnknownNames) {
    // Play acts at once: the exit callback and the lid's pose, 0.25 of the way to 2, are checked
    // before any step.
    animator->Play("Open", 0.25f);
    EXPECT_EQ(trace, std::vector<std::string>{"exit Idle"});
    Transform* lid = box->transform()->Find("Lid");
    EXPECT_NEAR(lid->localPosition().y, 0.5f, 1e-4f);
    animator->speed = 2;
    engine.Step(0.5f);  // half a second at double speed: another half of the 2 s clip
    EXPECT_NEAR(animator->normalizedTime(), 0.75f, 1e-5f);

    LogCapture log;
    // An unknown name logs one line and changes nothing, so the animator stays in Open.
    animator->Play("Nope");
    animator->SetTrigger("Nope");
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"Animator: no state named 'Nope'",
                                                     "Animator: parameter 'Nope' does not exist"}));
    EXPECT_EQ(animator->currentStateName(), "Open");
}

// Clip events: data calls and names, in the clip's order, once per pass (per loop when
// looping), and none left after a listener switches the state away.
constexpr const char* kEventScene = R"({"name": "E", "objects": [{"name": "Cup", "components": [
  {"type": "Animator", "defaultState": "Spin",
   "parameters": [{"name": "Pace", "type": "Float", "value": 1}],
   "states": [
     {"name": "Spin", "speedParameter": "Pace", "clip": {"length": 1, "loop": true, "events": [
        {"time": 0.5, "name": "half"}, {"time": 0, "name": "start"}]}},
     {"name": "Drop", "clip": {"length": 2, "events": [
        {"time": 1, "name": "landed"},
        {"time": 0.25, "name": "hide", "OnEvent": [{"target": {"ref": "Cup/Dice"}, "call": "SetActive", "arg": false}]},
        {"time": 0.5, "name": "switch"},
        {"time": 0.75, "name": "never"}]}}]}],
  "children": [{"name": "Dice"}]}]})";

class AnimatorEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.CreateScene("Test");
        auto result = SceneLoader::FromText("scenes/E.json", kEventScene, -1);
        ASSERT_TRUE(result.errors.empty()) << result.errors[0].text();
        Scene* scene = engine.AdoptScene(std::move(result.scene));
        engine.ActivateScene(scene);
        engine.SetActiveScene(scene);
        animator = GameObject::Find("Cup")->GetComponent<Animator>();
        animator->OnClipEvent.AddListener([this](std::string s) { trace.push_back(s); });
        animator->OnClipEnd.AddListener([this](std::string s) { trace.push_back("end " + s); });
        // This puts Spin at 0.125, past its event at time 0, so "start" is already in the trace
        // when a test begins.
        engine.Step(0.125f);  // Start enters the default state, whose first event comes
    }
    Engine engine;
    Animator* animator = nullptr;
    std::vector<std::string> trace;
};

TEST_F(AnimatorEventTest, LoopingClipRaisesItsEventsEveryLoopInTimeOrder) {
    engine.Step(0.25f);
    EXPECT_EQ(trace, std::vector<std::string>{"start"}) << "0.5 is not reached yet";
    engine.Step(0.25f);
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "half"}));
    trace.clear();
    // From 0.625 the step crosses 1.0, which gives the end and the next loop's "start", and then
    // 1.5, which gives "half".
    engine.Step(1.0f);  // over the loop's end to 1.625
    EXPECT_EQ(trace, (std::vector<std::string>{"end Spin", "start", "half"}));
    trace.clear();
    // The state's speed parameter slows it: a quarter second of clip per second.
    animator->SetFloat("Pace", 0.25f);
    // One second at pace 0.25 moves the clip from 1.625 to 1.875, where no event lies. The
    // normalised time keeps counting whole loops instead of wrapping to 0.
    engine.Step(1.0f);
    EXPECT_NEAR(animator->normalizedTime(), 1.875f, 1e-4f);
    EXPECT_TRUE(trace.empty());
}

TEST_F(AnimatorEventTest, DataCallsRunAndAStateSwitchDropsTheRest) {
    GameObject* dice = GameObject::Find("Cup")->transform()->Find("Dice")->gameObject();
    animator->OnClipEvent.AddListener([this](const std::string& s) {
        if (std::string_view(s) == "switch") animator->Play("Spin");
    });
    trace.clear();
    animator->Play("Drop");
    // Event times are fractions too: 0.4 s of 2 s is 0.2, just short of "hide" at 0.25, and the
    // next step brings it to 0.3.
    engine.Step(0.4f);
    EXPECT_TRUE(dice->activeSelf());
    engine.Step(0.2f);  // past 0.25 of the 2 s clip
    EXPECT_FALSE(dice->activeSelf()) << "the event's own call";
    EXPECT_EQ(trace, std::vector<std::string>{"hide"});
    // The step would reach "never", "landed" and the clip's end as well, but the listener calls
    // Play while "switch" is being raised. Spin's own "start" does not come within this step
    // either.
    engine.Step(5.0f);  // everything left at once; "switch" leaves the state
    EXPECT_EQ(trace, (std::vector<std::string>{"hide", "switch"}));
    EXPECT_EQ(animator->currentStateName(), "Spin");
}

TEST_F(AnimatorEventTest, AnEventAtTheEndComesWithTheEndAndOnlyOnce) {
    trace.clear();
    animator->Play("Drop", 0.6f);  // past "hide" and "switch"
    // Starting at 0.6 does not raise the events before it. This step reaches 0.9 and passes
    // "never" at 0.75; the next reaches 1, where "landed" comes before the end callback.
    engine.Step(0.6f);
    EXPECT_EQ(trace, std::vector<std::string>{"never"});
    engine.Step(0.2f);
    EXPECT_EQ(trace, (std::vector<std::string>{"never", "landed", "end Drop"}));
    engine.Step(1.0f);
    EXPECT_EQ(trace.size(), 3u) << "a finished clip raises nothing again";
}

}  // namespace
}  // namespace pw
