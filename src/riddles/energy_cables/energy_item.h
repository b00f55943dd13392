#pragma once
// A battery: a capacity, its content, and the level display that shows the content.
#include <vector>

#include "platform/scene/registry.h"
#include "riddles/energy_cables/follow_cable.h"
#include "ui/animation/ui_value_animations.h"

namespace pw {

class EnergyItem;

// The cable animation to play when energy flows from the battery to `energyItem`.
struct FollowCableCommand {
    Handle<FollowCable> cable;
    Handle<EnergyItem> energyItem;
    int id = 0;  // index into the cable's start data

    static void Declare(RecordBuilder<FollowCableCommand>& r) {
        r.field("cable", &FollowCableCommand::cable)
            .field("energyItem", &FollowCableCommand::energyItem)
            .field("id", &FollowCableCommand::id);
    }
};

class EnergyItem : public Component {
public:
    int maxValue = 0;
    int curValue = 0;
    std::vector<FollowCableCommand> followCableCommands;
    Handle<UI_Slider_Value> sliderAnimation;

    int CurValue() const { return curValue; }
    // Stores the content and plays it on the display, when there is one.
    void SetCurValue(int value);
    // Plays every cable command that leads to `destination`.
    void TransferTarget(const EnergyItem* destination);

    static void Declare(TypeBuilder<EnergyItem>& t);
};

}  // namespace pw
