#pragma once
// GearGridSolveCheckerBasedOnNeighbours: after every move, the grid is solved when every
// gear has at least its type's number of gears on the neighbouring fields. Its data check
// runs the solver from the starting grid.
#include "platform/events/notification.h"
#include "riddles/hanoi_gears/gear_grid.h"

namespace pw {

class GearGridSolveCheckerBasedOnNeighbours : public Component {
public:
    int minNeighboursRequiredForGoldGear = 0;
    int minNeighboursRequiredForNormalGear = 0;
    Handle<GearGridController> gearGridController;

    riddles::GearGridRules Rules() const {
        return {minNeighboursRequiredForGoldGear, minNeighboursRequiredForNormalGear};
    }
    // Raises the grid's solved event when the rule holds.
    void CheckIfGridSolved();

    void Awake() override;
    static void Declare(TypeBuilder<GearGridSolveCheckerBasedOnNeighbours>& t);

private:
    Subscription moved_;
};

}  // namespace pw
