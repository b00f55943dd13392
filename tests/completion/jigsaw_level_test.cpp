// The shipped jigsaw level: the pieces dragged near their place snap onto the fixed piece's
// origin, the picked piece comes to the front of the pile, and the picture solves once.
#include "completion/puzzle_pieces.h"
#include "motion/tweening_sequence_event.h"
#include "platform/input/replay_player.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

class JigsawLevel : public ShippedGameTest {
protected:
    void SetUp() override {
        PlayScene("Lvl90", 5);
        puzzle = engine.FindObjectOfType<PuzzlePieces>();
        ASSERT_NE(puzzle, nullptr);
        puzzle->OnSolvedEvent.AddListener([this] { ++solved; });
    }
    void Play(const std::string& file, int frames) {
        ASSERT_TRUE(player.LoadFile(PW_SOURCE_DIR "/replays/" + file));
        player.Attach(engine);
        player.Run(1.0f / 60.0f, frames);
        ASSERT_FALSE(player.failed());
    }
    Vector3 At(const std::string& piece) {
        return ObjectAt("Puzzle/" + piece)->transform()->localPosition();
    }
    PuzzlePieces* puzzle = nullptr;
    ReplayPlayer player;
    int solved = 0;
};

TEST_F(JigsawLevel, TheSolveReplayAssemblesThePictureAndSolvesOnce) {
    const float startZ = At("BottomRight").z;
    Play("Lvl90.solve.json", 60);  // the first piece is on its way
    EXPECT_LT(At("BottomRight").z, startZ) << "the picked piece comes to the front";
    EXPECT_EQ(puzzle->puzzlePiecesOrder.puzzlePiecesOrder[2].lastCalled, 0);
    player.Run(1.0f / 60.0f, 400);
    EXPECT_EQ(solved, 1);
    for (const char* piece : {"TopRight", "BottomLeft", "BottomRight"}) {
        const Vector3 p = At(piece);
        EXPECT_NEAR(p.x, 0, 1e-4) << piece;
        EXPECT_NEAR(p.y, 0, 1e-4) << piece;
    }
}

TEST_F(JigsawLevel, APieceDroppedFarFromItsPlaceStaysLooseAndNothingSolves) {
    Play("Lvl90.wrong.json", 400);
    EXPECT_EQ(solved, 0);
    EXPECT_GT(At("BottomLeft").x, 1.0f);
    // Once it is dragged home the picture is whole.
    ObjectAt("Puzzle/BottomLeft")->transform()->SetLocalPosition({0.25f, 0, 0});
    puzzle->CheckIfPiecesFitTogether();
    EXPECT_EQ(solved, 0) << "a quarter unit off is no fit yet";
    ObjectAt("Puzzle/BottomLeft")->transform()->SetLocalPosition({0, 0, 0.05f});
    puzzle->CheckIfPiecesFitTogether();
    EXPECT_EQ(solved, 1);
}

}  // namespace
}  // namespace pw
