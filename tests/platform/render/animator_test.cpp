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
    engine.Run(3, 0.25f);  // the looping idle ends its first loop
    EXPECT_EQ(trace, std::vector<std::string>{"end Idle"});

    animator->SetBool("Locked", true);
    animator->SetTrigger("Open");
    engine.Step(0.25f);
    EXPECT_EQ(animator->currentStateName(), "Idle");  // held back by the bool; the trigger waits
    animator->SetBool("Locked", false);
    engine.Step(0.25f);
    EXPECT_EQ(animator->currentStateName(), "Open");
    trace.clear();

    Transform* lid = box->transform()->Find("Lid");
    engine.Step(1.0f);  // half of the 2 s clip
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-5f);
    EXPECT_NEAR(lid->localPosition().y, 1.0f, 1e-4f);
    engine.Step(1.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"end Open", "exit Open"}));
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_NEAR(lid->localPosition().y, 2.0f, 1e-4f);

    engine.Step(0.25f);
    EXPECT_EQ(animator->currentStateName(), "Idle");  // the trigger was used up
}

TEST_F(AnimatorTest, PlayAtNormalisedTimeSpeedAndUnknownNames) {
    animator->Play("Open", 0.25f);
    EXPECT_EQ(trace, std::vector<std::string>{"exit Idle"});
    Transform* lid = box->transform()->Find("Lid");
    EXPECT_NEAR(lid->localPosition().y, 0.5f, 1e-4f);
    animator->speed = 2;
    engine.Step(0.5f);  // half a second at double speed: another half of the 2 s clip
    EXPECT_NEAR(animator->normalizedTime(), 0.75f, 1e-5f);

    LogCapture log;
    animator->Play("Nope");
    animator->SetTrigger("Nope");
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"Animator: no state named 'Nope'",
                                                     "Animator: parameter 'Nope' does not exist"}));
    EXPECT_EQ(animator->currentStateName(), "Open");
}

}  // namespace
}  // namespace pw
