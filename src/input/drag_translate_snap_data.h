/*
 * Each record holds the settings of one snap target, declared for scene data and read by the snap
 * components. Records that name a point carry local positions; those that name an object or place
 * to align with carry a handle, whose world position the component reads. The range-based ones
 * also carry the axes passed to SnapRange.
 */
#pragma once
// Entry records of the snap components.
// The place records name TargetPlace by reference, which needs the complete type here.
#include "completion/target_place.h"
#include "core/angle_helpers.h"
#include "input/snap_rules.h"
#include "platform/scene/registry.h"

namespace pw {

struct DragTranslateSnapToPointData {
    Vector3Int axisToCheck{0, 0, 0};
    Vector3 snapPointPosition;  // local
    bool customSnapPoint = false;
    Vector3 actualSnapPoint;  // local
    // Distance is measured to snapPointPosition in both cases; the custom point only changes where
    // the object lands. With snapPointPosition (0, 0, 0) and actualSnapPoint (0, 1, 0), an object
    // dropped near the origin ends at (0, 1, 0).
    Vector3 GetSnapPoint() const { return customSnapPoint ? actualSnapPoint : snapPointPosition; }
    float GetRange(Vector3 pos) const { return SnapRange(pos, snapPointPosition, axisToCheck); }
    static void Declare(RecordBuilder<DragTranslateSnapToPointData>& r) {
        r.field("axisToCheck", &DragTranslateSnapToPointData::axisToCheck)
            .field("snapPointPosition", &DragTranslateSnapToPointData::snapPointPosition)
            .field("customSnapPoint", &DragTranslateSnapToPointData::customSnapPoint)
            .field("actualSnapPoint", &DragTranslateSnapToPointData::actualSnapPoint);
    }
};

struct DragTranslateSnapToPointWithDisableData {
    Vector3Int axisToCheck{0, 0, 0};
    Vector3 snapPointPosition;
    // A disabled entry keeps its slot in the list, so the ids given to EnableWithId and
    // DisableWithId stay the same.
    bool disabled = false;
    bool customSnapPoint = false;
    Vector3 actualSnapPoint;
    // Raised when this entry is chosen, before the component's own OnSnapEvent.
    SceneEvent<> OnSnapEvent;
    Vector3 GetSnapPoint() const { return customSnapPoint ? actualSnapPoint : snapPointPosition; }
    float GetRange(Vector3 pos) const { return SnapRange(pos, snapPointPosition, axisToCheck); }
    static void Declare(RecordBuilder<DragTranslateSnapToPointWithDisableData>& r) {
        using D = DragTranslateSnapToPointWithDisableData;
        r.field("axisToCheck", &D::axisToCheck)
            .field("snapPointPosition", &D::snapPointPosition)
            .field("disabled", &D::disabled)
            .field("customSnapPoint", &D::customSnapPoint)
            .field("actualSnapPoint", &D::actualSnapPoint)
            .field("OnSnapEvent", &D::OnSnapEvent);
    }
};

struct DragTranslateSnapAlignToObjectoData {
    Vector3Int axisToCheck{0, 0, 0};
    // When this is empty or its object is gone, the entry is passed over.
    Handle<Transform> objectToAlignWith;
    bool alignRotation = false;
    bool alignScale = false;
    static void Declare(RecordBuilder<DragTranslateSnapAlignToObjectoData>& r) {
        using D = DragTranslateSnapAlignToObjectoData;
        r.field("axisToCheck", &D::axisToCheck)
            .field("objectToAlignWith", &D::objectToAlignWith)
            .field("alignRotation", &D::alignRotation)
            .field("alignScale", &D::alignScale);
    }
};

struct DragTranslateSnapAlignToTargetPlaceData {
    Vector3Int axisToCheck{0, 0, 0};
    // A busy place is passed over like a missing one.
    Handle<TargetPlace> targetPlace;
    bool alignRotation = false;
    bool alignScale = false;
    static void Declare(RecordBuilder<DragTranslateSnapAlignToTargetPlaceData>& r) {
        using D = DragTranslateSnapAlignToTargetPlaceData;
        r.field("axisToCheck", &D::axisToCheck)
            .field("targetPlace", &D::targetPlace)
            .field("alignRotation", &D::alignRotation)
            .field("alignScale", &D::alignScale);
    }
};

// Has no axes to check, since a cast picks the entry. The component keeps a pointer to the entry
// while a move runs, so it belongs in a list that does not relocate its records.
struct DragTranslateSnapAlignToObjecByRaycastData {
    Handle<Transform> objectToAlignWith;
    // World-space shift added to the target's position: a target at (2, 0, 0) with offset (0, 0.5,
    // 0) gives (2, 0.5, 0).
    Vector3 offset;
    bool alignRotation = false;
    bool alignScale = false;
    SceneEvent<> OnSnapEvent;
    // Raised when the move completes, after the component's own end event; a move stopped early
    // does not raise it.
    SceneEvent<> OnSnapEndEvent;
    static void Declare(RecordBuilder<DragTranslateSnapAlignToObjecByRaycastData>& r) {
        using D = DragTranslateSnapAlignToObjecByRaycastData;
        r.field("objectToAlignWith", &D::objectToAlignWith)
            .field("offset", &D::offset)
            .field("alignRotation", &D::alignRotation)
            .field("alignScale", &D::alignScale)
            .field("OnSnapEvent", &D::OnSnapEvent)
            .field("OnSnapEndEvent", &D::OnSnapEndEvent);
    }
};

// Declared for scene data; no component reads it. The same entry as the ray kind.
using DragTranslateSnapAlignToObjecBySphereRaycastData = DragTranslateSnapAlignToObjecByRaycastData;

struct SnapToClosestPointParentPointData {
    // Only 1 makes an axis snap; 0, -1 or 2 all leave it alone.
    Vector3Int snappingAxes{1, 1, 1};
    // Set to the component's own transform in its Awake, over whatever the data holds.
    Handle<Transform> rootObject;
    Vector3 pointPosition;  // local
    // "Leave this empty if you don't wish to change parent"
    Handle<Transform> parent;
    // Per axis: pointPosition where snappingAxes is 1, else the root's local position.
    Vector3 PointPosition() const;
    static void Declare(RecordBuilder<SnapToClosestPointParentPointData>& r) {
        using D = SnapToClosestPointParentPointData;
        r.field("snappingAxes", &D::snappingAxes)
            .field("rootObject", &D::rootObject)
            .field("pointPosition", &D::pointPosition)
            .field("parent", &D::parent);
    }
};

}  // namespace pw
