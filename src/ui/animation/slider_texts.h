#pragma once
// Texts that follow a slider: a percentage, or the value itself.
#include "platform/ui/graphic.h"
#include "platform/ui/widgets.h"

namespace pw {

// ceil(value / (max - min) * 100) followed by "%" (the value is not offset by the minimum).
std::string SliderPercentText(float value, float minValue, float maxValue);

class SliderProgress : public Component {
public:
    Handle<Slider> slider;
    Handle<Text> text;

    void UpdateProgressText();

    static void Declare(TypeBuilder<SliderProgress>& t) {
        t.field("slider", &SliderProgress::slider)
            .field("text", &SliderProgress::text)
            .op("UpdateProgressText", &SliderProgress::UpdateProgressText);
    }
};

class ChangeTextOnSliderValue : public Component {
public:
    Handle<Slider> slider;
    Handle<Text> text;

    void Awake() override;
    void Start() override;

    static void Declare(TypeBuilder<ChangeTextOnSliderValue>& t) {
        t.field("slider", &ChangeTextOnSliderValue::slider)
            .field("text", &ChangeTextOnSliderValue::text);
    }

private:
    Subscription listening_;
};

}  // namespace pw
