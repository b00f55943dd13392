// Temple balls built by hand: slot triggers report balls through their relays, overlapping
// slots count per ball, and a reset sends every ball home with its ghost left behind.
#include <gtest/gtest.h>

#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/scene.h"
#include "riddles/cups_scales/temple_balls.h"
#include "support/engine_fixture.h"
#include "support/scene_edit.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

// Exercises slot counting in three layers: the bare per-ball contact counter, the mechanic on a
// scene made in code, and the data check on the shipped level. Colliders are handed straight to
// the mechanic's enter and exit methods, which keep each ball's inSlot up to date.
// CheckIfRiddleSolved then turns those states into a solved or not-solved event.
TEST(TempleBallRules, ContactsCountPerBall) {
    struct Case {
        std::string steps;  // e enter, x exit
        bool inSlot;
    } cases[] = {{"e", true},  {"ex", false}, {"eex", true}, {"eexx", false},
                 {"x", false}, {"xe", true},  {"exe", true}};
    for (const Case& c : cases) {
        // The count stops at zero. For "xe" the stray exit leaves 0 and the enter makes 1, so the
        // ball is in; a count allowed to reach -1 would end at 0 and read as out.
        riddles::BallSlotContacts b;
        for (char s : c.steps) s == 'e' ? b.Enter() : b.Exit();
        EXPECT_EQ(b.inSlot(), c.inSlot) << c.steps;
    }
}

class TempleBallsTest : public EngineTest {
protected:
    // Each ball starts exactly at its ballStartPosition, so a test must let it move before a reset
    // proves anything. The downward velocity gives the reset something to clear.
    TempleBallsTest() {
        mechanic = GameObject::Create("Temple")->AddComponent<TempleBallToSlotMechanic>();
        for (int i = 0; i < 2; ++i) {
            GameObject* b = GameObject::Create("Ball" + std::to_string(i));
            b->tag = "Ball";
            b->transform()->SetPosition({static_cast<float>(i), 3, 0});
            balls.push_back(b->AddComponent<SphereCollider>());
            b->AddComponent<Rigidbody>()->SetVelocity({0, -2, 0});
            b->AddComponent<TrailRenderer>();
            TempleBallData d;
            d.ball = b->transform();
            d.ghostBall = GameObject::Create("Ghost" + std::to_string(i))->transform();
            d.ballStartPosition = {static_cast<float>(i), 3, 0};
            mechanic->templeBallsData.push_back(d);
        }
        // Has a collider like the balls but neither the tag nor an entry in templeBallsData, so
        // reports about it must be ignored.
        stone = GameObject::Create("Stone")->AddComponent<SphereCollider>();
        subs.push_back(mechanic->OnSolvedEvent.Listen([this] { trace.push_back("solved"); }));
        subs.push_back(mechanic->OnNotSolvedEvent.Listen([this] { trace.push_back("not"); }));
    }
    TempleBallToSlotMechanic* mechanic = nullptr;
    std::vector<SphereCollider*> balls;
    SphereCollider* stone = nullptr;
    std::vector<std::string> trace;
    std::vector<Subscription> subs;
};

// At the first check ball 0 has two contacts and ball 1 is back at none, hence "not". Then ball 0
// drops to one contact, ball 1 gains one, and the second check gives "solved". The trace holds
// just these two entries, so entering and leaving raise no event by themselves.
TEST_F(TempleBallsTest, OverlappingSlotsCountPerBallAndOnlyBallsCount) {
    mechanic->CheckIfBallInSlot(balls[0]);  // slot A
    mechanic->CheckIfBallInSlot(balls[0]);  // slot B, overlapping A
    mechanic->CheckIfBallInSlot(stone);
    mechanic->CheckIfBallInSlot(balls[1]);
    mechanic->CheckIfBallOutOfSlot(balls[1]);  // rolled in and out again
    mechanic->CheckIfRiddleSolved();
    mechanic->CheckIfBallOutOfSlot(balls[0]);  // out of A, still in B
    mechanic->CheckIfBallInSlot(balls[1]);
    mechanic->CheckIfRiddleSolved();
    EXPECT_EQ(trace, (std::vector<std::string>{"not", "solved"}));
    EXPECT_TRUE(mechanic->templeBallsData[0].inSlot);
}

TEST_F(TempleBallsTest, AResetSendsBallsHomeAndLeavesTheirGhosts) {
    Frames(20);
    mechanic->CheckIfBallInSlot(balls[0]);
    // Saved before the reset, because the ghost must take the place the ball had fallen to. The
    // assertion below makes sure that place differs from the start at y 3.
    const Vector3 fallen = balls[0]->transform()->position();
    ASSERT_LT(fallen.y, 2.9f);
    mechanic->SetBallsTrailEmission(false);
    mechanic->ResetBallsToStartPosition();
    const TempleBallData& d = mechanic->templeBallsData[0];
    EXPECT_EQ(d.ghostBall->position(), fallen);
    EXPECT_EQ(d.ball->position(), (Vector3{0, 3, 0}));
    EXPECT_EQ(balls[0]->GetComponent<Rigidbody>()->velocity(), Vector3{});
    EXPECT_FALSE(d.inSlot);
    EXPECT_FALSE(balls[0]->GetComponent<TrailRenderer>()->emitting);
    // The reset already cleared the count, so this exit must leave it at 0. If it went to -1, the
    // next enter would only bring it back to 0 and the ball would read as out.
    mechanic->CheckIfBallOutOfSlot(balls[0]);  // the slot's late exit after the reset
    mechanic->CheckIfBallInSlot(balls[0]);
    EXPECT_TRUE(mechanic->templeBallsData[0].inSlot) << "one slot entered, one in";
}

}  // namespace
}  // namespace pw

namespace pw {
namespace {

using TempleLevel = ShippedGameTest;

TEST_F(TempleLevel, TheCheckNamesABallNoSlotWouldCount) {
    // Each call applies one change to Lvl54 and joins all error messages into one string.
    // Comparing the whole string also proves that no other error appears.
    auto errors = [](const std::function<void(TempleBallToSlotMechanic&)>& change) {
        return ErrorMessages(ChecksOfChangedLevel("Lvl54", [&](Scene& s) {
            change(*s.FindByPath("Temple")->GetComponent<TempleBallToSlotMechanic>());
        }));
    };
    EXPECT_EQ(errors([](TempleBallToSlotMechanic&) {}), "");
    EXPECT_EQ(errors([](TempleBallToSlotMechanic& m) { m.ballTag = "Marble"; }),
              "ball 'Ball1' is not tagged 'Marble', so no slot will count it; "
              "ball 'Ball2' is not tagged 'Marble', so no slot will count it; ");
    EXPECT_EQ(errors([](TempleBallToSlotMechanic& m) { m.templeBallsData.clear(); }),
              "there are no balls; ");
}

}  // namespace
}  // namespace pw
