#include "ui/animation/slider_texts.h"

#include <cmath>

#include <cstdio>

#include "platform/device/device.h"

namespace pw {

namespace {

// The value as the device culture writes a number by default: up to seven significant
// digits, with a comma for the decimal point outside English cultures.
std::string FormatFloatDefault(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    std::string s = buf;
    if (Device::cultureName().rfind("en", 0) != 0)
        for (char& c : s)
            if (c == '.') c = ',';
    return s;
}

}  // namespace

PW_REGISTER_COMPONENT(SliderProgress)
PW_REGISTER_COMPONENT(ChangeTextOnSliderValue)

std::string SliderPercentText(float value, float minValue, float maxValue) {
    const float span = maxValue - minValue;
    if (span == 0) return "0%";  // an empty range shows nothing done rather than a division by 0
    return std::to_string(static_cast<int>(std::ceil(value / span * 100.0f))) + "%";
}

void SliderProgress::UpdateProgressText() {
    Slider* s = slider.get();
    Text* t = text.get();
    if (!s || !t) return;
    t->text = SliderPercentText(s->value(), s->minValue, s->maxValue);
}

void ChangeTextOnSliderValue::Awake() {
    text = GetComponent<Text>();
}

void ChangeTextOnSliderValue::Start() {
    Slider* s = slider.get();
    if (!s) return;
    Handle<Text> t = text;
    listening_ = s->onValueChanged.Listen([t](float v) {
        if (Text* x = t.get()) x->text = FormatFloatDefault(v);
    });
}

}  // namespace pw
