#pragma once
// The pure rules of the tween steps: which coordinates a step tweens, and which step a
// sequence plays next.
#include <vector>

#include "platform/math/math.h"

namespace pw {

// Which tweens a step starts: the whole vector, or one tween per listed axis.
struct TweenAxisPlan {
    bool whole = false;
    std::vector<int> axes;  // 0 x, 1 y, 2 z; used when not whole
    bool operator==(const TweenAxisPlan&) const = default;
};

// Axis rule A (sequence steps): exactly (1,0,0), (0,1,0) or (0,0,1) tweens that one
// coordinate; anything else tweens the whole vector.
TweenAxisPlan AxisRuleA(Vector3Int axes);
// Axis rule B (single move steps): (1,1,1) tweens the whole vector; otherwise one tween
// per component that is exactly 1 (none for (0,0,0)).
TweenAxisPlan AxisRuleB(Vector3Int axes);

// The step a move or scale sequence plays next: `current` while below `count`, else -1.
int NextStepOnce(int current, int count);
// The step a rotation sequence plays next: `current`, or 0 once past the end; -1 only for
// an empty list.
int NextStepCycling(int current, int count);

// Where a move-on-axis step ends: p + right * t.x + up * t.y + forward * t.z, with only the
// chosen axis' term when the plan names one.
Vector3 MoveOnAxisEnd(Vector3 p, Vector3 right, Vector3 up, Vector3 forward, Vector3 t,
                      const TweenAxisPlan& plan);

}  // namespace pw
