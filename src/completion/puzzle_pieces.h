#pragma once
// PuzzlePieces: jigsaw pieces under one parent. A picked-up piece goes to the top of the
// pile and the ones above it move back; solved when every piece sits on the first one.
#include <vector>

#include "platform/scene/registry.h"

namespace pw {

class TweeningMoveSequenceBase;

struct PuzzlePieceOrder {
    Handle<TweeningMoveSequenceBase> tween;
    int orderTweenId = 0;
    int lastCalled = 0;  // rank in the pile, 0 on top
    static void Declare(RecordBuilder<PuzzlePieceOrder>& r) {
        r.field("tween", &PuzzlePieceOrder::tween)
            .field("orderTweenId", &PuzzlePieceOrder::orderTweenId)
            .field("lastCalled", &PuzzlePieceOrder::lastCalled);
    }
};

struct PuzzlePiecesOrder {
    std::vector<PuzzlePieceOrder> puzzlePiecesOrder;
    Vector3 onTopPosition;
    Vector3 everyCallPositionStep;
    static void Declare(RecordBuilder<PuzzlePiecesOrder>& r) {
        r.field("puzzlePiecesOrder", &PuzzlePiecesOrder::puzzlePiecesOrder)
            .field("onTopPosition", &PuzzlePiecesOrder::onTopPosition)
            .field("everyCallPositionStep", &PuzzlePiecesOrder::everyCallPositionStep);
    }
};

class PuzzlePieces : public Component {
public:
    PuzzlePiecesOrder puzzlePiecesOrder;
    float maxApproximation = 0;  // a squared distance
    std::vector<Handle<Transform>> puzzlePieces;
    SceneEvent<> OnSolvedEvent;

    // A piece was picked up: `o` is its object (or a component on it).
    void SetOrderOnDrag(Object* o);
    void CheckIfPiecesFitTogether();
    static void Declare(TypeBuilder<PuzzlePieces>& t);
};

}  // namespace pw
