/*
 * Counts the beads at one end of each wire and reports when every group of wires has its total.
 * RecalculatePoints counts at once and, while beads move, starts a coroutine that counts again as
 * they settle. Count stores the result in points and raises OnPointsValueChanged only on a change.
 * CheckIfRiddeSolved reads those stored points without counting, so it must be called after the
 * wires have counted.
 */
#include "riddles/numbers/abacus.h"

#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "riddles/numbers/abacus_rules.h"

namespace pw {

void AbacusWire::Declare(TypeBuilder<AbacusWire>& t) {
    t.field("points", &AbacusWire::points)
        .field("recountTime", &AbacusWire::recountTime)
        .field("recountInterval", &AbacusWire::recountInterval)
        .field("maxDiffBetweenClose", &AbacusWire::maxDiffBetweenClose)
        .field("abacusBeads", &AbacusWire::abacusBeads)
        .field("zeroPointsSide", &AbacusWire::zeroPointsSide)
        .field("onePointsSide", &AbacusWire::onePointsSide)
        .event("OnPointsValueChanged", &AbacusWire::OnPointsValueChanged)
        .op("RecalculatePoints", &AbacusWire::RecalculatePoints)
        .check([](const AbacusWire& w, CheckReport& r) {
            if (w.abacusBeads.empty()) r.Error("abacusBeads is empty");
            for (size_t i = 0; i < w.abacusBeads.size(); ++i)
                if (!w.abacusBeads[i].get()) r.Error("bead " + std::to_string(i) + " is not set");
            if (!w.zeroPointsSide.get() || !w.onePointsSide.get())
                r.Error("both ends of the wire must be set");
            if (!(w.recountInterval > 0)) r.Error("recountInterval must be above 0");
            if (!(w.maxDiffBetweenClose > 0)) r.Error("maxDiffBetweenClose must be above 0");
        });
}

// Raises the event here too if the stored points differ from how the beads lie.
void AbacusWire::Start() {
    Count();
}

void AbacusWire::Count() {
    Transform* one = onePointsSide.get();
    Transform* zero = zeroPointsSide.get();
    // Without both ends there is nothing to measure against, so points keeps its last value.
    if (!one || !zero) return;
    std::vector<Vector3> beads;
    for (auto& b : abacusBeads)
        if (Transform* t = b.get()) beads.push_back(t->position());
    const int counted =
        riddles::AbacusPoints(beads, one->position(), zero->position(), maxDiffBetweenClose);
    if (counted == points) return;
    // Set before the event, so a handler that calls CheckIfRiddeSolved reads the new count.
    points = counted;
    OnPointsValueChanged.Invoke();
}

void AbacusWire::RecalculatePoints(bool isMoving) {
    Count();
    if (!isMoving) return;
    // Stops the earlier recount, so that only one runs and the latest move gets the full
    // recountTime.
    StopCoroutine(recountRoutine_);
    // Rounded up: 0.5 with an interval of 0.2 gives 3 counts, at 0, 0.2 and 0.4 seconds. The clamp
    // below keeps at least one count when recountTime is zero.
    const int times =
        recountInterval > 0 ? static_cast<int>(std::ceil(recountTime / recountInterval)) : 1;
    recountRoutine_ = StartCoroutine(Recount(std::clamp(times, 1, 1000)));
}

Routine AbacusWire::Recount(int times) {
    // Once at once, then after each pause, so the count follows the beads as they settle.
    for (int i = 0; i < times; ++i) {
        if (i > 0) co_await Wait::seconds(recountInterval);
        Count();
    }
}

void AbacusRiddle::Declare(TypeBuilder<AbacusRiddle>& t) {
    t.field("abacusWireGroups", &AbacusRiddle::abacusWireGroups)
        .event("OnRiddleSolved", &AbacusRiddle::OnRiddleSolved)
        .op("CheckIfRiddeSolved", &AbacusRiddle::CheckIfRiddeSolved)
        .check([](const AbacusRiddle& a, CheckReport& r) {
            if (a.abacusWireGroups.empty()) r.Error("no wire groups: the riddle could never end");
            for (size_t g = 0; g < a.abacusWireGroups.size(); ++g) {
                const auto& group = a.abacusWireGroups[g];
                if (group.abacusWires.empty())
                    r.Error("group " + std::to_string(g) + " has no wires");
                // A bead is worth at most one point, so a target above the group's bead total
                // could never be reached.
                size_t beads = 0;
                for (auto& w : group.abacusWires)
                    if (auto* wire = w.get()) beads += wire->abacusBeads.size();
                if (group.targetPointsNumber < 0 ||
                    static_cast<size_t>(group.targetPointsNumber) > beads)
                    r.Error("group " + std::to_string(g) + " needs " +
                            std::to_string(group.targetPointsNumber) + " points from " +
                            std::to_string(beads) + " beads");
            }
        });
}

void AbacusRiddle::CheckIfRiddeSolved() {
    std::vector<riddles::AbacusGroup> groups;
    for (auto& g : abacusWireGroups) {
        riddles::AbacusGroup group{g.targetPointsNumber, {}};
        // A wire that is not set adds 0 points.
        for (auto& w : g.abacusWires) group.wirePoints.push_back(w.get() ? w.get()->points : 0);
        groups.push_back(std::move(group));
    }
    const bool now = riddles::AbacusSolved(groups);
    // Raised on the change to solved, not on repeated checks while it stays so. A check that finds
    // the totals off clears solved_, and solving again raises the event again.
    if (now && !solved_) OnRiddleSolved.Invoke();
    solved_ = now;
}

PW_REGISTER_COMPONENT(AbacusWire)
PW_REGISTER_COMPONENT(AbacusRiddle)

}  // namespace pw
