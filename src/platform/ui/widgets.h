#pragma once
// Interface controls that take touches: buttons, toggles, sliders and the text input field.
// The UI system finds the control above the element under a finger and calls it.
#include <string>

#include "platform/scene/registry.h"
#include "platform/scene/scene_event.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace pw {

class UiControl : public Component {
public:
    bool interactable = true;

    // Interactable, live, and every canvas group above allows it.
    bool IsInteractable() const;
    void SetInteractable(bool v) { interactable = v; }

    // Touch events, screen pixels; only called while IsInteractable().
    virtual void OnPointerDown(Vector2 screen) {}
    virtual void OnDrag(Vector2 screen) {}
    virtual void OnPointerClick(Vector2 screen) {}

    static void Declare(TypeBuilder<UiControl>& t) {
        t.field("interactable", &UiControl::interactable)
            .op("SetInteractable", &UiControl::SetInteractable);
    }
};

class Button : public UiControl {
public:
    SceneEvent<> onClick;
    // Presses the button as a tap would (nothing when not interactable).
    void Press();
    void OnPointerClick(Vector2) override { Press(); }
    static void Declare(TypeBuilder<Button>& t) {
        t.base<UiControl>().event("onClick", &Button::onClick);
    }
};

class Toggle : public UiControl {
public:
    bool isOn = true;
    // Shown while on.
    Handle<Graphic> graphic;
    SceneEvent<bool> onValueChanged;

    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void OnPointerClick(Vector2) override { SetIsOn(!isOn); }
    void Start() override { SetIsOnWithoutNotify(isOn); }

    static void Declare(TypeBuilder<Toggle>& t) {
        t.base<UiControl>()
            .field("isOn", &Toggle::isOn)
            .field("graphic", &Toggle::graphic)
            .event("onValueChanged", &Toggle::onValueChanged)
            .op("SetIsOn", &Toggle::SetIsOn);
    }
};

class Slider : public UiControl {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    // Follow the value: the fill's right anchor and the handle's anchors move with it.
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    SceneEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamped (and rounded with wholeNumbers); raises onValueChanged when it changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

    void OnPointerDown(Vector2 screen) override { SetFromScreen(screen); }
    void OnDrag(Vector2 screen) override { SetFromScreen(screen); }
    void Start() override { SetValueWithoutNotify(value_); }

    static void Declare(TypeBuilder<Slider>& t) {
        t.base<UiControl>()
            .field("minValue", &Slider::minValue)
            .field("maxValue", &Slider::maxValue)
            .field("wholeNumbers", &Slider::wholeNumbers)
            .field("value", &Slider::value_)
            .field("fillRect", &Slider::fillRect)
            .field("handleRect", &Slider::handleRect)
            .event("onValueChanged", &Slider::onValueChanged)
            .op("SetValue", &Slider::SetValue);
    }

private:
    float Clamp(float v) const;
    void SetFromScreen(Vector2 screen);
    void UpdateVisuals();
    float value_ = 0;
};

enum class InputContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Pin };
template <>
struct EnumNames<InputContentType> {
    static constexpr std::pair<std::string_view, InputContentType> values[] = {
        {"Standard", InputContentType::Standard},
        {"IntegerNumber", InputContentType::IntegerNumber},
        {"DecimalNumber", InputContentType::DecimalNumber},
        {"Alphanumeric", InputContentType::Alphanumeric},
        {"Pin", InputContentType::Pin}};
};

// A one-line text field: a tap focuses it and opens the on-screen keyboard; what is typed
// there comes back as the field's text; "done" ends the edit.
class InputField : public UiControl {
public:
    InputContentType contentType = InputContentType::Standard;
    int characterLimit = 0;  // 0: no limit
    bool readOnly = false;
    Handle<Text> textComponent;
    Handle<Graphic> placeholder;  // shown while the text is empty
    SceneEvent<std::string> onValueChanged;
    SceneEvent<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    // Filtered by content type and limit; raises onValueChanged when it changes.
    void SetText(std::string t);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(Vector2) override { ActivateInputField(); }
    void Start() override { UpdateVisuals(); }
    void Update() override;
    void OnDisable() override { DeactivateInputField(); }

    // What the content type lets through.
    static std::string Filter(std::string_view text, InputContentType type, int limit);

    static void Declare(TypeBuilder<InputField>& t) {
        t.base<UiControl>()
            .field("text", &InputField::text_)
            .field("contentType", &InputField::contentType)
            .field("characterLimit", &InputField::characterLimit)
            .field("readOnly", &InputField::readOnly)
            .field("textComponent", &InputField::textComponent)
            .field("placeholder", &InputField::placeholder)
            .event("onValueChanged", &InputField::onValueChanged)
            .event("onEndEdit", &InputField::onEndEdit)
            .op("SetText", &InputField::SetText)
            .op("ActivateInputField", &InputField::ActivateInputField);
    }

private:
    void UpdateVisuals();
    std::string text_;
    bool focused_ = false;
};

}  // namespace pw
