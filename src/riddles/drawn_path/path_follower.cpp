/*
 * Judges a drawn line against key points taken from scene objects and reports the verdict both as
 * an event and as a return value. EnableDrawingPath opens the drawing surface beforehand; the
 * comparison itself is left to the riddle rules.
 */
#include "riddles/drawn_path/path_follower.h"

#include "platform/scene/transform.h"
#include "riddles/drawn_path/trail_draw_path.h"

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
            for (const Handle<Transform>& k : p.keyPathPoints)
                if (!k) r.Error("a keyPathPoints entry names no object");
            // Written as a negation so that NaN is rejected too.
            if (!(p.maxDistance >= 0)) r.Error("maxDistance must not be negative");
        });
}

void PathFollower::EnableDrawingPath() {
    // The surface is optional: the event is raised even when none is set.
    if (TrailDrawPath* surface = trailDrawPath.get()) surface->canDraw = true;
    OnDrawingPathEnabled.Invoke();
}

// Positions are read at the time of the call, so moved key objects count where they stand now.
// Unset entries are left out.
std::vector<Vector3> PathFollower::KeyPoints() const {
    std::vector<Vector3> keys;
    for (const Handle<Transform>& k : keyPathPoints)
        if (const Transform* t = k.get()) keys.push_back(t->position());
    return keys;
}

bool PathFollower::CheckIfLineFollowsPath(LineRenderer* line) {
    // Simplifying comes before the comparison and changes the caller's line, which keeps the
    // reduced points afterwards.
    if (line && simplifyOnCheck) line->Simplify(simplifyTolerance);
    // A null line counts as wrong and raises OnWrongPath.
    const bool right = line && riddles::LineFollowsKeyPoints(line->positions, KeyPoints(),
                                                             maxDistance, keepPathOrder);
    if (right)
        OnCorrectPath.Invoke();
    else
        OnWrongPath.Invoke();
    return right;
}

PW_REGISTER_COMPONENT(PathFollower)

}  // namespace pw
