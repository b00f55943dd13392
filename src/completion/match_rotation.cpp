/*
 * Checks transforms against each other, against target angles or against target positions, and
 * raises scene events with the result. A check runs when its method is called: the component walks
 * its entries, a null handle counts as a miss, and one miss fails the whole check. The angle
 * records accept an entry when one of its targets is close enough. The sequence component drives
 * other matchers one at a time through CheckIfMatchingGetReturn. The plain matchers keep no record
 * of success, so calling them again while they still match raises the event again.
 */
#include "completion/match_rotation.h"

#include "completion/match_rules.h"
#include "platform/scene/transform.h"

namespace pw {

// Compares Euler triples rather than whole orientations, which is what lets single axes be left
// out.
bool MatchData::Matches(float maxDiff) const {
    const Transform* t = objectToMatch.get();
    return t &&
           EulerMatchesAny(t->localEulerAngles(), axesToCompare, possibleTargetRotation, maxDiff);
}

// Compares whole orientations by the angle between them, so a target of 370 degrees counts the
// same as 10. The limit is strict: with maxDiff 5, an angle of 4.9 passes and 5 fails. An empty
// target list gives false.
bool MatchQuaternionData::Matches(float maxDiff) const {
    const Transform* t = objectToMatch.get();
    if (!t) return false;
    for (const Vector3& target : possibleTargetRotation)
        if (Quaternion::Angle(t->localRotation(), Quaternion::Euler(target)) < maxDiff) return true;
    return false;
}

void MatchRotation::Declare(TypeBuilder<MatchRotation>& t) {
    t.field("objectsToMatch", &MatchRotation::objectsToMatch)
        .field("maxAngleDiff", &MatchRotation::maxAngleDiff)
        .event("OnRotationMatched", &MatchRotation::OnRotationMatched)
        .op("CheckIfMatching", &MatchRotation::CheckIfMatching);
}

// Measures the others against objectsToMatch[0], not pairwise. With maxAngleDiff 10, two objects
// turned 9 degrees in opposite directions from the first both pass, although they are 18 apart.
// Fewer than two objects raise nothing.
void MatchRotation::CheckIfMatching() {
    if (objectsToMatch.size() < 2) return;
    const Transform* first = objectsToMatch[0].get();
    if (!first) return;
    for (size_t i = 1; i < objectsToMatch.size(); ++i) {
        const Transform* other = objectsToMatch[i].get();
        if (!other || !(Quaternion::Angle(first->rotation(), other->rotation()) < maxAngleDiff))
            return;
    }
    OnRotationMatched.Invoke();
}

void MatchRotationWithAngle::Declare(TypeBuilder<MatchRotationWithAngle>& t) {
    t.field("matchData", &MatchRotationWithAngle::matchData)
        .field("maxVectorDiff", &MatchRotationWithAngle::maxVectorDiff)
        .event("OnRotationMatched", &MatchRotationWithAngle::OnRotationMatched)
        .op("CheckIfMatching", &MatchRotationWithAngle::CheckIfMatching)
        .check([](const MatchRotationWithAngle& m, CheckReport& r) {
            if (m.matchData.empty()) r.Error("matchData is empty: it never matches");
            for (size_t i = 0; i < m.matchData.size(); ++i) {
                if (!m.matchData[i].objectToMatch.get())
                    r.Error("matchData[" + std::to_string(i) + "] has no objectToMatch");
                // Without targets this entry cannot pass, and one failed entry fails the whole
                // component.
                if (m.matchData[i].possibleTargetRotation.empty())
                    r.Error("matchData[" + std::to_string(i) + "] has no target rotation");
            }
        });
}

// Raises OnRotationMatched before returning, so in a sequence the step's own event comes before
// the sequence's.
bool MatchRotationWithAngle::CheckIfMatchingGetReturn() {
    if (matchData.empty()) return false;
    for (const MatchData& d : matchData)
        if (!d.Matches(maxVectorDiff)) return false;
    OnRotationMatched.Invoke();
    return true;
}

void MatchRotationWithAngleQuaternion::Declare(TypeBuilder<MatchRotationWithAngleQuaternion>& t) {
    using M = MatchRotationWithAngleQuaternion;
    t.field("isLocked", &M::isLocked)
        .field("matchQuaternionData", &M::matchQuaternionData)
        .field("maxVectorDiff", &M::maxVectorDiff)
        .event("OnRotationMatched", &M::OnRotationMatched)
        .op("CheckIfMatching", &M::CheckIfMatching)
        .op("SetIsLocked", &M::SetIsLocked)
        .check([](const M& m, CheckReport& r) {
            // Left out of the data it is 0, and nothing is ever closer than 0 degrees.
            if (!(m.maxVectorDiff > 0)) r.Warning("maxVectorDiff is not above 0: it never matches");
        });
}

// A lock and a miss look the same from outside: neither raises an event.
void MatchRotationWithAngleQuaternion::CheckIfMatching() {
    if (isLocked || matchQuaternionData.empty()) return;
    for (const MatchQuaternionData& d : matchQuaternionData)
        if (!d.Matches(maxVectorDiff)) return;
    OnRotationMatched.Invoke();
}

void MatchRotationWithAngleSequence::Declare(TypeBuilder<MatchRotationWithAngleSequence>& t) {
    using M = MatchRotationWithAngleSequence;
    t.field("matchRotationData", &M::matchRotationData)
        .field("currentRotationId", &M::currentRotationId)
        .event("OnRotationMatched", &M::OnRotationMatched)
        .event("OnRotationNotMatched", &M::OnRotationNotMatched)
        .event("OnAllRotationsMatched", &M::OnAllRotationsMatched)
        .op("CheckNextRotationInQueue", &M::CheckNextRotationInQueue);
}

// Checks only the current step. With three steps, the third success takes currentRotationId from 2
// to 3 and raises OnAllRotationsMatched; later calls stop at the range test and raise nothing. A
// miss keeps the id, so the same step is tried again.
void MatchRotationWithAngleSequence::CheckNextRotationInQueue() {
    if (currentRotationId < 0 || currentRotationId >= static_cast<int>(matchRotationData.size()))
        return;
    MatchRotationWithAngle* step = matchRotationData[static_cast<size_t>(currentRotationId)].get();
    if (!step || !step->CheckIfMatchingGetReturn()) {
        OnRotationNotMatched.Invoke();
        return;
    }
    // Raised before the increment, so listeners still read the id of the step just matched.
    OnRotationMatched.Invoke();
    if (++currentRotationId == static_cast<int>(matchRotationData.size()))
        OnAllRotationsMatched.Invoke();
}

void MatchPositionRiddle::Declare(TypeBuilder<MatchPositionRiddle>& t) {
    t.field("matchPositionData", &MatchPositionRiddle::matchPositionData)
        .field("maxPositionDiff", &MatchPositionRiddle::maxPositionDiff)
        .event("OnPositionMatchedEvent", &MatchPositionRiddle::OnPositionMatchedEvent)
        .event("OnPositionNotMatchedEvent", &MatchPositionRiddle::OnPositionNotMatchedEvent)
        .op("CheckIfMatches", &MatchPositionRiddle::CheckIfMatches);
}

// Raises exactly one of its two events per call; an empty list leaves all true and raises
// OnPositionMatchedEvent. The conditional at the end yields the member itself, not a copy, so the
// real listeners are invoked.
void MatchPositionRiddle::CheckIfMatches() {
    bool all = true;
    for (const MatchPositionData& d : matchPositionData) {
        const Transform* t = d.objectTransform.get();
        if (!t || !PositionMatches(t->localPosition(), d.targetPosition, maxPositionDiff))
            all = false;
    }
    (all ? OnPositionMatchedEvent : OnPositionNotMatchedEvent).Invoke();
}

PW_REGISTER_COMPONENT(MatchRotation)
PW_REGISTER_COMPONENT(MatchRotationWithAngle)
PW_REGISTER_COMPONENT(MatchRotationWithAngleQuaternion)
PW_REGISTER_COMPONENT(MatchRotationWithAngleSequence)
PW_REGISTER_COMPONENT(MatchPositionRiddle)

}  // namespace pw
