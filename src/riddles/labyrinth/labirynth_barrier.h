#pragma once
// LabirynthBarrier: a wall of a labyrinth board; a path segment touching its collider fails
// the attempt of the board it stands on.
#include "platform/scene/registry.h"

namespace pw {

class LabirynthPatternController;

class LabirynthBarrier : public Component {
public:
    // Found among the barrier's ancestors at creation.
    Handle<LabirynthPatternController> labirynthPatternController;

    void OnBarrierHit();
    void Awake() override;

    static void Declare(TypeBuilder<LabirynthBarrier>& t);
};

}  // namespace pw
