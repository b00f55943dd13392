/*
 * Decides where a lifted object lands and counts the finished places. addingObjects is the shared
 * slot: a place fills it in MoveUp and clears it once the drop has landed, and while it is filled
 * no place of this manager lifts another object. AddAddingObjectToPlace may rewrite the object's
 * `place` and then hands over to the object, which calls AddObject on that place.
 * CheckIfObjectSamePlaced reads the SamePlaced flags that the places maintain. Rules and State
 * copy the same data for the solver used in the declared check.
 */
#include "completion/same_object_overlap_manager.h"

#include <cmath>

#include "completion/same_object.h"
#include "completion/same_object_overlap_place.h"
#include "input/drag_translate_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"
#include "riddles/kit/solver.h"

namespace pw {

void SameObjectOverlapManager::Declare(TypeBuilder<SameObjectOverlapManager>& t) {
    using M = SameObjectOverlapManager;
    t.field("objectPlaces", &M::objectPlaces)
        .field("sameObjectsPlacedCountWin", &M::sameObjectsPlacedCountWin)
        .field("placesRange", &M::placesRange)
        .event("OnSameObjectPlacedWin", &M::OnSameObjectPlacedWin)
        .op("AddAddingObjectToPlace", &M::AddAddingObjectToPlace)
        .op("CheckIfObjectSamePlaced", &M::CheckIfObjectSamePlaced)
        .op("ChangeCanDragOnAddingObject", &M::ChangeCanDragOnAddingObject)
        .check([](const M& m, CheckReport& r) {
            if (m.objectPlaces.empty()) {
                r.Error("no objectPlaces");
                return;
            }
            for (size_t i = 0; i < m.objectPlaces.size(); ++i) {
                const SameObjectOverlapPlace* p = m.objectPlaces[i].get();
                if (!p) {
                    r.Error("objectPlaces[" + std::to_string(i) + "] is not set");
                    return;
                }
                // A place puts its lifted object into the manager it names itself, so a place
                // listed here but naming another manager would lift objects this one does not see.
                if (p->objectOverlayMaganer.get() != &m)
                    r.Error("place '" + p->gameObject()->name + "' names another manager");
            }
            // At zero or below, the win test would pass with no finished place; above the number
            // of places it could not pass. With four places, 1 to 4 are accepted.
            if (m.sameObjectsPlacedCountWin <= 0 ||
                m.sameObjectsPlacedCountWin > static_cast<int>(m.objectPlaces.size())) {
                r.Error("sameObjectsPlacedCountWin " + std::to_string(m.sameObjectsPlacedCountWin) +
                        " is not between 1 and the number of places");
                return;
            }
            // The negated form also reports NaN.
            if (!(m.placesRange > 0)) r.Error("placesRange must be above 0");
            riddles::ReportSolve(r, riddles::Solve(m.Rules(), m.State()));
        });
}

void SameObjectOverlapManager::Start() {
    placesXPosition.assign(objectPlaces.size(), 0.0f);
}

StackSortingRules SameObjectOverlapManager::Rules() const {
    StackSortingRules rules;
    rules.placesToWin = sameObjectsPlacedCountWin;
    // An unset place still adds a default entry, and State adds an empty stack for it, so both
    // results keep the order and length of objectPlaces.
    for (const auto& h : objectPlaces)
        rules.places.push_back(h.get() ? h.get()->Rules() : StackPlaceRules{});
    return rules;
}

StackSortingState SameObjectOverlapManager::State() const {
    StackSortingState state;
    for (const auto& h : objectPlaces) {
        const SameObjectOverlapPlace* p = h.get();
        state.stacks.push_back(p ? p->Colors() : std::vector<SameObjectsColors>{});
        state.placed.push_back(p && p->SamePlaced);
    }
    return state;
}

void SameObjectOverlapManager::AddAddingObjectToPlace() {
    SameObject* object = addingObjects.get();
    if (!object) return;
    // A drag that ends while the object is already dropping would choose its place anew and
    // leave it in one stack while it names another.
    if (!object->added) return;
    Tweens::Kill(object, true);

    // Read afresh at each drop, so the comparison uses where the places are now. An unset place
    // keeps its slot, which keeps the indices of both lists aligned.
    placesXPosition.resize(objectPlaces.size());
    for (size_t i = 0; i < objectPlaces.size(); ++i)
        if (const SameObjectOverlapPlace* p = objectPlaces[i].get())
            placesXPosition[i] = p->transform()->position().x;
    const float x = object->transform()->position().x;
    // Only the x axis counts, and the first place in list order that is within range and has room
    // wins, not the nearest. With placesRange 1, places at x 0 and 1.5 and the object at 0.9, the
    // distances are 0.9 and 0.6, yet the first place takes it. A full place is passed over, so a
    // later one in range can still be chosen.
    for (size_t i = 0; i < objectPlaces.size(); ++i) {
        SameObjectOverlapPlace* p = objectPlaces[i].get();
        if (!p) continue;
        if (std::fabs(placesXPosition[i] - x) <= placesRange &&
            static_cast<int>(p->objects.size()) < p->maxObjects) {
            object->place = p;
            break;
        }
    }
    // If no place matched, `place` is unchanged and the object drops back onto the stack it was
    // lifted from.
    object->AddObjectToPlace();
}

// Counts from scratch on each call and keeps no memory of an earlier win, so the event is raised
// again by each call that finds enough finished places.
void SameObjectOverlapManager::CheckIfObjectSamePlaced() {
    tempCount = 0;
    for (const auto& h : objectPlaces)
        if (const SameObjectOverlapPlace* p = h.get(); p && p->SamePlaced) ++tempCount;
    if (tempCount >= sameObjectsPlacedCountWin) OnSameObjectPlacedWin.Invoke();
}

// Does nothing while no object is lifted or the lifted one has no drag component.
void SameObjectOverlapManager::ChangeCanDragOnAddingObject(bool value) {
    SameObject* object = addingObjects.get();
    if (DragTranslateDriver* drag = object ? object->translate.get() : nullptr)
        drag->SetCanDrag(value);
}

PW_REGISTER_COMPONENT(SameObjectOverlapManager)

}  // namespace pw
