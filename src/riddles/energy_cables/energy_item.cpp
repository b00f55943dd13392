/*
 * Keeps a battery's content and passes changes on to what the player sees. SetCurValue stores the
 * number and plays the level display, while TransferTarget starts the cable animations leading to
 * a given battery. Neither works out how much energy moves; the caller does that and updates both
 * batteries.
 */
#include "riddles/energy_cables/energy_item.h"

#include "platform/scene/game_object.h"

namespace pw {

void EnergyItem::Declare(TypeBuilder<EnergyItem>& t) {
    t.field("maxValue", &EnergyItem::maxValue)
        .field("curValue", &EnergyItem::curValue)
        .field("followCableCommands", &EnergyItem::followCableCommands)
        .field("sliderAnimation", &EnergyItem::sliderAnimation)
        .check([](const EnergyItem& e, CheckReport& r) {
            // Each command is tested against the start data of its own cable, so a cable with 2
            // entries accepts ids 0 and 1.
            for (const FollowCableCommand& c : e.followCableCommands) {
                const FollowCable* cable = c.cable.get();
                if (!cable || !c.energyItem)
                    r.Error("a followCableCommands entry names no cable or no battery");
                else if (c.id < 0 || c.id >= static_cast<int>(cable->followerStartData.size()))
                    r.Error("a followCableCommands entry asks cable '" + cable->gameObject()->name +
                            "' for start data " + std::to_string(c.id) + " it does not have");
            }
            if (e.maxValue <= 0) r.Error("maxValue must be above 0");
            if (e.curValue < 0 || e.curValue > e.maxValue)
                r.Error("curValue " + std::to_string(e.curValue) + " lies outside 0.." +
                        std::to_string(e.maxValue));
            if (const UI_Slider_Value* s = e.sliderAnimation.get(); s && s->animationData.empty())
                r.Error("the level display has no animation entry to play the content with");
        });
}

void EnergyItem::SetCurValue(int value) {
    // Stored without clamping, so the caller must keep the value within 0..maxValue. It is stored
    // before the display is looked up, so a battery without one still counts correctly.
    curValue = value;
    UI_Slider_Value* display = sliderAnimation.get();
    if (!display || display->animationData.empty()) return;
    // Entry 0 is reused for every change, with its end value rewritten before it is played.
    display->animationData[0].newValue = static_cast<float>(value);
    display->CallAnimation(0);
}

void EnergyItem::TransferTarget(const EnergyItem* destination) {
    for (const FollowCableCommand& c : followCableCommands)
        if (FollowCable* cable = c.cable.get(); cable && c.energyItem.get() == destination)
            cable->InstantiateFollowersWithID(c.id);
}

PW_REGISTER_COMPONENT(EnergyItem)

}  // namespace pw
