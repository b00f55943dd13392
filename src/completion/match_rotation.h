/*
 * Pairs small records, which hold a handle and its targets, with components that loop over them
 * and raise events. The records carry no tolerance: the owning component passes its own limit to
 * Matches, so one limit covers all its entries. MatchRotationWithAngle also returns its result,
 * which lets the sequence component use it as a step. The Declare functions bind fields, events
 * and ops to the names used by scene data, so renaming a string there breaks that data.
 */
#pragma once
// Rotation matchers: objects' orientations against each other or against target angles,
// checked when scene data asks, answering with scene events.
#include <vector>

#include "platform/scene/registry.h"

namespace pw {

struct MatchData {
    Handle<Transform> objectToMatch;
    // 0 leaves an axis out and any other value includes it: {0, 1, 0} compares y alone.
    Vector3Int axesToCompare{1, 1, 1};
    std::vector<Vector3> possibleTargetRotation;
    bool Matches(float maxDiff) const;
    static void Declare(RecordBuilder<MatchData>& r) {
        r.field("objectToMatch", &MatchData::objectToMatch)
            .field("axesToCompare", &MatchData::axesToCompare)
            .field("possibleTargetRotation", &MatchData::possibleTargetRotation);
    }
};

struct MatchQuaternionData {
    Handle<Transform> objectToMatch;
    Vector3Int axesToCompare{1, 1, 1};  // kept for scene data; the angle uses all axes
    std::vector<Vector3> possibleTargetRotation;
    bool Matches(float maxDiff) const;
    static void Declare(RecordBuilder<MatchQuaternionData>& r) {
        r.field("objectToMatch", &MatchQuaternionData::objectToMatch)
            .field("axesToCompare", &MatchQuaternionData::axesToCompare)
            .field("possibleTargetRotation", &MatchQuaternionData::possibleTargetRotation);
    }
};

class MatchRotation : public Component {
public:
    std::vector<Handle<Transform>> objectsToMatch;
    SceneEvent<> OnRotationMatched;
    // In degrees, as an exclusive limit on the angle to the first object.
    float maxAngleDiff = 10;
    void CheckIfMatching();
    static void Declare(TypeBuilder<MatchRotation>& t);
};

class MatchRotationWithAngle : public Component {
public:
    std::vector<MatchData> matchData;
    float maxVectorDiff = 100;
    SceneEvent<> OnRotationMatched;
    void CheckIfMatching() { CheckIfMatchingGetReturn(); }
    bool CheckIfMatchingGetReturn();
    static void Declare(TypeBuilder<MatchRotationWithAngle>& t);
};

class MatchRotationWithAngleQuaternion : public Component {
public:
    bool isLocked = false;
    std::vector<MatchQuaternionData> matchQuaternionData;
    float maxVectorDiff = 0;
    SceneEvent<> OnRotationMatched;
    bool IsLocked() const { return isLocked; }
    void SetIsLocked(bool v) { isLocked = v; }
    void CheckIfMatching();
    static void Declare(TypeBuilder<MatchRotationWithAngleQuaternion>& t);
};

class MatchRotationWithAngleSequence : public Component {
public:
    // Each step keeps its own tolerance and still raises its own event when the sequence checks
    // it.
    std::vector<Handle<MatchRotationWithAngle>> matchRotationData;
    // Index of the step to check next; it equals the list size once all steps are done. As a bound
    // field it can also start part-way.
    int currentRotationId = 0;
    SceneEvent<> OnRotationMatched, OnRotationNotMatched, OnAllRotationsMatched;
    void CheckNextRotationInQueue();
    static void Declare(TypeBuilder<MatchRotationWithAngleSequence>& t);
};

struct MatchPositionData {
    Handle<Transform> objectTransform;
    // In the parent's space, since it is compared with localPosition().
    Vector3 targetPosition;
    static void Declare(RecordBuilder<MatchPositionData>& r) {
        r.field("objectTransform", &MatchPositionData::objectTransform)
            .field("targetPosition", &MatchPositionData::targetPosition);
    }
};

class MatchPositionRiddle : public Component {
public:
    std::vector<MatchPositionData> matchPositionData;
    // An exclusive limit on a difference of squared lengths, so at the default 0 nothing matches.
    float maxPositionDiff = 0;
    SceneEvent<> OnPositionMatchedEvent, OnPositionNotMatchedEvent;
    void CheckIfMatches();
    static void Declare(TypeBuilder<MatchPositionRiddle>& t);
};

}  // namespace pw
