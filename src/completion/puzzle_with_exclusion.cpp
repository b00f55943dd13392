/*
 * Turns a dropped object into a placement on a target and reports whether the riddle is solved.
 * SnapFromData resolves whatever the scene passes in to an element, and SnapToTargetIfPossible
 * picks the target, links the two and starts the move. Those links are the shared state:
 * CheckIfAllPlaced and State both read placedOnTarget, not positions. An element has to be
 * unplaced at pick up, because a target still linked to it counts as occupied and would refuse it.
 * Rules and State flatten the handles into list indices so that the declared check can run the
 * solver on the authored data.
 */
#include "completion/puzzle_with_exclusion.h"

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"
#include "riddles/kit/solver.h"

namespace pw {

namespace {
// Linear search by address. A null item gives -1 even when the list holds unset handles, so a
// missing reference is not mistaken for an empty slot.
template <class T>
int IndexOf(const std::vector<Handle<T>>& list, const T* item) {
    for (size_t i = 0; i < list.size(); ++i)
        if (item && list[i].get() == item) return static_cast<int>(i);
    return -1;
}
}  // namespace

void PuzzleWithExclusion::Declare(TypeBuilder<PuzzleWithExclusion>& t) {
    using P = PuzzleWithExclusion;
    t.field("puzzleElements", &P::puzzleElements)
        .field("puzzleTargets", &P::puzzleTargets)
        .field("maxSnapDistance", &P::maxSnapDistance)
        .field("axesToCalculateDistance", &P::axesToCalculateDistance)
        .field("moveDuration", &P::moveDuration)
        .field("tweenSnapping", &P::tweenSnapping)
        .field("allPlaced", &P::allPlaced)
        .event("OnAllPlacedEvent", &P::OnAllPlacedEvent)
        .event("OnNotPlacedEvent", &P::OnNotPlacedEvent)
        .event("OnDisplacedEvent", &P::OnDisplacedEvent)
        .event("OnSnapEndEvent", &P::OnSnapEndEvent)
        .op("SnapToTargetIfPossible", &P::SnapFromData)
        .op("CheckIfAllPlaced", &P::CheckIfAllPlaced)
        .check([](const P& p, CheckReport& r) {
            // With no elements every check would find "all placed" at once.
            if (p.puzzleElements.empty()) r.Error("puzzleElements is empty");
            if (p.puzzleTargets.empty()) r.Error("puzzleTargets is empty");
            for (size_t i = 0; i < p.puzzleElements.size(); ++i)
                if (!p.puzzleElements[i].get())
                    r.Error("puzzleElements[" + std::to_string(i) + "] is not set");
            for (size_t i = 0; i < p.puzzleTargets.size(); ++i)
                if (!p.puzzleTargets[i].get())
                    r.Error("puzzleTargets[" + std::to_string(i) + "] is not set");
            // Written as a negated comparison so that NaN is reported as well as a negative
            // number.
            if (!(p.maxSnapDistance >= 0)) r.Error("maxSnapDistance is negative");
            // The solver runs only on data that passed the tests above, so unset list entries do
            // not reach it as -1 indices or empty rule lists.
            if (!r.errors().empty()) return;
            riddles::ReportSolve(r, riddles::Solve(p.Rules(), p.State()));
        });
}

// The snap tween carries this object as its id and its completion callback captures `this`, so it
// must not outlive the component.
void PuzzleWithExclusion::OnDestroy() {
    Tweens::Kill(this);
}

ExclusionRules PuzzleWithExclusion::Rules() const {
    ExclusionRules rules;
    // One entry is pushed per target, even for an unset handle, so that position i in the rules
    // stays the index i in puzzleTargets.
    for (const auto& h : puzzleTargets) {
        std::vector<ExclusionRule> list;
        if (const PuzzleWithExclusionTarget* target = h.get()) {
            for (const auto& dep : target->targetDependencies) {
                ExclusionRule rule;
                // References to something outside the two lists become -1 here and in the element
                // lookups below.
                rule.dependentTarget = IndexOf(puzzleTargets, dep.dependentTarget.get());
                for (const auto& entry : dep.possibleElementsMatrix) {
                    ExclusionMatrixRow row;
                    row.elementToPlace = IndexOf(puzzleElements, entry.elementToPlace.get());
                    for (const auto& ok : entry.acceptableElements)
                        row.acceptableElements.push_back(IndexOf(puzzleElements, ok.get()));
                    rule.possibleElementsMatrix.push_back(row);
                }
                list.push_back(rule);
            }
        }
        rules.targetDependencies.push_back(list);
    }
    return rules;
}

// One entry per element, in list order: the index of the target it lies on, or -1. With three
// elements and just the second one on the first target, the result is {-1, 0, -1}.
ExclusionState PuzzleWithExclusion::State() const {
    ExclusionState state;
    for (const auto& h : puzzleElements) {
        const PuzzleWithExclusionElement* e = h.get();
        state.placedOnTarget.push_back(e ? IndexOf(puzzleTargets, e->placedOnTarget.get()) : -1);
    }
    return state;
}

// Accepts the element itself, its GameObject, or another component on the same GameObject. The
// direct cast comes first, so the component lookup is needed just for the other two forms.
void PuzzleWithExclusion::SnapFromData(Object* o) {
    PuzzleWithExclusionElement* element = dynamic_cast<PuzzleWithExclusionElement*>(o);
    if (!element) {
        GameObject* g = dynamic_cast<GameObject*>(o);
        if (!g)
            if (auto* c = dynamic_cast<Component*>(o)) g = c->gameObject();
        element = g ? g->GetComponent<PuzzleWithExclusionElement>() : nullptr;
    }
    if (!element) {
        Log::Warning(
            "PuzzleWithExclusion: SnapToTargetIfPossible got no PuzzleWithExclusionElement");
        return;
    }
    SnapToTargetIfPossible(element);
}

void PuzzleWithExclusion::SnapToTargetIfPossible(PuzzleWithExclusionElement* element) {
    if (!element) return;
    // Both lists skip unset targets together, so the index that comes back refers to these lists
    // and not to puzzleTargets. With targets {A, unset, B}, B is at index 1 here but at 2 in
    // puzzleTargets.
    std::vector<Vector3> positions;
    std::vector<PuzzleWithExclusionTarget*> targets;
    for (const auto& h : puzzleTargets)
        if (PuzzleWithExclusionTarget* target = h.get()) {
            targets.push_back(target);
            positions.push_back(target->targetElementPosition);
        }
    const auto nearest = FindNearestTarget(positions, element->transform()->localPosition(),
                                           axesToCalculateDistance);
    // A distance equal to maxSnapDistance still snaps. Just the nearest target is considered: if
    // it refuses the element below, the next nearest is not tried.
    if (!nearest || nearest->distance > maxSnapDistance) return;
    PuzzleWithExclusionTarget* target = targets[static_cast<size_t>(nearest->target)];
    // Asked before any link changes, so a refused element keeps the links it had.
    if (!target->CanBePlaced(element)) return;
    // Must come before the new links are written. It follows placedOnTarget to free the old
    // target; run later, it would undo the placement just made.
    element->UnplaceFromTarget();
    target->placedElement = element;
    element->placedOnTarget = target;
    // The links are already set, so a check made during the move counts the element as placed.
    // OnSnapEndEvent marks the end of the movement, not the moment of placement.
    Tweens::LocalMove(element->transform(), target->targetElementPosition, moveDuration)
        .SetSnapping(tweenSnapping)
        .SetId(this)
        .OnComplete([this] { OnSnapEndEvent.Invoke(); });
}

// Raises exactly one of three events per call, chosen from the new result and the previous one.
// Going from solved to unsolved gives OnDisplacedEvent once; a further unsolved check gives
// OnNotPlacedEvent, because allPlaced is false by then. Repeated checks of a solved riddle raise
// OnAllPlacedEvent each time.
void PuzzleWithExclusion::CheckIfAllPlaced() {
    const bool before = allPlaced;
    allPlaced = !puzzleElements.empty();
    for (const auto& h : puzzleElements) {
        const PuzzleWithExclusionElement* e = h.get();
        // An unset element handle counts as not placed, so it keeps the riddle unsolved.
        if (!e || !e->placedOnTarget.get()) allPlaced = false;
    }
    if (allPlaced)
        OnAllPlacedEvent.Invoke();
    else if (before)
        OnDisplacedEvent.Invoke();
    else
        OnNotPlacedEvent.Invoke();
}

PW_REGISTER_COMPONENT(PuzzleWithExclusion)

}  // namespace pw
