/*
 * Pure functions that turn a step's settings into decisions: the axes to tween, the next step
 * index and the end point of an own-axis move.
 */
#include "motion/tween_step_rules.h"

namespace pw {

TweenAxisPlan AxisRuleA(Vector3Int a) {
    if (a == Vector3Int{1, 0, 0}) return {false, {0}};
    if (a == Vector3Int{0, 1, 0}) return {false, {1}};
    if (a == Vector3Int{0, 0, 1}) return {false, {2}};
    return {true, {}};
}

TweenAxisPlan AxisRuleB(Vector3Int a) {
    if (a == Vector3Int{1, 1, 1}) return {true, {}};
    TweenAxisPlan plan;
    // (1,0,1) gives {0, 2}, and (2,1,0) gives {1} because 2 is not a match.
    for (int c = 0; c < 3; ++c)
        if (a[c] == 1) plan.axes.push_back(c);
    return plan;
}

int NextStepOnce(int current, int count) {
    return current >= 0 && current < count ? current : -1;
}

int NextStepCycling(int current, int count) {
    if (count <= 0) return -1;
    // With 3 steps, a current of 3 or -1 gives 0.
    if (current >= count || current < 0) return 0;
    return current;
}

Vector3 MoveOnAxisEnd(Vector3 p, Vector3 right, Vector3 up, Vector3 forward, Vector3 t,
                      const TweenAxisPlan& plan) {
    if (plan.whole) return p + right * t.x + up * t.y + forward * t.z;
    Vector3 end = p;
    for (int c : plan.axes) end = end + (c == 0 ? right * t.x : c == 1 ? up * t.y : forward * t.z);
    return end;
}

}  // namespace pw
