// Destroying after a delay: on game time, at the end of the due frame, and a plain destroy
// meanwhile still goes at once.
#include <gtest/gtest.h>

#include "platform/events/event_relay.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_loader.h"
#include "platform/time/time.h"

namespace pw {
namespace {

TEST(DelayedDestroy, GoesAtTheEndOfTheFirstFrameDueOnGameTime) {
    Engine engine;
    engine.CreateScene("Test");
    Handle<GameObject> a = GameObject::Create("A");
    Handle<GameObject> b = GameObject::Create("B");
    Handle<GameObject> c = GameObject::Create("C");
    Object::Destroy(a.get(), 0.5f);
    Object::Destroy(b.get(), 0.5f);
    Object::Destroy(c.get(), 0);
    engine.Step(0.25f);
    EXPECT_TRUE(a && b);
    EXPECT_FALSE(c) << "no delay is the plain end-of-frame destroy";
    Object::Destroy(b.get());  // asked again without a delay
    engine.Step(0.125f);
    EXPECT_TRUE(a);
    EXPECT_FALSE(b);

    // A paused app and a stopped clock hold it back.
    engine.SetPaused(true);
    engine.Step(1.0f);
    engine.SetPaused(false);
    Time::SetTimeScale(0);
    engine.Step(1.0f);
    EXPECT_TRUE(a);
    Time::SetTimeScale(1);
    engine.Step(0.125f);
    EXPECT_FALSE(a) << "0.5 s of game time have passed";
}

TEST(DelayedDestroy, SceneDataDestroysAnObjectAfterItsDelay) {
    Engine engine;
    engine.CreateScene("Test");
    auto loaded = SceneLoader::FromText("scenes/D.json", R"({"name": "D", "objects": [
      {"name": "Bulb"},
      {"name": "Switch", "components": [{"type": "EventRelay", "OnInvoke": [
        {"target": {"ref": "Bulb"}, "call": "Destroy", "arg": 1.0}]}]}]})",
                                        -1);
    ASSERT_TRUE(loaded.errors.empty()) << loaded.errors[0].text();
    Scene* scene = engine.AdoptScene(std::move(loaded.scene));
    engine.ActivateScene(scene);
    engine.SetActiveScene(scene);
    Handle<GameObject> bulb = GameObject::Find("Bulb");
    GameObject::Find("Switch")->GetComponent<EventRelay>()->Invoke();
    engine.Run(59, 1.0f / 60);
    EXPECT_TRUE(bulb);
    engine.Run(2, 1.0f / 60);
    EXPECT_FALSE(bulb);
}

}  // namespace
}  // namespace pw
