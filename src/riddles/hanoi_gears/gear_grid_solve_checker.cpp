/*
 * Judges the gear grid after each move and, in the data check, shows that the starting grid can be
 * solved. Both paths build the same GearGridRules from the two minimums and apply them to the
 * controller's State, so play and check cannot disagree on what solved means. At runtime a met
 * rule ends in the controller's OnGridSolved.
 */
#include "riddles/hanoi_gears/gear_grid_solve_checker.h"

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "riddles/kit/solver.h"

namespace pw {

void GearGridSolveCheckerBasedOnNeighbours::Declare(
    TypeBuilder<GearGridSolveCheckerBasedOnNeighbours>& t) {
    using C = GearGridSolveCheckerBasedOnNeighbours;
    t.field("minNeighboursRequiredForGoldGear", &C::minNeighboursRequiredForGoldGear)
        .field("minNeighboursRequiredForNormalGear", &C::minNeighboursRequiredForNormalGear)
        .op("CheckIfGridSolved", &C::CheckIfGridSolved)
        .check([](const C& c, CheckReport& r) {
            const GearGridController* grid = c.GetComponent<GearGridController>();
            if (!grid) {
                r.Error("needs a GearGridController on the same object");
                return;
            }
            if (!grid->DataErrors().empty()) return;  // the controller reports them
            const riddles::GearGridRules rules = c.Rules();
            const riddles::GearGridState start = grid->State();
            // With both minimums at their default 0, a grid holding at least one gear already
            // counts as solved and is reported here, before the solver runs.
            if (rules.IsSolved(start)) {
                r.Error("the grid is solved before any push");
                return;
            }
            auto result = riddles::Solve(rules, start);
            if (!result.solved())
                r.Error("the grid cannot be solved: " + result.message);
            else
                r.Proven("solved in " + std::to_string(result.moves.size()) + " pushes");
        });
}

void GearGridSolveCheckerBasedOnNeighbours::Awake() {
    gearGridController = GetComponent<GearGridController>();
    if (GearGridController* c = gearGridController.get())
        moved_ = c->OnGearMove.Subscribe([this] { CheckIfGridSolved(); });
    else
        Log::Error("GearGridSolveCheckerBasedOnNeighbours on '" + gameObject()->name +
                   "' needs a GearGridController on the same object");
}

void GearGridSolveCheckerBasedOnNeighbours::CheckIfGridSolved() {
    GearGridController* c = gearGridController.get();
    if (!c) return;
    // Nothing here remembers an earlier success: each call that finds the rule met calls
    // OnGridSolved again.
    if (Rules().IsSolved(c->State())) c->OnGridSolved();
}

PW_REGISTER_COMPONENT(GearGridSolveCheckerBasedOnNeighbours)

}  // namespace pw
