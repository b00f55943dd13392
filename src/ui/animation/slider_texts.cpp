/*
 * Writes a slider's state into a text: SliderProgress works out a percentage when its operation is
 * called, while ChangeTextOnSliderValue subscribes in Start and rewrites its text at each change.
 */
#include "ui/animation/slider_texts.h"

#include <cmath>

#include "platform/device/culture_format.h"
#include "platform/device/device.h"

namespace pw {

PW_REGISTER_COMPONENT(SliderProgress)
PW_REGISTER_COMPONENT(ChangeTextOnSliderValue)

std::string SliderPercentText(float value, float minValue, float maxValue) {
    const float span = maxValue - minValue;
    if (span == 0) return "0%";  // an empty range shows nothing done rather than a division by 0
    // Rounds up: value 1 on a range from 0 to 3 gives 33.3 and shows "34%".
    return std::to_string(static_cast<int>(std::ceil(value / span * 100.0f))) + "%";
}

void SliderProgress::UpdateProgressText() {
    Slider* s = slider.get();
    Text* t = text.get();
    if (!s || !t) return;
    t->text = SliderPercentText(s->value(), s->minValue, s->maxValue);
}

void ChangeTextOnSliderValue::Awake() {
    // Replaces whatever the scene data put in the field.
    text = GetComponent<Text>();
}

void ChangeTextOnSliderValue::Start() {
    Slider* s = slider.get();
    if (!s) return;
    Handle<Text> t = text;
    listening_ = s->onValueChanged.Listen([t](float v) {
        if (Text* x = t.get()) x->text = FormatNumber(v, Device::cultureName());
    });
}

}  // namespace pw
