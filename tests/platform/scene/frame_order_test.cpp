/*
 * Steps a test engine by hand to check the order of phases within a frame, the clock under pause,
 * transform arithmetic, and which objects outlive an unloaded scene. For the phase order, frame
 * hooks and a component's callbacks append names to one shared vector, which is then compared as a
 * whole.
 */
#include <gtest/gtest.h>

#include "platform/scene/engine.h"
#include "platform/time/time.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

// Points at a vector local to the running test. The callbacks use it unchecked, so it has to be
// set before a Stepper is added and may be cleared only once that Stepper is destroyed.
std::vector<std::string>* gOrder = nullptr;

class Stepper : public Component {
public:
    void Start() override {
        gOrder->push_back("Start");
        StartCoroutine(Loop());
    }
    void FixedUpdate() override { gOrder->push_back("FixedUpdate"); }
    void Update() override { gOrder->push_back("Update"); }
    void LateUpdate() override { gOrder->push_back("LateUpdate"); }
    void OnDestroy() override { gOrder->push_back("OnDestroy"); }
    Routine Loop() {
        for (;;) {
            // The wait comes before the entry, so the first part of the routine, run when it is
            // started, records nothing; each later resumption adds one "routine".
            co_await Wait::nextFrame();
            gOrder->push_back("routine");
        }
    }
};

using FrameOrder = EngineTest;

TEST_F(FrameOrder, PhasesRunInTheDocumentedOrder) {
    std::vector<std::string> order;
    gOrder = &order;
    // The hooks are added out of phase order, and the Input hook numbered 1 before the one
    // numbered 0. The expected result therefore shows that phase and number decide, lower numbers
    // first, and not the order of adding.
    engine.AddFrameHook(FramePhase::Draw, 0, [&] { order.push_back("draw"); });
    engine.AddFrameHook(FramePhase::Late, 0, [&] { order.push_back("late hook"); });
    engine.AddFrameHook(FramePhase::Tweens, 0, [&] { order.push_back("tweens"); });
    engine.AddFrameHook(FramePhase::FixedStep, 0, [&] { order.push_back("physics"); });
    engine.AddFrameHook(FramePhase::Input, 1, [&] { order.push_back("input 2"); });
    engine.AddFrameHook(FramePhase::Input, 0, [&] { order.push_back("input 1"); });
    GameObject* go = GameObject::Create("S");
    go->AddComponent<Stepper>();
    // This frame uses up Start and launches the routine, so that after the clear only an ordinary
    // frame is recorded.
    engine.Step(0.02f);
    order.clear();
    // Asked for before the step, yet the object still gets its whole frame: OnDestroy lands after
    // the late hook and before draw.
    Object::Destroy(go);
    engine.Step(0.04f);  // two fixed steps
    EXPECT_EQ(order,
              (std::vector<std::string>{"input 1", "input 2", "physics", "FixedUpdate", "physics",
                                        "FixedUpdate", "Update", "routine", "tweens", "LateUpdate",
                                        "late hook", "OnDestroy", "draw"}));
    gOrder = nullptr;
}

TEST_F(FrameOrder, PausedAppAdvancesNothing) {
    engine.Step(0.1f);
    const float before = Time::time();
    engine.SetPaused(true);
    engine.Run(10, 0.1f);
    EXPECT_FLOAT_EQ(Time::time(), before);
    engine.SetPaused(false);
    // The ten paused steps add up to 1 s, but time moves on by just 0.1 s here: paused time is not
    // caught up.
    engine.Step(0.1f);
    EXPECT_NEAR(Time::time(), before + 0.1f, 1e-5);
}

TEST_F(FrameOrder, TransformsParentAndConvert) {
    Transform* parent = GameObject::Create("P")->transform();
    Transform* child = GameObject::Create("C")->transform();
    parent->SetPosition({10, 0, 0});
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    child->SetPosition({10, 0, 2});
    child->SetParent(parent, true);  // keeps its world placement
    EXPECT_TRUE(Approximately(child->position(), {10, 0, 2}));
    // The world offset from the parent is (0, 0, 2). The parent's right axis is (0, 0, -1), so
    // that offset is -2 along local x, and the scale of 2 halves it to -1.
    EXPECT_TRUE(Approximately(child->localPosition(), {-1, 0, 0}));
    EXPECT_TRUE(Approximately(child->lossyScale(), {1, 1, 1}));
    EXPECT_TRUE(Approximately(parent->TransformPoint({0, 0, 1}), {12, 0, 0}));
    EXPECT_TRUE(Approximately(parent->InverseTransformPoint({12, 0, 0}), {0, 0, 1}));
    // A direction is only rotated, so its length stays 1. A vector is scaled as well and gets
    // length 2, and a point also gains the parent's position: 10 + 2 = 12.
    EXPECT_TRUE(Approximately(parent->TransformDirection({0, 0, 1}), {1, 0, 0}));
    EXPECT_TRUE(Approximately(parent->TransformVector({0, 0, 1}), {2, 0, 0}));
    EXPECT_TRUE(Approximately(parent->InverseTransformVector({2, 0, 0}), {0, 0, 1}));
    EXPECT_TRUE(Approximately(parent->right(), {0, 0, -1}));
    Transform* other = GameObject::Create("O")->transform();
    other->SetLocalPosition({1, 0, 0});
    other->SetParent(parent, false);  // keeps its local values
    // Local x = 1 is scaled to 2 and laid along the parent's right axis (0, 0, -1), then added to
    // (10, 0, 0).
    EXPECT_TRUE(Approximately(other->position(), {10, 0, -2}));
    EXPECT_EQ(parent->Find("C"), child);
    EXPECT_EQ(scene->FindByPath("P/O"), other->gameObject());
    EXPECT_EQ(child->root(), parent);
    // Without a second argument the world placement is kept, as the next check shows.
    child->SetParent(nullptr);
    EXPECT_TRUE(Approximately(child->position(), {10, 0, 2}));
    EXPECT_EQ(scene->FindRoot("C"), child->gameObject());
}

TEST_F(FrameOrder, SurvivingObjectsOutliveSceneLoadsAndFindingSeesAllLoadedScenes) {
    GameObject* keep = GameObject::Create("Keep");
    GameObject::DontDestroyOnLoad(keep);
    GameObject::Create("Lose");
    EXPECT_EQ(GameObject::Find("Keep"), keep);
    engine.UnloadScene(scene);
    EXPECT_EQ(GameObject::Find("Lose"), nullptr);
    EXPECT_EQ(GameObject::Find("Keep"), keep);
}

}  // namespace
}  // namespace pw
