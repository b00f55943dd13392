#pragma once
// A battery: a capacity, its content, and the level display that shows the content.
#include "platform/scene/registry.h"
#include "ui/animation/ui_value_animations.h"

namespace pw {

class EnergyItem : public Component {
public:
    int maxValue = 0;
    int curValue = 0;
    Handle<UI_Slider_Value> sliderAnimation;

    int CurValue() const { return curValue; }
    // Stores the content and plays it on the display, when there is one.
    void SetCurValue(int value);

    static void Declare(TypeBuilder<EnergyItem>& t);
};

}  // namespace pw
