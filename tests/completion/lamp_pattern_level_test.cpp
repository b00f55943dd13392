// The shipped lamp pattern level: the button plays the pattern as a timed material sequence,
// a tapped lamp flashes and ends a demonstration still playing, and the pattern solves once.
#include "completion/choices_sequences.h"
#include "completion/material_changer.h"
#include "platform/input/replay_player.h"
#include "platform/input/selectable.h"
#include "platform/render/renderer.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

class LampPatternLevel : public ShippedGameTest {
protected:
    void SetUp() override {
        PlayScene("Lvl92", 5);
        auto* riddle = engine.FindObjectOfType<ChoicesSequences>();
        ASSERT_NE(riddle, nullptr);
        riddle->choicesSequences[0].OnSequenceCompletedEvent.AddListener([this] { ++solved; });
    }
    // The lamps lit now, as a string of their numbers.
    std::string Lit() {
        std::string out;
        for (int i = 0; i < 4; ++i) {
            GameObject* lamp = ObjectAt("Lamps/Lamp" + std::to_string(i));
            const auto* changer = lamp->GetComponent<MaterialChanger>();
            if (lamp->GetComponent<Renderer>()->sharedMaterial() == changer->materials[1])
                out += std::to_string(i);
        }
        return out;
    }
    void Tap(const std::string& path) {
        ObjectAt(path)->GetComponent<Selectable>()->OnSelected.Invoke();
    }
    int solved = 0;
};

TEST_F(LampPatternLevel, TheButtonShowsThePatternOneLampAtATime) {
    Tap("Buttons/Play");
    std::string seen;
    for (int frame = 0; frame < 160; ++frame) {
        Frames(1);
        const std::string lit = Lit();
        ASSERT_LE(lit.size(), 1u) << "frame " << frame;
        if (!lit.empty() && (seen.empty() || seen.back() != lit[0])) seen += lit;
    }
    EXPECT_EQ(seen, "2031");
    EXPECT_EQ(Lit(), "");
    EXPECT_EQ(solved, 0);
}

TEST_F(LampPatternLevel, ATapFlashesItsLampAndEndsTheDemonstration) {
    Tap("Buttons/Play");
    Frames(10);
    ASSERT_EQ(Lit(), "2");
    Tap("Lamps/Lamp3");
    EXPECT_EQ(Lit(), "3");
    Frames(60);
    EXPECT_EQ(Lit(), "") << "the demonstration went on after the tap";
}

TEST_F(LampPatternLevel, TheSolveReplayRepeatsThePatternAndSolvesOnce) {
    ReplayPlayer player;
    ASSERT_TRUE(player.LoadFile(PW_SOURCE_DIR "/replays/Lvl92.solve.json"));
    player.Attach(engine);
    player.Run(1.0f / 60.0f, 1000);
    ASSERT_FALSE(player.failed());
    EXPECT_EQ(solved, 1);
}

}  // namespace
}  // namespace pw
