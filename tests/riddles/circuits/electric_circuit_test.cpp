// The chain circuit through the shipped level: turns played on its tiles, the solved event,
// openings read from the angle, and the data checks.
#include <gtest/gtest.h>

#include <functional>

#include "platform/scene/scene.h"
#include "platform/scene/scene_checks.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/transform.h"
#include "riddles/circuits/electric_circuit.h"
#include "riddles/kit/solver.h"
#include "support/scene_edit.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

class ElectricCircuitTest : public ShippedGameTest {
protected:
    void SetUp() override {
        PlayScene("Lvl25", 10);
        chain = ObjectAt("Chain")->GetComponent<ElectricCircuit>();
        ASSERT_NE(chain, nullptr);
        all_ = chain->OnAllConnectedEvent.Listen([this] { ++connected; });
    }
    ElectricCircuitElement* Link(int i) {
        return ObjectAt("Chain/Link" + std::to_string(i))->GetComponent<ElectricCircuitElement>();
    }
    // A quarter turn as the snap ends it, with the calls the level binds.
    void Turn(int i, int quarters = 1) {
        Transform* t = Link(i)->transform();
        t->SetLocalEulerAngles(t->localEulerAngles() + Vector3{0, 0, 90.0f * quarters});
        Link(i)->CalculateNewCircuitLocations(false);
        chain->UpdateStates();
    }
    std::vector<bool> Connected() {
        std::vector<bool> out;
        for (int i = 0; i < 6; ++i) out.push_back(Link(i)->connected);
        return out;
    }
    ElectricCircuit* chain = nullptr;
    int connected = 0;
    Subscription all_;
};

TEST_F(ElectricCircuitTest, TheSolversTurnsConnectTheChainOnTheLastOne) {
    auto result = riddles::Solve(riddles::ChainRules{}, chain->Chain());
    ASSERT_TRUE(result.solved());
    for (size_t i = 0; i < result.moves.size(); ++i) {
        EXPECT_EQ(connected, 0) << "before turn " << i;
        Turn(result.moves[i]);
    }
    EXPECT_EQ(connected, 1);
    EXPECT_EQ(Connected(), std::vector<bool>(6, true));
    // Turning the corner away from the next tile cuts off every tile after it in the same
    // update: it still opens to the left, to its previous tile, but no longer down.
    Turn(2);
    EXPECT_EQ(Connected(), (std::vector<bool>{true, true, true, false, false, false}));
    EXPECT_EQ(connected, 1);
    EXPECT_TRUE(ObjectAt("Chain/Link5/HubOff")->activeSelf());
}

TEST_F(ElectricCircuitTest, OpeningsFollowTheAngleNotTheNumberOfSnapEvents) {
    const auto before = Link(1)->IOLocations;  // Up, Down
    Transform* t = Link(1)->transform();
    t->SetLocalEulerAngles(t->localEulerAngles() + Vector3{0, 0, 89.99f});
    Link(1)->CalculateNewCircuitLocations(false);
    const auto once = Link(1)->IOLocations;
    Link(1)->CalculateNewCircuitLocations(false);  // the same turn reported again
    EXPECT_EQ(Link(1)->IOLocations, once);
    EXPECT_NE(once, before);
    EXPECT_EQ(once, (std::vector<ElectricCircuitLocations>{ElectricCircuitLocations::Right,
                                                           ElectricCircuitLocations::Left}));
    // Against the angle when the tile is seen the other way round.
    Link(1)->CalculateNewCircuitLocations(true);
    EXPECT_EQ(Link(1)->IOLocations,
              (std::vector<ElectricCircuitLocations>{ElectricCircuitLocations::Left,
                                                     ElectricCircuitLocations::Right}));
}

CheckReport Checked(const std::function<void(Scene&)>& change) {
    return ChecksOfChangedLevel("Lvl25", change);
}

TEST_F(ElectricCircuitTest, TheCheckProvesTheChainOrNamesWhatIsWrong) {
    auto proven = Checked([](Scene&) {});
    ASSERT_EQ(proven.proofs().size(), 1u) << ErrorMessages(proven);
    EXPECT_EQ(proven.proofs()[0].message, "connected in 5 quarter turns");

    auto circuit = [](Scene& s) { return s.FindByPath("Chain")->GetComponent<ElectricCircuit>(); };
    auto link = [](Scene& s, int i) {
        return s.FindByPath("Chain/Link" + std::to_string(i))
            ->GetComponent<ElectricCircuitElement>();
    };
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        const char* error;
    } cases[] = {
        {"empty", [&](Scene& s) { circuit(s)->electricCircuitElements.clear(); },
         "the chain has no tiles"},
        {"order",
         [&](Scene& s) {
             std::swap(circuit(s)->electricCircuitElements[1],
                       circuit(s)->electricCircuitElements[2]);
         },
         "tile 'Link2' comes before its previous tile 'Link1' in the list"},
        {"unsolvable",
         [&](Scene& s) { link(s, 5)->IOLocations = {ElectricCircuitLocations::Down}; },
         "the chain cannot be connected: no solution"},
    };
    for (const Case& c : cases) {
        auto r = Checked(c.change);
        EXPECT_NE(ErrorMessages(r).find(c.error), std::string::npos)
            << c.what << ": " << ErrorMessages(r);
        EXPECT_TRUE(r.proofs().empty()) << c.what;
    }
}

}  // namespace
}  // namespace pw
