#pragma once
// GarderobeMenager: moves a door along a curved path of waypoints, each followed by its two
// control points; raises an event when the door passes one chosen waypoint.
#include <vector>

#include "platform/scene/registry.h"

namespace pw {

class BoxCollider;

// One waypoint of the door's path and the control points that shape the curve into it.
struct GarderobePathPoint {
    Handle<Transform> Point, A, B;
    static void Declare(RecordBuilder<GarderobePathPoint>& r) {
        r.field("Point", &GarderobePathPoint::Point)
            .field("A", &GarderobePathPoint::A)
            .field("B", &GarderobePathPoint::B);
    }
};

class GarderobeMenager : public Component {
public:
    Handle<Transform> middleDoor;
    std::vector<GarderobePathPoint> middleDoorPath;
    float delay = 0;
    float time = 1;
    int pathWaypointIndexEvent = 0;
    // World positions, built at creation: Point, A, B of each waypoint in turn.
    std::vector<Vector3> path;
    Handle<BoxCollider> boxCollider;  // found at creation
    bool zoomed = false;
    SceneEvent<> onWaypointIndexEvent, onZoomEvent, onBackZoomEvent;

    // After `delay`, along the path over `time`; a new move stops the one under way.
    void MoveOnPath();
    void ZoomEnable(bool enable);
    void BoxColliderEnable(bool enable);

    void Awake() override;
    void OnDestroy() override;
    static void Declare(TypeBuilder<GarderobeMenager>& t);
};

}  // namespace pw
