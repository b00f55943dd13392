/*
 * Lets rings be dragged between wires one at a time and reports when they all stand on the target
 * wire. A finger going down on a ring joins its drag; the drag's start reaches OnElementLifted,
 * which records the ring in moving_ and locks the others. MoveElement offers the snap component
 * the wires that accept the ring, and the snap's end reaches OnElementLanded, which clears moving_
 * and frees the top rings. State and Rules turn the scene into plain values, which the data check
 * gives to the solver once DataErrors finds nothing.
 */
#include "riddles/hanoi_gears/hanoi_tower.h"

#include <algorithm>
#include <set>

#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"
#include "riddles/kit/solver.h"

namespace pw {

// --- ring ---

void HanoiElement::Declare(TypeBuilder<HanoiElement>& t) {
    t.field("elementSize", &HanoiElement::elementSize)
        .field("minDragHighestValue", &HanoiElement::minDragHighestValue)
        .field("minDragStepValue", &HanoiElement::minDragStepValue)
        .field("dropTime", &HanoiElement::dropTime)
        .field("hanoiTower", &HanoiElement::hanoiTower)
        .op("CheckIfRaised", &HanoiElement::CheckIfRaised)
        .op("SetMinVerticalDragValue", &HanoiElement::SetMinVerticalDragValue)
        .op("DropToFloor", &HanoiElement::DropToFloor);
}

void HanoiElement::Awake() {
    dragTranslateBase = GetComponent<DragTranslateBase>();
}

void HanoiElement::Start() {
    DragTranslateBase* drag = dragTranslateBase.get();
    SnapToClosestPointOnDragEnd* snap = GetComponent<SnapToClosestPointOnDragEnd>();
    if (!drag || !snap) {
        Log::Error("Hanoi ring '" + gameObject()->name +
                   "' needs a DragTranslateBase and a SnapToClosestPointOnDragEnd");
        return;
    }
    // A ring follows only the finger that went down on it: with every finger counting, a
    // second finger on another ring would drag that ring along with the first finger.
    drag->Use.filter = FingerFilterMode::ManuallyAddedFingers;
    // The subscription hears every finger, so the ring picks out the one that selected it.
    touched_ = Input::Get().fingerDown.Subscribe([this](Finger* f) {
        const Selectable* s = GetComponent<Selectable>();
        DragTranslateBase* d = dragTranslateBase.get();
        if (s && d && s->IsSelectedBy(f)) d->AddFinger(f);
    });
    lifted_ = drag->OnDragStartEvent.Listen([this] {
        // A drop tween started by DropToFloor carries this ring as its id; left running, it would
        // pull against the drag.
        Tweens::Kill(this);
        if (HanoiTower* tower = hanoiTower.get()) tower->OnElementLifted(this);
    });
    landed_ = snap->OnSnapEndEvent.Listen([this] {
        if (HanoiTower* tower = hanoiTower.get()) tower->OnElementLanded(this);
    });
}

Transform* HanoiElement::Wire() const {
    return transform()->parent();
}

void HanoiElement::CheckIfRaised() {
    DragTranslateBase* drag = dragTranslateBase.get();
    HanoiTower* tower = hanoiTower.get();
    if (!drag || !tower) return;
    // Compared approximately because the height is a float reached by dragging. The tower is given
    // the size, not the ring, and finds the ring again through FirstOfSize.
    if (Mathf::Approximately(transform()->localPosition().z, drag->moveRange.maxValues.z))
        tower->OnHanoiElementRaised(elementSize);
}

void HanoiElement::SetMinVerticalDragValue() {
    DragTranslateBase* drag = dragTranslateBase.get();
    Transform* wire = Wire();
    if (!drag || !wire) return;
    // Only the rings below count: not the wire's rod or markers, and not smaller rings
    // above (every ring's floor is set at the start, not only the top ring's).
    int below = 0;
    // Looks at the wire's direct children only. The comparison leaves out the ring itself, which
    // is among them.
    for (int i = 0; i < wire->childCount(); ++i)
        if (auto* e = wire->GetChild(i)->gameObject()->GetComponent<HanoiElement>())
            if (e->elementSize > elementSize) ++below;
    // With a lowest height of 1 and a step of 0.5, rings 1, 2 and 3 on one wire get floors of 2,
    // 1.5 and 1. The value holds until the next call, so it must be set again once the ring has
    // changed wires.
    drag->moveRange.minValues.z =
        minDragHighestValue + minDragStepValue * static_cast<float>(below);
}

void HanoiElement::DropToFloor() {
    DragTranslateBase* drag = dragTranslateBase.get();
    if (!drag) return;
    // Ends an earlier drop first, so that two tweens never drive the same height.
    Tweens::Kill(this);
    Tweens::LocalMoveZ(transform(), drag->moveRange.minValues.z, dropTime).SetId(this);
}

// --- wire ---

std::vector<HanoiElement*> HanoiTowerWire::Elements() const {
    const Transform* wire = hanoiWire.get();
    if (!wire) return {};
    return wire->gameObject()->GetComponentsInChildren<HanoiElement>(true);
}

void HanoiTowerWire::UpdateCanDragForElements() const {
    const std::vector<HanoiElement*> rings = Elements();
    // An empty wire has no smallest ring, and the iterator dereferenced below would point past the
    // end.
    if (rings.empty()) return;
    const HanoiElement* top = *std::min_element(rings.begin(), rings.end(),
                                                [](const HanoiElement* a, const HanoiElement* b) {
                                                    return a->elementSize < b->elementSize;
                                                });
    // Writes the flag on every ring of the wire, not just the top one, so a ring that has been
    // covered loses its drag.
    for (HanoiElement* r : rings)
        if (DragTranslateBase* d = r->dragTranslateBase.get()) d->SetCanDrag(r == top);
}

// --- tower ---

void HanoiTower::Declare(TypeBuilder<HanoiTower>& t) {
    t.field("targetWire", &HanoiTower::targetWire)
        .field("hanoiElementsCount", &HanoiTower::hanoiElementsCount)
        .field("hanoiElements", &HanoiTower::hanoiElements)
        .field("hanoiWires", &HanoiTower::hanoiWires)
        .event("OnAllElementsOnTargetWireEvent", &HanoiTower::OnAllElementsOnTargetWireEvent)
        .op("MoveElement", &HanoiTower::MoveElement)
        .op("OnHanoiElementReleased", &HanoiTower::OnHanoiElementReleased)
        .op("UpdateCanDrag", &HanoiTower::UpdateCanDrag)
        .op("CheckIfTowerOnTargetWire", &HanoiTower::CheckIfTowerOnTargetWire)
        .check([](const HanoiTower& tower, CheckReport& r) {
            // Solving makes sense only on consistent data, so any data error ends the check before
            // the rules are built.
            const std::vector<std::string> errors = tower.DataErrors();
            for (const std::string& e : errors) r.Error(e);
            if (!errors.empty()) return;
            const riddles::HanoiRules rules = tower.Rules();
            const riddles::HanoiState start = tower.State();
            if (rules.IsSolved(start)) {
                r.Error("every ring already stands on the target wire");
                return;
            }
            auto result = riddles::Solve(rules, start);
            if (!result.solved())
                r.Error("the tower cannot be finished: " + result.message);
            else
                r.Proven("finished in " + std::to_string(result.moves.size()) + " moves");
        });
}

void HanoiTower::Start() {
    // Errors are logged but do not stop the setup; the loops below skip empty entries.
    for (const std::string& e : DataErrors())
        Log::Error("Hanoi tower '" + gameObject()->name + "': " + e);
    for (auto& h : hanoiElements)
        if (HanoiElement* e = h.get()) {
            // Fills in a missing link only; a ring already linked in the data keeps its tower.
            if (e->hanoiTower.empty()) e->hanoiTower = this;
            e->SetMinVerticalDragValue();
        }
    UpdateCanDrag();
}

// Returns the first match, so a size names one ring only while sizes are unique, which DataErrors
// checks.
HanoiElement* HanoiTower::FirstOfSize(int size) const {
    for (auto& h : hanoiElements)
        if (HanoiElement* e = h.get(); e && e->elementSize == size) return e;
    return nullptr;
}

// Frees the x axis alone, so a raised ring slides across and cannot sink. OnHanoiElementReleased
// switches it back to z alone.
void HanoiTower::OnHanoiElementRaised(int elementSize) {
    if (HanoiElement* e = FirstOfSize(elementSize))
        if (DragTranslateBase* d = e->dragTranslateBase.get()) d->axisToTranslate = {1, 0, 0};
}

void HanoiTower::OnHanoiElementReleased(int elementSize) {
    if (HanoiElement* e = FirstOfSize(elementSize))
        if (DragTranslateBase* d = e->dragTranslateBase.get()) d->axisToTranslate = {0, 0, 1};
}

void HanoiTower::UpdateCanDrag() {
    // The wires' rule comes first and is the final word when no ring is moving. Otherwise the loop
    // below overrides it for every listed ring, so the two passes cannot be swapped.
    for (const HanoiTowerWire& w : hanoiWires) w.UpdateCanDragForElements();
    HanoiElement* moving = moving_.get();
    if (!moving) return;
    for (auto& h : hanoiElements) {
        HanoiElement* e = h.get();
        DragTranslateBase* d = e ? e->dragTranslateBase.get() : nullptr;
        if (!d) continue;
        // The ring in flight keeps its drag while the finger holds it, nothing else moves.
        d->SetCanDrag(e == moving && d->Dragging());
    }
}

void HanoiTower::OnElementLifted(HanoiElement* element) {
    // The first ring lifted holds the move until it lands. The same ring may be lifted again
    // meanwhile, but another ring's lift is ignored.
    if (HanoiElement* m = moving_.get(); m && m != element) return;
    moving_ = element;
    UpdateCanDrag();
}

void HanoiTower::OnElementLanded(HanoiElement* element) {
    // The landing of any other ring must not end the move in progress.
    if (moving_.get() != element) return;
    // Cleared before the update, since UpdateCanDrag would otherwise still see a moving ring and
    // keep the rest locked.
    moving_.reset();
    UpdateCanDrag();
}

void HanoiTower::MoveElement(HanoiElement* element) {
    if (!element) return;
    auto* snap = element->GetComponent<SnapToClosestPointOnDragEnd>();
    Transform* ring = element->transform();
    Transform* own = element->Wire();
    if (!snap || !own) {
        Log::Error("Hanoi ring '" + element->gameObject()->name + "' cannot snap to a wire");
        // Without a snap there will be no snap end to report, so the move is closed here;
        // otherwise moving_ would stay set and the other rings locked.
        OnElementLanded(element);
        return;
    }
    std::vector<SnapToClosestPointParentPointData> points;
    for (const HanoiTowerWire& w : hanoiWires) {
        Transform* wire = w.hanoiWire.get();
        if (!wire) continue;
        std::vector<int> sizes;
        for (const HanoiElement* e : w.Elements()) sizes.push_back(e->elementSize);
        // The ring's own wire skips the test because the ring is still counted on it: ring 2 on a
        // wire of 2 and 3 would be refused, as the smallest size, 2, is not larger than 2. Keeping
        // this wire in the list gives the ring a place to return to.
        if (wire != own && !riddles::HanoiWireAccepts(sizes, element->elementSize)) continue;
        // A copy, so the conversion below leaves the wire's configured point unchanged for later
        // moves.
        SnapToClosestPointParentPointData p = w.wireSnapToClosestPoint;
        p.rootObject = ring;
        // The point is the wire's own; the ring moves under its current wire until it lands.
        p.pointPosition = own->InverseTransformPoint(wire->TransformPoint(p.pointPosition));
        p.parent = wire;
        points.push_back(p);
    }
    // The list is rebuilt for each move, because which wires accept the ring depends on where the
    // others stand now. It has to be in place before the snap starts.
    snap->snapToClosestPointData = std::move(points);
    snap->SnapToClosestPoint();
    // The ring cannot be grabbed again while it snaps. UpdateCanDrag, run on landing, decides
    // afresh whether it may be dragged.
    if (DragTranslateBase* d = element->dragTranslateBase.get()) d->SetCanDrag(false);
}

void HanoiTower::CheckIfTowerOnTargetWire() {
    const Transform* target = targetWire.get();
    if (!target) return;
    const int count =
        static_cast<int>(target->gameObject()->GetComponentsInChildren<HanoiElement>(true).size());
    // Counts rings under the target without looking at their order. A count of 0 never raises the
    // event, so an unset tower does not report success.
    if (hanoiElementsCount > 0 && count == hanoiElementsCount)
        OnAllElementsOnTargetWireEvent.Invoke();
}

riddles::HanoiRules HanoiTower::Rules() const {
    riddles::HanoiRules rules;
    rules.ringCount = hanoiElementsCount;
    // Stays -1 when the target is not among the wires, which makes IsSolved answer false and lets
    // DataErrors detect the mismatch.
    rules.targetWire = -1;
    for (int i = 0; i < static_cast<int>(hanoiWires.size()); ++i)
        if (hanoiWires[i].hanoiWire.get() == targetWire.get()) rules.targetWire = i;
    return rules;
}

riddles::HanoiState HanoiTower::State() const {
    riddles::HanoiState s;
    // Each wire adds an entry, even one without rings or without an object, so indices here match
    // those in hanoiWires and the targetWire index from Rules.
    for (const HanoiTowerWire& w : hanoiWires) {
        std::vector<int> sizes;
        for (const HanoiElement* e : w.Elements()) sizes.push_back(e->elementSize);
        s.wires.push_back(std::move(sizes));
    }
    return s;
}

std::vector<std::string> HanoiTower::DataErrors() const {
    std::vector<std::string> errors;
    if (hanoiWires.empty()) errors.push_back("the tower has no wires");
    for (size_t i = 0; i < hanoiWires.size(); ++i)
        if (hanoiWires[i].hanoiWire.empty())
            errors.push_back("wire " + std::to_string(i) + " names no object");
    // The empty test is needed beside the index test: an unset target would compare equal to a
    // wire entry that is also unset and so get a valid index.
    if (targetWire.empty() || Rules().targetWire < 0)
        errors.push_back("the target wire is not one of the tower's wires");
    std::set<int> sizes;
    std::set<const HanoiElement*> listed;
    for (auto& h : hanoiElements) {
        const HanoiElement* e = h.get();
        if (!e) {
            errors.push_back("a ring entry names no ring");
            continue;
        }
        listed.insert(e);
        // A ring entered twice is caught here as well, since its size is already in the set.
        if (!sizes.insert(e->elementSize).second)
            errors.push_back("two rings have size " + std::to_string(e->elementSize));
        if (!e->GetComponent<DragTranslateBase>() ||
            !e->GetComponent<SnapToClosestPointOnDragEnd>())
            errors.push_back("ring '" + e->gameObject()->name +
                             "' needs a DragTranslateBase and a SnapToClosestPointOnDragEnd");
    }
    int onWires = 0;
    std::set<const HanoiElement*> placed;
    for (const HanoiTowerWire& w : hanoiWires) {
        std::vector<HanoiElement*> rings = w.Elements();
        for (const HanoiElement* e : rings) {
            // Counts sightings, not distinct rings: one found under two wires adds 2, while placed
            // holds it once.
            ++onWires;
            if (!placed.insert(e).second)
                errors.push_back("ring '" + e->gameObject()->name + "' lies on two wires");
            if (!listed.count(e))
                errors.push_back("ring '" + e->gameObject()->name + "' is not in hanoiElements");
        }
        // Lower rings must be larger, or the stack shown is not the stack the rules see.
        std::sort(rings.begin(), rings.end(), [](const HanoiElement* a, const HanoiElement* b) {
            return a->transform()->localPosition().z < b->transform()->localPosition().z;
        });
        // After sorting from the bottom up, comparing neighbours is enough. Sizes 3, 1, 2 from the
        // bottom report ring 2 lying on ring 1; equal sizes pass here and are caught by the
        // duplicate test above.
        for (size_t i = 1; i < rings.size(); ++i)
            if (rings[i]->elementSize > rings[i - 1]->elementSize)
                errors.push_back("ring '" + rings[i]->gameObject()->name +
                                 "' lies on the smaller ring '" + rings[i - 1]->gameObject()->name +
                                 "'");
    }
    for (const HanoiElement* e : listed)
        if (!placed.count(e))
            errors.push_back("ring '" + e->gameObject()->name + "' stands on no wire");
    // The configured count must agree with both the distinct rings listed and those found on
    // wires, because both solved tests compare against it. Set to 4 with three rings, the tower
    // could never count as finished.
    if (hanoiElementsCount != static_cast<int>(listed.size()) || hanoiElementsCount != onWires)
        errors.push_back("hanoiElementsCount is " + std::to_string(hanoiElementsCount) +
                         " but the tower has " + std::to_string(onWires) + " rings on its wires");
    return errors;
}

PW_REGISTER_COMPONENT(HanoiElement)
PW_REGISTER_COMPONENT(HanoiTower)

}  // namespace pw
