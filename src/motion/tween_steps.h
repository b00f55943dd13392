/*
 * Plain data that the sequence and single tweening components read when they play a step. The
 * components copy a record's delay, ease and duration onto a tween and use its target value as the
 * end state. Declare registers a record's fields by name with a builder. The records check nothing
 * themselves: ids, missing targets and axis choices are dealt with by the component that plays
 * them.
 */
#pragma once
// Step records of the tweening events: a target value, the object to move, delay, duration,
// ease, and three scene events: called (at once), started (after the delay) and completed.
#include <string>

#include "platform/scene/registry.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_types.h"

namespace pw {

// One move step. The record does not say which space the move is in; the component that plays it
// decides that.
struct SingleTweenMove {
    std::string description;  // a note for designers
    // Read by two different rules. (1,1,0) moves the whole vector in a sequence (AxisRuleA), but
    // starts separate x and y tweens in a single move component (AxisRuleB).
    Vector3Int axesToChange{1, 1, 1};
    // A local position, a world position, or for own-axis sequences an offset along the target's
    // right, up and forward.
    Vector3 targetPosition;
    // Empty: the owning component's object (filled in when first played).
    Handle<Transform> tweenTarget;
    float moveDelay = 0;
    float moveTime = 0;
    Ease moveEaseType = kDefaultEase;
    // OnEventCalled is raised before the target is looked up, so it can fire for a step that then
    // starts no tween.
    SceneEvent<> OnEventCalled, OnEventStarted, OnEventCompleted;
    static void Declare(RecordBuilder<SingleTweenMove>& r) {
        using D = SingleTweenMove;
        r.field("description", &D::description)
            .field("axesToChange", &D::axesToChange)
            .field("targetPosition", &D::targetPosition)
            .field("tweenTarget", &D::tweenTarget)
            .field("moveDelay", &D::moveDelay)
            .field("moveTime", &D::moveTime)
            .field("moveEaseType", &D::moveEaseType)
            .field("OnEventCalled", &D::OnEventCalled)
            .field("OnEventStarted", &D::OnEventStarted)
            .field("OnEventCompleted", &D::OnEventCompleted);
    }
};

// One rotation step, played either as Euler angles or as a quaternion, depending on the component.
struct SingleTweenRotate {
    std::string description;
    Vector3 targetRotation;  // Euler degrees
    Handle<Transform> tweenTarget;
    float rotationDelay = 0;
    float rotationTime = 0;
    Ease rotateEaseType = kDefaultEase;
    // Passed on only by the Euler variants; the quaternion variants build their end value from
    // targetRotation alone.
    RotateMode rotateMode = RotateMode::Fast;
    SceneEvent<> OnEventCalled, OnEventStarted, OnEventCompleted;
    static void Declare(RecordBuilder<SingleTweenRotate>& r) {
        using D = SingleTweenRotate;
        r.field("description", &D::description)
            .field("targetRotation", &D::targetRotation)
            .field("tweenTarget", &D::tweenTarget)
            .field("rotationDelay", &D::rotationDelay)
            .field("rotationTime", &D::rotationTime)
            .field("rotateEaseType", &D::rotateEaseType)
            .field("rotateMode", &D::rotateMode)
            .field("OnEventCalled", &D::OnEventCalled)
            .field("OnEventStarted", &D::OnEventStarted)
            .field("OnEventCompleted", &D::OnEventCompleted);
    }
};

// A turn relative to the rotation at the time of the call, unlike SingleTweenRotate, which names a
// final rotation.
struct SingleTweenRotateBy {
    std::string description;
    // The turn is multiplied on the right of the current rotation, so this axis is taken in the
    // rotated frame, not in world space.
    Vector3 targetAxis;
    Handle<Transform> tweenTarget;
    float rotationAngle = 0;  // degrees
    float rotationDelay = 0;
    float rotationTime = 0;
    Ease rotateEaseType = kDefaultEase;
    RotateMode rotateMode = RotateMode::Fast;  // declared; not used
    SceneEvent<> OnEventCalled, OnEventStarted, OnEventCompleted;
    static void Declare(RecordBuilder<SingleTweenRotateBy>& r) {
        using D = SingleTweenRotateBy;
        r.field("description", &D::description)
            .field("targetAxis", &D::targetAxis)
            .field("tweenTarget", &D::tweenTarget)
            .field("rotationAngle", &D::rotationAngle)
            .field("rotationDelay", &D::rotationDelay)
            .field("rotationTime", &D::rotationTime)
            .field("rotateEaseType", &D::rotateEaseType)
            .field("rotateMode", &D::rotateMode)
            .field("OnEventCalled", &D::OnEventCalled)
            .field("OnEventStarted", &D::OnEventStarted)
            .field("OnEventCompleted", &D::OnEventCompleted);
    }
};

// One scale step; targetScale is the final scale, not a factor on the current one.
struct SingleTweenScale {
    std::string description;
    // In a sequence, (0,1,0) with a targetScale of (2,3,4) takes y to 3 and leaves x and z alone.
    Vector3Int axesToScale{1, 1, 1};
    Vector3 targetScale;
    Handle<Transform> tweenTarget;
    float scaleDelay = 0;
    float scaleTime = 0;
    Ease scaleEaseType = kDefaultEase;
    SceneEvent<> OnEventCalled, OnEventStarted, OnEventCompleted;
    static void Declare(RecordBuilder<SingleTweenScale>& r) {
        using D = SingleTweenScale;
        r.field("description", &D::description)
            .field("axesToScale", &D::axesToScale)
            .field("targetScale", &D::targetScale)
            .field("tweenTarget", &D::tweenTarget)
            .field("scaleDelay", &D::scaleDelay)
            .field("scaleTime", &D::scaleTime)
            .field("scaleEaseType", &D::scaleEaseType)
            .field("OnEventCalled", &D::OnEventCalled)
            .field("OnEventStarted", &D::OnEventStarted)
            .field("OnEventCompleted", &D::OnEventCompleted);
    }
};

// Waypoints of a door path; no behaviour of its own.
struct DoWayPoint {
    Handle<Transform> Point, A, B;
    static void Declare(RecordBuilder<DoWayPoint>& r) {
        r.field("Point", &DoWayPoint::Point).field("A", &DoWayPoint::A).field("B", &DoWayPoint::B);
    }
};

}  // namespace pw
