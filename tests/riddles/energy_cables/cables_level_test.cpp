// The shipped cables level: a pour sends sparks along the cable that joins the two batteries,
// each growing as it leaves and gone as it arrives; broken cable data is named by the check.
#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "riddles/energy_cables/cable_follower.h"
#include "riddles/energy_cables/energy_controller.h"
#include "support/scene_edit.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

// Plays the shipped level and pours by calling the controller directly, then watches the children
// of each cable, since sparks are created there. Frames are stepped between looks to catch a spark
// at its start, at full size, near its end and after it has gone. The last test edits the scene
// data instead and reads the check's messages.
class CablesLevel : public ShippedGameTest {
protected:
    void SetUp() override {
        PlayScene("Lvl60", 10);
        controller = ObjectAt("Batteries")->GetComponent<EnergyController>();
        ASSERT_NE(controller, nullptr);
    }
    EnergyItem* Battery(int capacity) {
        return ObjectAt("Batteries/Battery" + std::to_string(capacity))->GetComponent<EnergyItem>();
    }
    // The battery on minus gives and the one on plus receives. Both connections are released
    // afterwards, so the next pour starts with none left over.
    void Pour(int from, int to) {
        controller->SetEnergyItemConnectedToMinus(Battery(from));
        controller->SetEnergyItemConnectedToPlus(Battery(to));
        controller->ResetEnergyItemConnectedToMinus();
        controller->ResetEnergyItemConnectedToPlus();
    }
    // Counts all children, so it equals the number of sparks only while a cable has no other child
    // objects.
    static int Sparks(int cable) {
        return ObjectAt("Cables/Cable" + std::to_string(cable))->transform()->childCount();
    }
    EnergyController* controller = nullptr;
};

TEST_F(CablesLevel, APourRunsSparksAlongItsOwnCableOnly) {
    Pour(8, 5);
    EXPECT_EQ(Sparks(0), 1) << "the first spark leaves at once";
    Frames(1);
    Transform* first = ObjectAt("Cables/Cable0")->transform()->GetChild(0);
    const Spline* spline = ObjectAt("Cables/Cable0")->GetComponent<Spline>();
    // Spark and nodes are both in the cable's local space, so they compare directly. The margin
    // allows for the one frame already travelled.
    EXPECT_LT(Vector3::Distance(first->localPosition(), spline->nodes.front()), 0.1f);
    Frames(25);
    // More sparks have followed the first, and none has arrived yet.
    EXPECT_EQ(Sparks(0), 4);
    EXPECT_EQ(Sparks(1) + Sparks(2), 0);
    // Grown to its own size on the way...
    const CableFollower* f = first->gameObject()->GetComponent<CableFollower>();
    EXPECT_NEAR(first->localScale().x, f->scale.x, 1e-4f);
    // ...and near the end, shrunk and close to the last node.
    Frames(25);
    // The first spark must still exist here, as the pointer to it is used again. It is not touched
    // after the next wait, when it has been removed.
    EXPECT_LT(first->localScale().x, f->scale.x / 2);
    EXPECT_LT(Vector3::Distance(first->localPosition(), spline->nodes.back()), 0.3f);
    // The later sparks left after the first, so they need this extra time to reach the end.
    Frames(40);
    EXPECT_EQ(Sparks(0), 0) << "every spark goes when it arrives";
}

TEST_F(CablesLevel, APourTheCablesDoNotAllowSendsNoSpark) {
    Pour(5, 8);
    Frames(5);
    // Summing all three cables shows that the refused pour did not borrow another cable either.
    EXPECT_EQ(Sparks(0) + Sparks(1) + Sparks(2), 0);
    EXPECT_EQ(Battery(8)->curValue, 8);
}

// Three separate faults go into one scene: a spline with a single node, a command asking for start
// data 3, and a zero duration. Finding all three messages shows that the check carries on after
// its first error.
TEST_F(CablesLevel, BrokenCableDataIsNamedByTheCheck) {
    const auto errors = ComponentCheckErrors(
        "Lvl60",
        EditedShippedScene(
            "Lvl60",
            {{"Cables/Cable1", "Spline", "nodes", "[[0, 0, 0]]"},
             {"Batteries/Battery8", "EnergyItem", "followCableCommands",
              R"([{"cable": {"ref": "Cables/Cable0", "component": "FollowCable"},
                                     "energyItem": {"ref": "Batteries/Battery5", "component": "EnergyItem"},
                                     "id": 3}])"},
             {"Cables/Cable2", "FollowCable", "followerStartData",
              R"([{"duration": 0, "followerTemplate": {"asset": "Riddles/CableSpark"}}])"}}));
    // Joined into one text so that the searches do not depend on the order of the messages.
    const std::string all = ::testing::PrintToString(errors);
    EXPECT_NE(all.find("Cable1: Spline: a spline needs at least two nodes"), std::string::npos)
        << all;
    EXPECT_NE(all.find("start data 3 it does not have"), std::string::npos) << all;
    EXPECT_NE(all.find("duration must be above 0"), std::string::npos) << all;
}

}  // namespace
}  // namespace pw
