// The shipped abacus level: the solve replay's final beads count each card's number by the
// counting rule, a bead sent over with a gap does not count, and the count follows beads
// while they still slide.
#include "platform/input/replay_player.h"
#include "platform/scene/transform.h"
#include "riddles/numbers/abacus.h"
#include "riddles/numbers/abacus_rules.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

class AbacusLevel : public ShippedGameTest {
protected:
    void Load() {
        PlayScene("Lvl42", 10);
        riddle = engine.FindObjectOfType<AbacusRiddle>();
        ASSERT_NE(riddle, nullptr);
        riddle->OnRiddleSolved.AddListener([this] { ++solved; });
    }
    void Play(const std::string& file) {
        ReplayPlayer player;
        ASSERT_TRUE(player.LoadFile(PW_SOURCE_DIR "/replays/" + file));
        player.Attach(engine);
        player.Run(1.0f / 60.0f, 5000);
        ASSERT_FALSE(player.failed());
    }
    // A wire's count from where its beads are, by the counting rule alone.
    static int CountedFromPositions(const AbacusWire& w) {
        std::vector<Vector3> beads;
        for (auto& b : w.abacusBeads) beads.push_back(b.get()->position());
        return riddles::AbacusPoints(beads, w.onePointsSide.get()->position(),
                                     w.zeroPointsSide.get()->position(), w.maxDiffBetweenClose);
    }
    AbacusRiddle* riddle = nullptr;
    int solved = 0;
};

TEST_F(AbacusLevel, SolveReplayLeavesEachWireCountingItsCard) {
    Load();
    for (auto& g : riddle->abacusWireGroups) EXPECT_EQ(g.abacusWires[0].get()->points, 0);
    Play("Lvl42.solve.json");
    EXPECT_EQ(solved, 1);
    for (auto& g : riddle->abacusWireGroups) {
        const AbacusWire& w = *g.abacusWires[0].get();
        EXPECT_EQ(w.points, g.targetPointsNumber) << w.gameObject()->name;
        EXPECT_EQ(CountedFromPositions(w), g.targetPointsNumber) << w.gameObject()->name;
    }
}

TEST_F(AbacusLevel, ABeadSentOverWithAGapDoesNotCount) {
    Load();
    Play("Lvl42.wrong.json");
    EXPECT_EQ(solved, 0);
    const AbacusWire& blue = *ObjectAt("Abacus/WireBlue")->GetComponent<AbacusWire>();
    EXPECT_EQ(blue.points, 3);
    EXPECT_EQ(CountedFromPositions(blue), 3);
}

TEST_F(AbacusLevel, TheCountFollowsABeadWhileItSlides) {
    Load();
    AbacusWire& red = *ObjectAt("Abacus/WireRed")->GetComponent<AbacusWire>();
    int changes = 0;
    red.OnPointsValueChanged.AddListener([&] { ++changes; });
    // Bead 0 jumps to the counting end; only the re-count started by the move sees it.
    red.RecalculatePoints(true);
    red.abacusBeads[0].get()->SetPosition(red.onePointsSide.get()->position());
    EXPECT_EQ(red.points, 0);
    Frames(10);
    EXPECT_EQ(red.points, 1);
    EXPECT_EQ(changes, 1);
    // Without a move nothing re-counts later.
    red.abacusBeads[0].get()->SetPosition(red.zeroPointsSide.get()->position());
    red.RecalculatePoints(false);
    EXPECT_EQ(red.points, 0);
}

}  // namespace
}  // namespace pw
