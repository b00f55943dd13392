/*
 * Keeps a pile of jigsaw pieces in drag order and tests whether the pieces fit together. When a
 * piece is picked up, the stored ranks are reordered, each rank is turned into a target position,
 * and the piece's own tween step is played to move it there. The fit test is a separate operation
 * that works from the pieces' current local positions and does not use the ranks.
 */
#include "completion/puzzle_pieces.h"

#include "completion/jigsaw_rules.h"
#include "completion/target_place.h"
#include "motion/tweening_sequence_event.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace pw {

void PuzzlePieces::Declare(TypeBuilder<PuzzlePieces>& t) {
    t.field("puzzlePiecesOrder", &PuzzlePieces::puzzlePiecesOrder)
        .field("maxApproximation", &PuzzlePieces::maxApproximation)
        .field("puzzlePieces", &PuzzlePieces::puzzlePieces)
        .event("OnSolvedEvent", &PuzzlePieces::OnSolvedEvent)
        .op("SetOrderOnDrag", &PuzzlePieces::SetOrderOnDrag)
        .op("CheckIfPiecesFitTogether", &PuzzlePieces::CheckIfPiecesFitTogether)
        .check([](const PuzzlePieces& p, CheckReport& r) {
            if (p.puzzlePieces.size() < 2) r.Error("a jigsaw needs at least two puzzlePieces");
            const auto& pile = p.puzzlePiecesOrder.puzzlePiecesOrder;
            // Each entry must name a tween and a step inside its list; SetOrderOnDrag skips
            // entries that do not.
            for (size_t i = 0; i < pile.size(); ++i) {
                const TweeningMoveSequenceBase* seq = pile[i].tween.get();
                if (!seq)
                    r.Error("puzzlePiecesOrder[" + std::to_string(i) + "] has no tween");
                else if (pile[i].orderTweenId < 0 ||
                         pile[i].orderTweenId >=
                             static_cast<int>(seq->tweeningMoveToPositionEvent.size()))
                    r.Error("puzzlePiecesOrder[" + std::to_string(i) + "]: orderTweenId " +
                            std::to_string(pile[i].orderTweenId) + " is not a step of its tween");
            }
        });
}

void PuzzlePieces::SetOrderOnDrag(Object* o) {
    Transform* picked = TransformOf(o);
    auto& pile = puzzlePiecesOrder.puzzlePiecesOrder;
    // The pile's size stands for not found, as no valid index can equal it. A null pick skips the
    // loop and ends in the same warning.
    size_t found = pile.size();
    for (size_t i = 0; i < pile.size() && picked; ++i) {
        const TweeningMoveSequenceBase* seq = pile[i].tween.get();
        if (seq && seq->gameObject() == picked->gameObject()) found = i;
    }
    if (found == pile.size()) {
        Log::Warning("PuzzlePieces on '" + gameObject()->name + "': '" +
                     (picked ? picked->gameObject()->name : std::string("nothing")) +
                     "' is not in the pile; its order is left as it is");
        return;
    }
    // Ranks are copied out so that BringToTop works on plain numbers; on a false result the pile
    // is left untouched and no tween is played.
    std::vector<int> ranks;
    for (const auto& e : pile) ranks.push_back(e.lastCalled);
    if (!BringToTop(ranks, found)) return;
    for (size_t i = 0; i < pile.size(); ++i) {
        // Stored even when the entry has no usable tween, so the ranks stay in step with each
        // other.
        pile[i].lastCalled = ranks[i];
        TweeningMoveSequenceBase* seq = pile[i].tween.get();
        const int step = pile[i].orderTweenId;
        if (!seq || step < 0 || step >= static_cast<int>(seq->tweeningMoveToPositionEvent.size()))
            continue;
        // Rank 0 lies at onTopPosition and each further rank adds one step: with a top z of 1 and
        // a step z of 0.5, rank 2 gets z 2. The position is written before the step is played, so
        // that the call finds the new target.
        seq->tweeningMoveToPositionEvent[static_cast<size_t>(step)].targetPosition =
            puzzlePiecesOrder.onTopPosition +
            puzzlePiecesOrder.everyCallPositionStep * static_cast<float>(ranks[i]);
        seq->CallEventWithId(step);
    }
}

void PuzzlePieces::CheckIfPiecesFitTogether() {
    std::vector<Vector3> positions;
    for (const auto& h : puzzlePieces) {
        const Transform* t = h.get();
        // One missing piece ends the test without an event, since a partial set could seem to fit.
        if (!t) return;
        // Local positions can only be compared if the pieces share a parent space.
        positions.push_back(t->localPosition());
    }
    // Nothing records a success, so the event is raised on every call that finds the pieces
    // fitting.
    if (PiecesFitTogether(positions, maxApproximation)) OnSolvedEvent.Invoke();
}

PW_REGISTER_COMPONENT(PuzzlePieces)

}  // namespace pw
