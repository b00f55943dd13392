// A slot's trigger passed on as scene events: balls falling through count, other things and
// a switched-off relay do not.
#include <gtest/gtest.h>

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/trigger_event_relay.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

class TriggerEventRelayTest : public EngineTest {
protected:
    // The zone stays where a new object is created, and its relay lets through colliders tagged
    // Ball. The listeners write into trace through this, and subs holds their subscriptions for as
    // long as the fixture lives.
    TriggerEventRelayTest() {
        GameObject* zone = GameObject::Create("Zone");
        zone->AddComponent<BoxCollider>()->isTrigger = true;
        relay = zone->AddComponent<TriggerEventRelay>();
        relay->otherTag = "Ball";
        subs.push_back(relay->OnTriggerEnterEvent.Listen(
            [this](Collider* c) { trace.push_back("enter " + c->gameObject()->name); }));
        subs.push_back(relay->OnTriggerExitEvent.Listen(
            [this](Collider* c) { trace.push_back("exit " + c->gameObject()->name); }));
    }
    // Starts the object at height 2, above the zone, so that falling gives an enter first and an
    // exit later; the Rigidbody is what makes it fall.
    GameObject* Drop(const std::string& name, const std::string& tag, float x) {
        GameObject* o = GameObject::Create(name);
        o->tag = tag;
        o->transform()->SetPosition({x, 2, 0});
        o->AddComponent<SphereCollider>()->radius = 0.2f;
        o->AddComponent<Rigidbody>();
        return o;
    }
    TriggerEventRelay* relay = nullptr;
    std::vector<std::string> trace;
    std::vector<Subscription> subs;
};

TEST_F(TriggerEventRelayTest, PassesOnEnterAndExitOfTaggedColliders) {
    Drop("Ball1", "Ball", 0);
    Drop("Stone", "Untagged", 0.3f);
    engine.Run(90, 0.02f);  // both fall through the zone
    EXPECT_EQ(trace, (std::vector<std::string>{"enter Ball1", "exit Ball1"}));

    trace.clear();
    relay->SetEnabled(false);
    // Ball2 carries the tag that got through before, so it is the switch and not the tag filter
    // that has to keep the trace empty.
    Drop("Ball2", "Ball", 0);
    engine.Run(90, 0.02f);
    EXPECT_TRUE(trace.empty()) << "a switched-off relay passes nothing on";
}

}  // namespace
}  // namespace pw
