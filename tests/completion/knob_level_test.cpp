// The shipped dial level: the solve replay turns the knob to the first mark and then to the
// second, each check finding the step it expects.
#include "completion/cylinder_knob_sequence_mechanic.h"
#include "platform/input/replay_player.h"
#include "platform/scene/transform.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

class KnobLevel : public ShippedGameTest {};

TEST_F(KnobLevel, TheSolveReplayMeetsEachStepInTurn) {
    PlayScene("Lvl86", 5);
    auto* knob = engine.FindObjectOfType<CylinderKnobSequenceMechanic>();
    ASSERT_NE(knob, nullptr);
    std::string log;
    knob->OnCorrectMoveEvent.AddListener([&] { log += "correct "; });
    knob->OnSequenceCompletedEvent.AddListener([&] { log += "step "; });
    knob->OnAllSequencesCompletedEvent.AddListener([&] { log += "all "; });
    knob->OnInvalidMoveEvent.AddListener([&] { log += "invalid "; });
    std::vector<float> angles;
    knob->OnCorrectMoveEvent.AddListener(
        [&] { angles.push_back(knob->cylinderKnob.get()->localEulerAngles().z); });
    ReplayPlayer player;
    ASSERT_TRUE(player.LoadFile(PW_SOURCE_DIR "/replays/Lvl86.solve.json"));
    player.Attach(engine);
    player.Run(1.0f / 60.0f, 5000);
    ASSERT_FALSE(player.failed());
    EXPECT_EQ(log, "correct step correct all ")
        << "dial at " << knob->cylinderKnob.get()->localEulerAngles().z;
}

}  // namespace
}  // namespace pw
