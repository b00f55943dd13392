/*
 * Inspects scene data for places and slots that could not be filled, and writes what it finds to a
 * report without changing the scene. The checks of a single place or slot search the scene for a
 * way in: an event call with the right operation, target and argument, or a component that says
 * its own code does the placing. The checks of a set look at its list for emptiness and
 * duplicates, and for places also at shared targets and the starting count. A place or slot
 * outside a scene skips the search, as there is nothing to look through.
 */
#include "completion/place_checks.h"

#include <set>

#include "completion/slot.h"
#include "completion/target_place.h"
#include "input/drag_translate_snap.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_checks.h"

namespace pw {
namespace {

// Gives the object's path, not just its name, so that objects with the same name can be told apart
// in a report.
std::string Quoted(const GameObject* o) {
    return "'" + ObjectPath(o) + "'";
}

// True when some scene event of the scene calls `op` on `target`; `arg` (when given) must
// accept the call's argument.
template <class ArgTest>
bool IsCalled(const Scene& scene, const Object* target, const char* op, ArgTest argOk) {
    bool found = false;
    ForEachEventCall(scene, [&](const Component&, const EventCall& call) {
        // The walk goes on after a match, so found turns the remaining calls into quick returns.
        // Operations are matched by the name they were declared under, which means renaming one in
        // a Declare must be followed here.
        if (found || !call.operation || call.operation->name != op) return;
        if (call.target.get() != target) return;
        if (argOk(call)) found = true;
    });
    return found;
}

// True when a component of the scene places pieces by code and `can` accepts it.
template <class Can>
bool PlacedByCode(const Scene& scene, Can can) {
    bool found = false;
    ForEachComponent(scene, [&](const Component& c) {
        // Once one component has accepted, the others are no longer asked.
        if (auto* p = dynamic_cast<const PlacesPieces*>(&c); p && !found) found = can(*p);
    });
    return found;
}

// Gives null both when the argument holds another type and when its handle is empty, so callers
// can compare the result directly.
const Object* ArgObject(const EventCall& call) {
    auto* h = std::get_if<Handle<Object>>(&call.arg);
    return h ? h->get() : nullptr;
}

}  // namespace

void CheckTargetPlace(const TargetPlace& place, CheckReport& report) {
    const Transform* target = place.targetTransform.get();
    if (!target) {
        report.Error("has no targetTransform: no object can be placed correctly");
        return;
    }
    const Scene* scene = place.gameObject()->scene();
    if (!scene) return;
    // A snap onto this place on the target object, played by some event (a drag's end).
    bool listed = false, reached = false;
    ForEachComponent(*scene, [&](const Component& c) {
        auto* snap = dynamic_cast<const DragTranslateSnapAlignToTargetPlace*>(&c);
        // The snap must sit on the target object itself; one on another object that lists this
        // place does not count.
        if (!snap || snap->transform() != target) return;
        for (auto& e : snap->dragTranslateSnapAlignToTargetPlaceData) {
            if (e.targetPlace.get() != &place) continue;
            // Kept apart from reached so that the error at the end can tell a snap nobody calls
            // from no snap at all.
            listed = true;
            if (IsCalled(*scene, snap, "SnapIfInRange", [](const EventCall&) { return true; }))
                reached = true;
        }
    });
    if (reached) return;
    // Or scene data that puts the target on the place directly.
    if (IsCalled(*scene, &place, "PlaceOnTarget", [&](const EventCall& call) {
            const GameObject* o = GameObjectOf(ArgObject(call));
            return o && o->transform() == target;
        }))
        return;
    // Asked last, after both kinds of scene data have given no way in.
    if (PlacedByCode(*scene, [&](const PlacesPieces& p) { return p.CanPlace(place, *target); }))
        return;
    if (listed)
        report.Error("the snap of " + Quoted(target->gameObject()) +
                     " onto this place is never called (no event calls SnapIfInRange)");
    else
        report.Error("no piece can reach it: " + Quoted(target->gameObject()) +
                     " has no DragTranslateSnapAlignToTargetPlace listing this place, and no "
                     "event calls PlaceOnTarget with it");
}

void CheckTargetPlaces(const TargetPlaces& set, CheckReport& report) {
    const int places = static_cast<int>(set.targetPlaces.size());
    // Returns here because the later checks have nothing to compare.
    if (places == 0) {
        report.Error("has no target places: onAllCorrectPlaced could never be raised");
        return;
    }
    std::set<const TargetPlace*> seen;
    for (auto& h : set.targetPlaces) {
        const TargetPlace* p = h.get();
        // insert gives false in second when the pointer is already in the set, so a place listed
        // three times is reported twice. Unset handles are passed over.
        if (p && !seen.insert(p).second)
            report.Error("lists " + Quoted(p->gameObject()) +
                         " twice: its one object would count twice");
    }
    for (size_t i = 0; i < set.targetPlaces.size(); ++i) {
        const TargetPlace* a = set.targetPlaces[i].get();
        // Starting at i + 1 visits each pair once: for three places 0-1, 0-2 and 1-2.
        for (size_t j = i + 1; a && j < set.targetPlaces.size(); ++j) {
            const TargetPlace* b = set.targetPlaces[j].get();
            // The same place listed twice was reported above and is not also a clash over its
            // object; places without a target are left out, or two empty ones would match.
            if (!b || a == b || !a->targetTransform.get()) continue;
            if (a->targetTransform.get() == b->targetTransform.get())
                report.Error("places " + Quoted(a->gameObject()) + " and " +
                             Quoted(b->gameObject()) + " both need " +
                             Quoted(a->targetTransform->gameObject()) +
                             ", which can lie on only one of them");
        }
    }
    // With 3 places a start of 0 passes, 1 or 2 gives the warning, and -1 or 3 gives the error.
    if (set.correctPlaced < 0 || set.correctPlaced >= places)
        report.Error("correctPlaced starts at " + std::to_string(set.correctPlaced) + ": with " +
                     std::to_string(places) + " places the count can never come to " +
                     std::to_string(places));
    else if (set.correctPlaced > 0)
        report.Warning("correctPlaced starts at " + std::to_string(set.correctPlaced) +
                       ": the set counts as solved with places still empty");
}

void CheckSlot(const Slot& slot, CheckReport& report) {
    if (!slot.gameObject()->GetComponent<BoxCollider>())
        report.Error("has no BoxCollider on its object: it could not take items nor close");
    const SlotTarget* item = slot.targetItem.get();
    // A slot without a target item is accepted, and the searches below do not apply to it.
    if (!item) return;
    const Scene* scene = slot.gameObject()->scene();
    if (!scene) return;
    // The call is made on the item with the slot as its argument, the reverse of PlaceOnTarget,
    // which is called on the place with the piece.
    if (!IsCalled(*scene, item, "SlotAddItem",
                  [&](const EventCall& call) { return ArgObject(call) == &slot; }) &&
        !PlacedByCode(*scene, [&](const PlacesPieces& p) { return p.CanAdd(slot, *item); }))
        report.Error("its target item " + Quoted(item->gameObject()) +
                     " can never be put in: no event calls SlotAddItem on it with this slot");
    const SlotMenager* group = item->slotMenager.get();
    // An item without a group ends the check here with no report.
    if (!group) return;
    bool listed = false;
    // One match is enough; a slot listed twice is left to the group's own check.
    for (auto& h : group->slots) listed = listed || h.get() == &slot;
    if (!listed)
        report.Error("its target item " + Quoted(item->gameObject()) + " belongs to " +
                     Quoted(group->gameObject()) +
                     ", whose slots do not include this one: taking it out would not reopen it");
}

void CheckSlotMenager(const SlotMenager& group, CheckReport& report) {
    if (group.slots.empty()) {
        report.Error("has no slots: no item could ever be taken out");
        return;
    }
    // Unset handles are not counted as duplicates of each other, since only non-null slots are
    // inserted.
    std::set<const Slot*> seen;
    for (auto& h : group.slots)
        if (const Slot* s = h.get(); s && !seen.insert(s).second)
            report.Error("lists " + Quoted(s->gameObject()) + " twice");
}

}  // namespace pw
