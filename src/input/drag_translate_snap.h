#pragma once
// Snap components: when a drag ends (the scene binds the call), move the object on to the
// nearest entry in range, optionally aligning rotation and scale, and report snap (at once),
// snap end (when the move ends) or no snap.
//
// A snap move belongs to its component: its tweens carry the component as their id, so they
// stop when the component is destroyed, when a new snap of the same component starts, and
// when a drag driver on the same object starts a new drag.
#include "input/drag_translate_snap_data.h"
#include "motion/record_list.h"
#include "platform/events/notification.h"
#include "platform/tween/ease.h"

namespace pw {

// What every snap component shares: its move, and stopping it on a new drag.
class SnapMoveOwner : public Component {
public:
    void Start() override;
    // Stops this component's snap move where it is, without its end event.
    void StopSnapMove();

protected:
    // A new drag of the object began.
    virtual void OnDragStarted() { StopSnapMove(); }
    Subscription dragStart_;
};

class DragTranslateSnapToPointFeature : public SnapMoveOwner {
public:
    std::vector<DragTranslateSnapToPointData> dragTranslateSnapToPointData;
    float snapRange = 0;
    float moveDuration = 0.5f;
    Ease easeType = Ease::OutQuad;
    SceneEvent<> OnSnapEvent, OnSnapEndEvent, OnNoSnapEvent;

    void SnapIfInRange();
    static void Declare(TypeBuilder<DragTranslateSnapToPointFeature>& t);
};

class DragTranslateSnapToPointWithDisable : public SnapMoveOwner {
public:
    RecordList<DragTranslateSnapToPointWithDisableData> dragTranslateSnapToPointData;
    float snapRange = 0;
    float moveDuration = 0.5f;
    Ease easeType = Ease::OutQuad;
    SceneEvent<> OnSnapEvent, OnSnapEndEvent, OnNoSnapEvent;

    void SnapIfInRange();
    void EnableWithId(int id);
    void DisableWithId(int id);
    static void Declare(TypeBuilder<DragTranslateSnapToPointWithDisable>& t);

private:
    void SetDisabled(int id, bool disabled);
};

class DragTranslateSnapAlignToObject : public SnapMoveOwner {
public:
    std::vector<DragTranslateSnapAlignToObjectoData> dragTranslateSnapAlignToObjectData;
    float snapRange = 0;
    float snapDuration = 0.5f;
    Ease easeType = Ease::OutQuad;
    SceneEvent<> OnSnapEvent, OnSnapEndEvent, OnNoSnapEvent;

    void SnapIfInRange();
    static void Declare(TypeBuilder<DragTranslateSnapAlignToObject>& t);
};

class DragTranslateSnapAlignToTargetPlace : public SnapMoveOwner {
public:
    std::vector<DragTranslateSnapAlignToTargetPlaceData> dragTranslateSnapAlignToTargetPlaceData;
    float snapRange = 0;
    float snapDuration = 0.5f;
    Ease easeType = Ease::OutQuad;
    SceneEvent<> OnSnapEvent, OnSnapEndEvent, OnNoSnapEvent;

    void SnapIfInRange();
    static void Declare(TypeBuilder<DragTranslateSnapAlignToTargetPlace>& t);

protected:
    void OnDragStarted() override;

private:
    // The object no longer lies on the place it was snapped to.
    void LeaveHeldPlace();
    Handle<TargetPlace> held_;
};

class DragTranslateSnapAlignToObjectByRaycast : public SnapMoveOwner {
public:
    RecordList<DragTranslateSnapAlignToObjecByRaycastData> dragTranslateSnapAlignToObjectData;
    float snapDuration = 0.5f;
    // World offset of the ray's origin from the object.
    Vector3 pivotSourceMove;
    Ease easeType = Ease::OutQuad;
    SceneEvent<> OnSnapEvent, OnSnapEndEvent, OnNoSnapEvent;

    void SnapIfHit();
    static void Declare(TypeBuilder<DragTranslateSnapAlignToObjectByRaycast>& t);

protected:
    // Casts from the object away from the camera; -1 when nothing matching is hit.
    virtual int FindHitEntry();
    // The first entry aligning with `hit`, or -1.
    int EntryAlignedWith(const Transform* hit) const;
};

class DragTranslateSnapAlignToObjectBySphereRaycast
    : public DragTranslateSnapAlignToObjectByRaycast {
public:
    float sphereRadius = 0;
    static void Declare(TypeBuilder<DragTranslateSnapAlignToObjectBySphereRaycast>& t);

protected:
    int FindHitEntry() override;
};

class SnapToClosestPointOnDragEnd : public SnapMoveOwner {
public:
    std::vector<SnapToClosestPointParentPointData> snapToClosestPointData;
    float moveDuration = 0.5f;
    // The move rounds the tweened values to whole units.
    bool tweenSnapping = false;
    SceneEvent<> OnSnapEndEvent;

    void Awake() override;
    void SnapToClosestPoint();
    static void Declare(TypeBuilder<SnapToClosestPointOnDragEnd>& t);
};

}  // namespace pw
