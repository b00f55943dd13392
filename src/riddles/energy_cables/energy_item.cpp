#include "riddles/energy_cables/energy_item.h"

namespace pw {

void EnergyItem::Declare(TypeBuilder<EnergyItem>& t) {
    t.field("maxValue", &EnergyItem::maxValue)
        .field("curValue", &EnergyItem::curValue)
        .field("sliderAnimation", &EnergyItem::sliderAnimation)
        .check([](const EnergyItem& e, CheckReport& r) {
            if (e.maxValue <= 0) r.Error("maxValue must be above 0");
            if (e.curValue < 0 || e.curValue > e.maxValue)
                r.Error("curValue " + std::to_string(e.curValue) + " lies outside 0.." +
                        std::to_string(e.maxValue));
            if (const UI_Slider_Value* s = e.sliderAnimation.get(); s && s->animationData.empty())
                r.Error("the level display has no animation entry to play the content with");
        });
}

void EnergyItem::SetCurValue(int value) {
    curValue = value;
    UI_Slider_Value* display = sliderAnimation.get();
    if (!display || display->animationData.empty()) return;
    display->animationData[0].newValue = static_cast<float>(value);
    display->CallAnimation(0);
}

PW_REGISTER_COMPONENT(EnergyItem)

}  // namespace pw
