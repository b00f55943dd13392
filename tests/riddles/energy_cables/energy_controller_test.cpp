// The batteries of the shipped level: poles set as its taps set them, the transfer events,
// the data check's proof and errors, and the replays written from the solver's moves.
#include <gtest/gtest.h>

#include <functional>

#include "platform/scene/scene.h"
#include "platform/scene/scene_checks.h"
#include "platform/scene/scene_loader.h"
#include "riddles/energy_cables/energy_controller.h"
#include "riddles/kit/solver.h"
#include "riddles/support/level_replay.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

// Plays the shipped Lvl50 and drives its energy controller by setting the poles directly, without
// input. SetUp starts the level and counts five of the controller's events; Pour performs one
// transfer and Values reads back what the three batteries hold. The tests compare the two, then
// let the solver work from the live rules and state, both to finish the level and to write its
// replays. The data check runs on separately loaded copies of the scene, each with one change, so
// these changes do not reach the level being played.
class EnergyLevelTest : public ShippedGameTest {
protected:
    void SetUp() override {
        PlayScene("Lvl50", 10);
        controller = ObjectAt("Batteries")->GetComponent<EnergyController>();
        ASSERT_NE(controller, nullptr);
        subs_.push_back(controller->OnSuccessfulTransferEvent.Listen([this] { ++ok; }));
        subs_.push_back(controller->OnUnsuccessfulTransferEvent.Listen([this] { ++refused; }));
        subs_.push_back(controller->OnLateSuccessfulTransferEvent.Listen([this] { ++lateOk; }));
        subs_.push_back(
            controller->OnLateUnsuccessfulTransferEvent.Listen([this] { ++lateRefused; }));
        subs_.push_back(controller->OnCorrectTargetEnergyItemEvent.Listen([this] { ++correct; }));
    }
    EnergyItem* Battery(int capacity) {
        return ObjectAt("Batteries/Battery" + std::to_string(capacity))->GetComponent<EnergyItem>();
    }
    // What the level's taps do: a pole set, then the poles reset on either outcome.
    void Pour(int from, int to) {
        // The battery on minus gives and the one on plus receives. The transfer happens as soon as
        // the second pole is set; the resets only free the poles for the next pour.
        controller->SetEnergyItemConnectedToMinus(Battery(from));
        controller->SetEnergyItemConnectedToPlus(Battery(to));
        controller->ResetEnergyItemConnectedToMinus();
        controller->ResetEnergyItemConnectedToPlus();
    }
    std::vector<int> Values() {
        return {Battery(8)->curValue, Battery(5)->curValue, Battery(3)->curValue};
    }

    EnergyController* controller = nullptr;
    int ok = 0, refused = 0, lateOk = 0, lateRefused = 0, correct = 0;
    // Declared after the counters, so the subscriptions are destroyed before the members their
    // callbacks write to.
    std::vector<Subscription> subs_;
};

TEST_F(EnergyLevelTest, PoursUntilFullOrEmptyAndRefusesIntoAFullBattery) {
    // The 8 starts full and the others empty. The first pour moves 5 units, all the 5 can take;
    // the second moves 3 of them on, which fills the 3 and leaves 2 behind.
    Pour(8, 5);
    EXPECT_EQ(Values(), (std::vector<int>{3, 5, 0}));
    Pour(5, 3);
    EXPECT_EQ(Values(), (std::vector<int>{3, 2, 3}));
    EXPECT_EQ(ok, 2);
    EXPECT_EQ(lateOk, 0) << "the late event waits successfulTransferDelay";
    Frames(35);
    EXPECT_EQ(lateOk, 2);

    Pour(8, 3);  // the 3 is full
    EXPECT_EQ(Values(), (std::vector<int>{3, 2, 3}));
    EXPECT_EQ(refused, 1);
    Frames(25);
    EXPECT_EQ(lateRefused, 1);
    EXPECT_EQ(ok, 2);
    // The level display follows the content.
    Frames(30);
    // The slider shows units, not a fraction: 2 of 5 reads as 2.0, not 0.4.
    EXPECT_FLOAT_EQ(ObjectAt("Levels/Battery5")->GetComponent<Slider>()->value(), 2.0f);
}

TEST_F(EnergyLevelTest, OnePoleWaitsForTheOtherAndABatteryNeverFeedsItself) {
    // Even listed as feeding itself, a half-full battery on both poles moves nothing.
    controller->possibleEnergyItemsConnections[0].possibleItems.push_back(Battery(8));
    Pour(8, 5);
    // After the pour the 8 holds 3 units, so it has both something to give and room to take. Only
    // the rule against feeding itself can stop this transfer, and it raises neither event.
    controller->SetEnergyItemConnectedToMinus(Battery(8));
    EXPECT_EQ(ok, 1);
    controller->SetEnergyItemConnectedToPlus(Battery(8));
    EXPECT_EQ(Values(), (std::vector<int>{3, 5, 0}));
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(refused, 0);
    // The second pole set later transfers at once.
    controller->SetEnergyItemConnectedToPlus(Battery(3));
    // Minus was never reset, so the 8 is still the giver and its last 3 units exactly fill the 3.
    EXPECT_EQ(Values(), (std::vector<int>{0, 5, 3}));
    EXPECT_EQ(ok, 2);
}

TEST_F(EnergyLevelTest, APairNotAllowedTransfersNothingAndRaisesNothing) {
    // The 8's first entry counts; a later entry for the same battery does not widen it.
    controller->possibleEnergyItemsConnections[0].possibleItems = {Battery(3)};
    // If the two entries were merged, the 5 would be allowed and this pour would leave 3, 5, 0.
    controller->possibleEnergyItemsConnections.push_back({Battery(8), {Battery(5)}});
    Pour(8, 5);
    EXPECT_EQ(Values(), (std::vector<int>{8, 0, 0}));
    // A forbidden pair is silent, unlike a full receiver, which raises the unsuccessful event.
    EXPECT_EQ(ok + refused, 0);
}

TEST_F(EnergyLevelTest, TheSolversPoursCompleteTheLevelOnTheLast) {
    auto result = riddles::Solve(controller->Rules(), controller->State());
    ASSERT_TRUE(result.solved());
    for (const riddles::EnergyMove& m : result.moves) {
        // Checked before each pour, so the event cannot come earlier than the last one.
        EXPECT_EQ(correct, 0);
        // The solver's moves name batteries by their index in energyItems.
        controller->SetEnergyItemConnectedToMinus(controller->energyItems[m.from].get());
        controller->SetEnergyItemConnectedToPlus(controller->energyItems[m.to].get());
        controller->ResetEnergyItemConnectedToMinus();
        controller->ResetEnergyItemConnectedToPlus();
        Frames(35);
    }
    EXPECT_EQ(Battery(5)->curValue, 4);
    EXPECT_EQ(correct, 1);
}

// Loads a fresh copy of the level for each call and applies the change before the checks run, so
// the cases cannot affect one another.
CheckReport Checked(const std::function<void(EnergyController&)>& change) {
    SceneLoadResult r = SceneLoader::FromBuild("Lvl50", 0);
    EXPECT_TRUE(r.scene && r.errors.empty());
    change(*r.scene->FindByPath("Batteries")->GetComponent<EnergyController>());
    return RunComponentChecks(*r.scene);
}

std::string Errors(const CheckReport& r) {
    std::string s;
    for (auto& e : r.errors()) s += e.message + "; ";
    return s;
}

TEST_F(EnergyLevelTest, TheCheckProvesTheLevelOrNamesWhatIsWrong) {
    auto proven = Checked([](EnergyController&) {});
    ASSERT_EQ(proven.proofs().size(), 1u) << Errors(proven);
    // Six pours that put 4 units in the 5, written as 8, 5, 3: 3,5,0; 3,2,3; 6,2,0; 6,0,2; 1,5,2;
    // 1,4,3.
    EXPECT_EQ(proven.proofs()[0].message, "6 moves (11 states searched)");

    // Each error is a fragment looked up in the joined messages. A target of 0 counts as already
    // solved because the 5 starts empty.
    struct Case {
        const char* what;
        std::function<void(EnergyController&)> change;
        const char* error;
    } cases[] = {
        {"fractional target", [](EnergyController& c) { c.correctTargetEnergyItemValue = 4.5f; },
         "is not a whole number of units"},
        {"target above capacity", [](EnergyController& c) { c.correctTargetEnergyItemValue = 6; },
         "lies outside the target battery's 0..5"},
        {"already solved", [](EnergyController& c) { c.correctTargetEnergyItemValue = 0; },
         "already solved at the start"},
        {"one way only",
         [](EnergyController& c) {
             // One giver with one receiver remains, so the only pour fills a single battery and 4
             // units can never be reached.
             c.possibleEnergyItemsConnections.resize(1);
             c.possibleEnergyItemsConnections[0].possibleItems.resize(1);
         },
         "cannot be solved from the scene data: no solution"},
        {"unlisted target",
         [](EnergyController& c) { c.energyItems.erase(c.energyItems.begin() + 1); },
         "targetEnergyItem 'Battery5' is not in energyItems"},
        {"overfull battery", [](EnergyController& c) { c.energyItems[2]->curValue = 4; },
         "curValue 4 lies outside 0..3"},
    };
    for (const Case& c : cases) {
        auto r = Checked(c.change);
        EXPECT_NE(Errors(r).find(c.error), std::string::npos) << c.what << ": " << Errors(r);
        // A level with an error must not also be reported as proven.
        EXPECT_TRUE(r.proofs().empty()) << c.what;
    }
}

// The solve replay taps the solver's pours; the wrong one stops a pour short.
TEST_F(EnergyLevelTest, ReplaysAreTheSolversPours) {
    auto result = riddles::Solve(controller->Rules(), controller->State());
    ASSERT_TRUE(result.solved());
    // One pour is two taps in the order Pour uses: the giver's Minus, then the receiver's Plus.
    auto pour = [&](const riddles::EnergyMove& m, riddles::ReplayScript& script) {
        const std::string from = controller->energyItems[m.from]->gameObject()->name;
        const std::string to = controller->energyItems[m.to]->gameObject()->name;
        script.Tap({"Batteries/" + from + "/Minus"});
        script.Tap({"Batteries/" + to + "/Plus"});
    };
    ExpectShippedReplay("Lvl50.solve.json",
                        riddles::SolutionToScript(result.moves, pour).ToJson("Lvl50"));
    // Dropping the last move needs a non-empty solution, which holds because the level does not
    // start solved.
    std::vector<riddles::EnergyMove> wrong(result.moves.begin(), result.moves.end() - 1);
    ExpectShippedReplay("Lvl50.wrong.json", riddles::SolutionToScript(wrong, pour).ToJson("Lvl50"));
}

}  // namespace
}  // namespace pw
