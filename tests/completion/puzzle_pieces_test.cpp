/*
 * Checks a pile of puzzle pieces: picking one brings it to the top and moves the others down, and
 * the riddle is solved once the pieces fit together.
 */
#include <gtest/gtest.h>

#include "completion/puzzle_pieces.h"
#include "motion/tweening_sequence_event.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

class Jigsaw : public EngineTest {};

TEST_F(Jigsaw, PickingReordersThePileMovesEachPieceAndIgnoresAStranger) {
    auto* riddle = GameObject::Create("Riddle")->AddComponent<PuzzlePieces>();
    riddle->puzzlePiecesOrder.onTopPosition = {0, 0, -1};
    riddle->puzzlePiecesOrder.everyCallPositionStep = {0, 0, 0.5f};
    std::vector<GameObject*> pieces;
    for (int i = 0; i < 3; ++i) {
        GameObject* p = GameObject::Create("Piece" + std::to_string(i));
        auto* seq = p->AddComponent<TweeningMoveToPositionSequenceEvent>();
        seq->tweeningMoveToPositionEvent.Add().moveTime = 0.1f;
        // The last value is the piece's starting rank, with 0 on top.
        riddle->puzzlePiecesOrder.puzzlePiecesOrder.push_back({seq, 0, i});
        riddle->puzzlePieces.push_back(p->transform());
        pieces.push_back(p);
    }
    riddle->SetOrderOnDrag(pieces[2]);
    Frames(20);
    auto rank = [&](int i) {
        return riddle->puzzlePiecesOrder.puzzlePiecesOrder[size_t(i)].lastCalled;
    };
    // Piece 2 takes rank 0 and the two it passed go down by one. Height follows rank as -1 + 0.5 *
    // rank, so piece 2 ends at z = -1 and piece 1, now at rank 2, at z = 0.
    EXPECT_EQ((std::vector<int>{rank(0), rank(1), rank(2)}), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(pieces[2]->transform()->localPosition(), (Vector3{0, 0, -1}));
    EXPECT_EQ(pieces[1]->transform()->localPosition(), (Vector3{0, 0, 0}));
    // Not in the pile: a warning, and the order stays.
    riddle->SetOrderOnDrag(GameObject::Create("Stranger"));
    EXPECT_EQ((std::vector<int>{rank(0), rank(1), rank(2)}), (std::vector<int>{1, 2, 0}));

    int solved = 0;
    riddle->OnSolvedEvent.AddListener([&] { ++solved; });
    riddle->CheckIfPiecesFitTogether();
    EXPECT_EQ(solved, 0);
    riddle->maxApproximation = 0.01f;
    // All pieces share a point away from the origin, so agreeing with each other is enough to
    // solve it.
    for (GameObject* p : pieces) p->transform()->SetLocalPosition({2, 2, 0});
    riddle->CheckIfPiecesFitTogether();
    EXPECT_EQ(solved, 1);
}

}  // namespace
}  // namespace pw
