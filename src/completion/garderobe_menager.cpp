/*
 * Sends a door along a Bezier path and reports when it reaches a chosen waypoint. Awake flattens
 * the waypoints into a list of positions, which MoveOnPath needs before it can start a tween. The
 * tween carries this component as its id, so a new move or the component's destruction can stop
 * it. Zoom state and the collider switch are independent of the movement.
 */
#include "completion/garderobe_menager.h"

#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"

namespace pw {

void GarderobeMenager::Declare(TypeBuilder<GarderobeMenager>& t) {
    using C = GarderobeMenager;
    t.field("middleDoor", &C::middleDoor)
        .field("middleDoorPath", &C::middleDoorPath)
        .field("delay", &C::delay)
        .field("time", &C::time)
        .field("pathWaypointIndexEvent", &C::pathWaypointIndexEvent)
        .field("zoomed", &C::zoomed)
        .event("onWaypointIndexEvent", &C::onWaypointIndexEvent)
        .event("onZoomEvent", &C::onZoomEvent)
        .event("onBackZoomEvent", &C::onBackZoomEvent)
        .op("MoveOnPath", &C::MoveOnPath)
        .op("ZoomEnable", &C::ZoomEnable)
        .op("BoxColliderEnable", &C::BoxColliderEnable)
        .check([](const C& c, CheckReport& r) {
            if (!c.middleDoor.get()) r.Error("middleDoor is not set");
            if (c.middleDoorPath.empty()) r.Error("middleDoorPath is empty");
            for (size_t i = 0; i < c.middleDoorPath.size(); ++i) {
                const GarderobePathPoint& p = c.middleDoorPath[i];
                // All three are required, because Awake drops a waypoint that lacks any of them.
                if (!p.Point.get() || !p.A.get() || !p.B.get())
                    r.Error("middleDoorPath[" + std::to_string(i) + "] needs Point, A and B");
            }
            // Waypoint 0 is the door's start; the given ones count from 1.
            if (c.pathWaypointIndexEvent < 0 ||
                c.pathWaypointIndexEvent > static_cast<int>(c.middleDoorPath.size()))
                r.Warning("pathWaypointIndexEvent " + std::to_string(c.pathWaypointIndexEvent) +
                          " is no waypoint of the path: onWaypointIndexEvent never comes");
            if (!(c.time > 0)) r.Error("time must be above 0");
        });
}

void GarderobeMenager::Awake() {
    boxCollider = GetComponent<BoxCollider>();
    // Emptied first so that a repeated call does not append the same waypoints again.
    path.clear();
    for (const GarderobePathPoint& p : middleDoorPath) {
        // A waypoint with a missing point would shift every later group of three.
        if (!p.Point.get() || !p.A.get() || !p.B.get()) {
            Log::Warning("GarderobeMenager on '" + gameObject()->name +
                         "': a waypoint without its point or control points is left out");
            continue;
        }
        // Positions are read once, so moving these points later does not change the path. Two
        // complete waypoints give six entries: Point, A, B, Point, A, B.
        path.push_back(p.Point->position());
        path.push_back(p.A->position());
        path.push_back(p.B->position());
    }
}

void GarderobeMenager::MoveOnPath() {
    Transform* door = middleDoor.get();
    // The path is also empty when Awake left out all its waypoints.
    if (!door || path.empty()) {
        Log::Warning("GarderobeMenager on '" + gameObject()->name + "' has no door or no path");
        return;
    }
    // Must come before the new tween is made, since that one gets the same id and would be stopped
    // as well.
    Tweens::Kill(this);
    Tweens::Path(door, path, time, PathType::CubicBezier, false, 10)
        .SetDelay(delay)
        .SetId(this)
        .OnWaypointChange([this](int index) {
            // The chosen index is read when the callback runs, so a change made during the move
            // still counts.
            if (index == pathWaypointIndexEvent) onWaypointIndexEvent.Invoke();
        });
}

void GarderobeMenager::OnDestroy() {
    // The waypoint callback holds a raw this, so the tween must not outlive the component.
    Tweens::Kill(this);
}

void GarderobeMenager::ZoomEnable(bool enable) {
    // Stored before the event, so listeners read the new value. Repeating the same value raises
    // the event again.
    zoomed = enable;
    if (enable)
        onZoomEvent.Invoke();
    else
        onBackZoomEvent.Invoke();
}

void GarderobeMenager::BoxColliderEnable(bool enable) {
    // An object without a BoxCollider makes this a no-op.
    if (BoxCollider* c = boxCollider.get()) c->SetEnabled(enable);
}

PW_REGISTER_COMPONENT(GarderobeMenager)

}  // namespace pw
