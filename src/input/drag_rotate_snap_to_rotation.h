#pragma once
// DragRotateSnapToRotation: turns its object with a short tween to one of a list of allowed
// local rotations (the nearest, one by index, or the default one).
// DragRotateBackToRotation: an empty component kept for scene data that names it.
#include <vector>

#include "platform/events/notification.h"
#include "platform/scene/registry.h"

namespace pw {

class DragRotateSnapToRotation : public Component {
public:
    // Local Euler angles, in the 0..360 or the -180..180 notation.
    std::vector<Vector3> snapRotations;
    float snapDuration = 0.5f;
    int defaultSnapId = 0;
    // A snap that raises events has finished.
    SceneEvent<> OnSnapCompletedEvent;

    int DefaultSnapId() const { return defaultSnapId; }
    void SetDefaultSnapId(int id) { defaultSnapId = id; }

    void SnapToClosestPoint();
    void SnapToPointWithId(int id);
    void SnapToPointWithIdIgnoreEvents(int id);
    void SnapToDefaultId();
    void SnapToDefaultIdIgnoreEvents();

    void Start() override;

    static void Declare(TypeBuilder<DragRotateSnapToRotation>& t);

private:
    void Snap(int id, bool raiseEvent);
    Subscription dragStart_;
};

class DragRotateBackToRotation : public Component {};

}  // namespace pw
