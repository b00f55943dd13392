/*
 * Ties a wall to the board above it and passes segment contacts on to that board. Awake looks the
 * board up once; OnBarrierHit does nothing while the handle is empty, and the board decides
 * whether the hit counts.
 */
#include "riddles/labyrinth/labirynth_barrier.h"

#include "platform/scene/game_object.h"
#include "riddles/labyrinth/labirynth_pattern_controller.h"

namespace pw {

void LabirynthBarrier::Declare(TypeBuilder<LabirynthBarrier>& t) {
    t.op("OnBarrierHit", &LabirynthBarrier::OnBarrierHit)
        .check([](const LabirynthBarrier& b, CheckReport& r) {
            if (!b.gameObject()->GetComponentInParent<LabirynthPatternController>())
                r.Error("the barrier stands on no LabirynthPatternController board");
        });
}

void LabirynthBarrier::Awake() {
    labirynthPatternController = gameObject()->GetComponentInParent<LabirynthPatternController>();
}

void LabirynthBarrier::OnBarrierHit() {
    if (LabirynthPatternController* board = labirynthPatternController.get()) board->OnBarrierHit();
}

PW_REGISTER_COMPONENT(LabirynthBarrier)

}  // namespace pw
