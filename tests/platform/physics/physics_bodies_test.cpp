/*
 * Runs rigid bodies through fixed steps of 0.02 s and checks motion, constraints, teleporting and
 * contact callbacks. The motion tests compare positions with closed formulas for the integrator.
 * For contacts, Recorder components turn each callback into a line of text and append it through a
 * global pointer to the vector owned by the PhysicsContacts fixture. Tests then compare the whole
 * list, which checks order and also that nothing else was reported.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/time/time.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

using PhysicsBodies = EngineTest;

// Free fall with the integrator's semi-implicit Euler steps: after n steps of h,
// the drop is g h^2 n (n + 1) / 2.
float Drop(float g, int n) {
    // For 9.81 and 25 steps this is 9.81 * 0.0004 * 325 = 1.275, against 1.226 from g t^2 / 2. The
    // gap is far larger than the tolerance, so the continuous formula would fail.
    return g * 0.02f * 0.02f * n * (n + 1) / 2;
}

TEST_F(PhysicsBodies, FallsUnderGlobalAndCustomGravity) {
    GameObject* a = GameObject::Create("A");
    a->transform()->SetPosition({0, 10, 0});
    a->AddComponent<SphereCollider>();
    auto* ra = a->AddComponent<Rigidbody>();
    GameObject* b = GameObject::Create("B");
    b->transform()->SetPosition({5, 10, 0});
    auto* rb = b->AddComponent<Rigidbody>();  // no collider: a point mass still falls
    rb->useGravity = false;
    GameObject* c = GameObject::Create("C");
    c->transform()->SetPosition({-5, 10, 0});
    c->AddComponent<BoxCollider>();
    auto* rc = c->AddComponent<Rigidbody>();
    rc->useGravity = false;
    rc->mass = 3;

    // 25 steps of 0.02 s are half a second.
    engine.Run(25, 0.02f);
    EXPECT_NEAR(a->transform()->position().y, 10 - Drop(9.81f, 25), 1e-3);
    EXPECT_NEAR(ra->velocity().y, -9.81f * 0.5f, 1e-3);
    EXPECT_EQ(b->transform()->position().y, 10);
    EXPECT_EQ(c->transform()->position().y, 10);

    // Only later steps see the new gravity. Body a keeps the fall speed it has and gains speed
    // along z, while b and c ignore the change.
    Physics::SetGravity({0, 0, 2});
    for (int i = 0; i < 25; ++i) {
        // Own gravity as a force: 4 m/s^2 sideways on the 3 kg box.
        rc->AddForce({4 * rc->mass, 0, 0});
        // A force acts for one step, so it is added again before each one. 12 N on 3 kg gives 4
        // m/s^2 and a shift of 4 * 0.0004 * 325 = 0.52.
        engine.Step(0.02f);
    }
    EXPECT_NEAR(c->transform()->position().x, -5 + Drop(4, 25), 1e-3);
    EXPECT_NEAR(ra->velocity().z, 2 * 0.5f, 1e-3);
    EXPECT_NEAR(ra->velocity().y, -9.81f * 0.5f, 1e-3);  // kept
    rb->AddForce({0, 1, 0}, ForceMode::VelocityChange);
    engine.Step(0.02f);
    EXPECT_NEAR(rb->velocity().y, 1, 1e-5);
    // Velocity is updated before position, so the body already moves 1 * 0.02 in the step that
    // applies the change.
    EXPECT_NEAR(b->transform()->position().y, 10.02f, 1e-4);
}

TEST_F(PhysicsBodies, ConstraintsKinematicAndTeleport) {
    GameObject* ground = GameObject::Create("Ground");
    ground->AddComponent<BoxCollider>()->size = {20, 1, 20};
    GameObject* box = GameObject::Create("Box");
    box->transform()->SetPosition({0, 3, 0});
    box->AddComponent<BoxCollider>();
    auto* body = box->AddComponent<Rigidbody>();
    // Gravity stays on for this body, so only the constraint holds it at height 3.
    body->constraints = RigidbodyConstraints::FreezePositionY;
    body->SetVelocity({1, 0, 0});
    engine.Run(50, 0.02f);
    EXPECT_NEAR(box->transform()->position().y, 3, 1e-5);
    // 50 steps are one second at 1 m/s.
    EXPECT_NEAR(box->transform()->position().x, 1, 1e-3);
    // Moving the transform teleports the body and keeps its velocity.
    box->transform()->SetPosition({10, 3, 0});
    engine.Step(0.02f);
    EXPECT_NEAR(box->transform()->position().x, 10.02f, 1e-3);
    box->transform()->SetPosition({0, 3, 0});
    // The sideways speed has to go before the drop, or the box would land while sliding.
    body->SetVelocity({0, 0, 0});
    body->constraints = RigidbodyConstraints::None;
    engine.Run(100, 0.02f);  // falls onto the ground and rests there
    // The ground's top is at 0.5 and the box is 1 high, so its centre rests at 1. The tolerance
    // leaves room for contact settling.
    EXPECT_NEAR(box->transform()->position().y, 1.0f, 0.05f);
    body->isKinematic = true;
    box->transform()->SetPosition({0, 5, 0});
    engine.Run(10, 0.02f);
    // In mid-air with gravity on, a kinematic body stays exactly where its transform was put.
    EXPECT_EQ(box->transform()->position(), (Vector3{0, 5, 0}));
}

// Points at the running fixture's list. Recorder writes through it without a check, so it must be
// set whenever a callback can arrive.
std::vector<std::string>* gEvents = nullptr;

// Stay lines already recorded since the last enter or exit.
std::set<std::string> stays_;

// Writes each callback as own name, event and other object, for example Zone.TriggerEnter(Ball).
// Both objects of a pair may carry one, and then the same contact gives two lines.
class Recorder : public Component, public CollisionListener {
public:
    void OnCollisionEnter(const Collision& c) override {
        Add("CollisionEnter", c.gameObject->name);
    }
    void OnCollisionStay(const Collision& c) override { Add("CollisionStay", c.gameObject->name); }
    void OnCollisionExit(const Collision& c) override { Add("CollisionExit", c.gameObject->name); }
    void OnTriggerEnter(Collider* o) override { Add("TriggerEnter", o->gameObject()->name); }
    void OnTriggerStay(Collider* o) override { Add("TriggerStay", o->gameObject()->name); }
    void OnTriggerExit(Collider* o) override { Add("TriggerExit", o->gameObject()->name); }
    void Add(const std::string& what, const std::string& other) {
        // Stays repeat every step: each is recorded once until something else happens.
        const std::string line = gameObject()->name + "." + what + "(" + other + ")";
        if (what.ends_with("Stay")) {
            // insert reports false for a line already in the set, which drops the repeat.
            if (!stays_.insert(line).second) return;
        } else {
            // After any enter or exit, stays count as new again, so one that continues past such
            // an event is listed once more.
            stays_.clear();
        }
        gEvents->push_back(line);
    }
};

// Connects the recorders to a fresh list for each test. The stay set is global and would otherwise
// carry lines over from the test before.
class PhysicsContacts : public EngineTest {
protected:
    PhysicsContacts() {
        gEvents = &events;
        stays_.clear();
    }
    ~PhysicsContacts() override { gEvents = nullptr; }
    std::vector<std::string> events;
};

TEST_F(PhysicsContacts, TriggerThenCollisionInFixedStepOrder) {
    GameObject* zone = GameObject::Create("Zone");
    // The ball starts at 4 with radius 0.25 and the zone spans heights 1.5 to 2.5, so contact
    // lasts while the ball's centre falls from 2.75 to 1.25. It meets the floor, whose top is at
    // -0.5, at about 0.93 s, and the 90 steps cover 1.8 s.
    zone->transform()->SetPosition({0, 2, 0});
    zone->AddComponent<BoxCollider>()->isTrigger = true;
    zone->AddComponent<Recorder>();
    GameObject* floor = GameObject::Create("Floor");
    floor->transform()->SetPosition({0, -1, 0});
    floor->AddComponent<BoxCollider>()->size = {10, 1, 10};
    floor->AddComponent<Recorder>();
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({0, 4, 0});
    ball->AddComponent<SphereCollider>()->radius = 0.25f;
    ball->AddComponent<Rigidbody>();
    ball->AddComponent<Recorder>();
    // A static trigger and a static floor never report each other, though they touch.
    for (int i = 0; i < 90; ++i) engine.Step(0.02f);
    // Repeated stays are folded by the recorder; the sequence is what matters.
    EXPECT_EQ(events,
              (std::vector<std::string>{"Zone.TriggerEnter(Ball)", "Ball.TriggerEnter(Zone)",
                                        "Zone.TriggerStay(Ball)", "Ball.TriggerStay(Zone)",
                                        "Zone.TriggerExit(Ball)", "Ball.TriggerExit(Zone)",
                                        "Floor.CollisionEnter(Ball)", "Ball.CollisionEnter(Floor)",
                                        "Floor.CollisionStay(Ball)", "Ball.CollisionStay(Floor)"}));
}

TEST_F(PhysicsContacts, KinematicPieceInStaticZoneAndSilentEndOnDisable) {
    GameObject* zone = GameObject::Create("Zone");
    auto* zc = zone->AddComponent<BoxCollider>();
    zc->isTrigger = true;
    zone->AddComponent<Recorder>();
    GameObject* piece = GameObject::Create("Piece");
    piece->transform()->SetPosition({5, 0, 0});
    piece->AddComponent<SphereCollider>();
    piece->AddComponent<Rigidbody>()->isKinematic = true;
    GameObject* block = GameObject::Create("Block");
    // The block sits in the same place as the zone. Neither has a body, so this overlap must stay
    // silent as well.
    block->AddComponent<BoxCollider>();
    block->AddComponent<Recorder>();  // kinematic against static solid: no collision report
    engine.Run(3, 0.02f);
    // Nothing overlaps the piece yet, and the overlapping static pair has reported nothing.
    EXPECT_TRUE(events.empty());
    // The piece now overlaps both zone and block, but only the trigger may report it. It has no
    // recorder of its own, hence the single side in the list.
    piece->transform()->SetPosition({0.2f, 0, 0});  // dragged in
    engine.Run(3, 0.02f);
    EXPECT_EQ(events,
              (std::vector<std::string>{"Zone.TriggerEnter(Piece)", "Zone.TriggerStay(Piece)"}));
    events.clear();
    zc->SetEnabled(false);  // a closed slot: no exit
    engine.Run(3, 0.02f);
    zc->SetEnabled(true);
    // One step gives the enter alone; a stay would follow only in the next. The missing exit in
    // the list shows that disabling ended the contact silently.
    engine.Run(1, 0.02f);
    EXPECT_EQ(events, (std::vector<std::string>{"Zone.TriggerEnter(Piece)"}));
    events.clear();
    // Moving out, unlike disabling, does report an exit.
    piece->transform()->SetPosition({5, 0, 0});
    engine.Run(1, 0.02f);
    EXPECT_EQ(events, (std::vector<std::string>{"Zone.TriggerExit(Piece)"}));
}

}  // namespace
}  // namespace pw
