/*
 * Checks a drawn line against key points in the scene and switches on the surface that draws it.
 * CheckIfLineFollowsPath thins the caller's line if asked, collects the key points' current
 * positions and leaves the decision to JudgeLine. A check raises exactly one of OnCorrectPath and
 * OnWrongPath, matching the returned value.
 */
#include "motion/path_follower.h"

#include "platform/log/log.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/game_object.h"

namespace pw {

void PathFollower::Declare(TypeBuilder<PathFollower>& t) {
    t.field("keyPathPoints", &PathFollower::keyPathPoints)
        .field("maxDistance", &PathFollower::maxDistance)
        .field("keepPathOrder", &PathFollower::keepPathOrder)
        .field("simplifyOnCheck", &PathFollower::simplifyOnCheck)
        .field("simplifyTolerance", &PathFollower::simplifyTolerance)
        .field("trailDrawPath", &PathFollower::trailDrawPath)
        .event("OnCorrectPath", &PathFollower::OnCorrectPath)
        .event("OnWrongPath", &PathFollower::OnWrongPath)
        .event("OnDrawingPathEnabled", &PathFollower::OnDrawingPathEnabled)
        .op("EnableDrawingPath", &PathFollower::EnableDrawingPath)
        .check([](const PathFollower& p, CheckReport& r) {
            for (size_t i = 0; i < p.keyPathPoints.size(); ++i)
                if (!p.keyPathPoints[i].get())
                    r.Error("keyPathPoints[" + std::to_string(i) + "] is not set");
            // Written as a negated comparison so that NaN is reported as well as negative values.
            if (!(p.maxDistance >= 0)) r.Error("maxDistance must not be negative");
            if (const Component* c = p.trailDrawPath.get()) {
                // Dereferencing inside typeid gives the component's actual class, not Component,
                // so the lookup finds the operations of that class.
                const TypeInfo* info = Registry::FindByType(typeid(*c));
                if (!info || !info->FindOperation("SetCanDraw"))
                    r.Error("trailDrawPath has no SetCanDraw operation");
            }
        });
}

void PathFollower::EnableDrawingPath() {
    if (Component* surface = trailDrawPath.get()) {
        const TypeInfo* info = Registry::FindByType(typeid(*surface));
        const OperationInfo* op = info ? info->FindOperation("SetCanDraw") : nullptr;
        // The operation is found by name only, so its argument kind is checked before a bool is
        // passed to it.
        if (op && op->arg == ArgKind::Bool)
            op->invoke(surface, OpArg{true});
        else
            Log::Warning("PathFollower on '" + gameObject()->name +
                         "': its drawing surface cannot be switched on");
    }
    // Raised whether or not a surface was set or could be switched on.
    OnDrawingPathEnabled.Invoke();
}

bool PathFollower::CheckIfLineFollowsPath(std::vector<Vector3>& line) {
    // A line of one or two points has nothing between its ends to drop, so it is left as it is.
    if (simplifyOnCheck && line.size() > 2) {
        std::vector<Vector3> kept;
        // SimplifyPolyline answers indices into the line, so the kept points are gathered in a
        // separate list before the line is replaced.
        for (size_t i : SimplifyPolyline(line, simplifyTolerance)) kept.push_back(line[i]);
        line = std::move(kept);
    }
    std::vector<Vector3> keys;
    keys.reserve(keyPathPoints.size());
    for (const auto& k : keyPathPoints) {
        // A key point gone from the scene cannot be matched: the line is wrong.
        const Transform* t = k.get();
        if (!t) {
            Log::Warning("PathFollower on '" + gameObject()->name + "': a key point is gone");
            OnWrongPath.Invoke();
            return false;
        }
        keys.push_back(t->position());
    }
    // Too few points, too far and out of order all end the same way here; the caller learns only
    // that the line is wrong.
    if (JudgeLine(keys, line, maxDistance, keepPathOrder) != PathVerdict::Follows) {
        OnWrongPath.Invoke();
        return false;
    }
    OnCorrectPath.Invoke();
    return true;
}

PW_REGISTER_COMPONENT(PathFollower)

}  // namespace pw
