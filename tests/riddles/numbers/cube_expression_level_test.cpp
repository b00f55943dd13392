// The shipped cube expression level: dropped cubes fill the slots and the result follows;
// a failed evaluation clears the shown result and solves nothing; the solve is raised once.
#include "platform/input/replay_player.h"
#include "platform/ui/graphic.h"
#include "riddles/numbers/cube_compute.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

class CubeExpressionLevel : public ShippedGameTest {
protected:
    void Load() {
        PlayScene("Lvl43", 10);
        manager = engine.FindObjectOfType<CubeComputeManager>();
        ASSERT_NE(manager, nullptr);
        manager->OnGoodResult.AddListener([this] { ++good; });
    }
    std::string Shown() { return manager->resultText.get()->text; }
    CubeComputeManager* manager = nullptr;
    int good = 0;
};

TEST_F(CubeExpressionLevel, SolveReplayFillsTheSlotsAndReachesTheTargetOnce) {
    Load();
    ReplayPlayer player;
    ASSERT_TRUE(player.LoadFile(PW_SOURCE_DIR "/replays/Lvl43.solve.json"));
    player.Attach(engine);
    player.Run(1.0f / 60.0f, 5000);
    ASSERT_FALSE(player.failed());
    EXPECT_EQ(manager->currentExpresion, "4*5+7");
    EXPECT_EQ(manager->result, "27");
    EXPECT_EQ(Shown(), "27");
    EXPECT_EQ(good, 1);
    // The same numbers again are no new solve.
    manager->ComputeExpresion();
    EXPECT_EQ(good, 1);
}

TEST_F(CubeExpressionLevel, PartialAndFailedEvaluations) {
    Load();
    auto* slot1 = ObjectAt("Riddle/Slot1")->GetComponent<CubeComputeAction>();
    auto* slot0 = ObjectAt("Riddle/Slot0")->GetComponent<CubeComputeAction>();
    // One slot filled: the first filled slot's operator has nothing on its left.
    slot1->AddNumberToManager(5);
    EXPECT_EQ(manager->currentExpresion, "5");
    Frames(20);
    EXPECT_EQ(Shown(), "5");
    slot0->AddNumberToManager(4);
    Frames(20);
    EXPECT_EQ(Shown(), "20");
    EXPECT_EQ(good, 0);  // an empty slot never solves
    // A slot whose number is no whole number fails: the old result goes from the display.
    manager->expressions[2].number = "x";
    manager->ComputeExpresion();
    EXPECT_EQ(manager->result, "");
    EXPECT_EQ(Shown(), "");
    Frames(20);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(good, 0);
}

}  // namespace
}  // namespace pw
