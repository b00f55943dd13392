/*
 * Implements the controls' behaviour and the on-screen keyboard state that text fields work with.
 * The setters of toggle, slider and text field store the value, refresh the linked graphics and
 * then raise their event only if the value really changed; the WithoutNotify forms leave out the
 * event. A text field gets no characters itself: it opens the keyboard, polls it on each Update
 * while focused and passes its text through the filter. The keyboard's status then decides how the
 * edit ends.
 */
#include "platform/ui/widgets.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/ui/canvas.h"
#include "platform/ui/on_screen_keyboard.h"
#include "platform/ui/ui_system.h"

namespace pw {

PW_REGISTER_COMPONENT(UiControl)
PW_REGISTER_COMPONENT(Button)
PW_REGISTER_COMPONENT(Toggle)
PW_REGISTER_COMPONENT(Slider)
PW_REGISTER_COMPONENT(InputField)

bool UiControl::IsInteractable() const {
    return interactable && isActiveAndEnabled() && GroupStateOf(gameObject()).interactable;
}

void Button::Press() {
    // Checked here as well as by the UI system, because Press can be called directly from code.
    if (IsInteractable()) onClick.Invoke();
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn = on;
    if (Graphic* g = graphic.get()) g->SetEnabled(on);
}

void Toggle::SetIsOn(bool on) {
    // Compared first, because the next call overwrites isOn. The graphic is refreshed even when
    // nothing changed.
    const bool changed = on != isOn;
    SetIsOnWithoutNotify(on);
    if (changed) onValueChanged.Invoke(on);
}

float Slider::Clamp(float v) const {
    // The ends may be given in reverse, while std::clamp needs them in order. NaN would pass
    // through the clamp, so it is replaced by the lower end.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    // An empty range gives 0 instead of dividing by zero. A reversed one works too: from 10 down
    // to 0, the value 2 gives 0.8.
    return maxValue == minValue ? 0.0f
                                : Mathf::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamp(v);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    const float before = value_;
    SetValueWithoutNotify(v);
    // Compares the stored results, so asking for 5 on a slider already at its maximum of 1 raises
    // nothing.
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = t;
    }
    if (RectTransform* handle = handleRect.get()) handle->anchorMin.x = handle->anchorMax.x = t;
}

void Slider::SetFromScreen(Vector2 screen) {
    // Along the fill's parent when there is one (the track), else the slider itself.
    RectTransform* track = fillRect ? fillRect->parentRect() : GetComponent<RectTransform>();
    if (!track) return;
    Vector2 local;
    if (!track->ScreenToLocalPoint(screen, local)) return;
    const Rect r = track->rect();
    if (r.width <= 0) return;
    // With the track's left edge at -100 and a width of 200, a local x of 50 gives 0.75. Points
    // beyond the ends count as the ends.
    SetNormalizedValue(Mathf::Clamp01((local.x - r.x) / r.width));
}

// Goes through the text by whole UTF-8 characters, so each is kept or dropped as a unit and the
// limit counts characters, not bytes.
std::string InputField::Filter(std::string_view text, InputContentType type, int limit) {
    std::string out;
    size_t chars = 0;
    for (size_t i = 0; i < text.size();) {
        const unsigned char ch = static_cast<unsigned char>(text[i]);
        size_t n = ch < 0x80           ? 1
                   : (ch >> 5) == 0x6  ? 2
                   : (ch >> 4) == 0xE  ? 3
                   : (ch >> 3) == 0x1E ? 4
                                       : 1;
        n = std::min(n, text.size() - i);
        bool ok = true;
        switch (type) {
            case InputContentType::Standard:
                ok = ch != '\n' && ch != '\r';
                break;
            case InputContentType::IntegerNumber:
                // The minus sign must be the first character kept, not the first typed: "a-5"
                // gives "-5".
                ok = std::isdigit(ch) || (ch == '-' && out.empty());
                break;
            case InputContentType::DecimalNumber:
                // Only the first point is kept, so "1.2.3" becomes "1.23".
                ok = std::isdigit(ch) || (ch == '-' && out.empty()) ||
                     (ch == '.' && out.find('.') == std::string::npos);
                break;
            case InputContentType::Alphanumeric:
                // The range test keeps this to ASCII, since isalnum depends on the locale for
                // higher bytes.
                ok = ch < 0x80 && std::isalnum(ch);
                break;
            case InputContentType::Pin:
                ok = std::isdigit(ch);
                break;
        }
        if (ok) {
            // Rejected characters do not use up the limit: a Pin limited to 3 turns "1a2b3c4" into
            // "123".
            if (limit > 0 && static_cast<int>(chars) >= limit) break;
            out.append(text.substr(i, n));
            ++chars;
        }
        i += n;
    }
    return out;
}

void InputField::SetText(std::string t) {
    std::string filtered = Filter(t, contentType, characterLimit);
    // Compared after filtering, so input that the filter removes raises no event.
    if (filtered == text_) return;
    text_ = std::move(filtered);
    UpdateVisuals();
    // Raised last, so that listeners find the text and the visuals already up to date.
    onValueChanged.Invoke(text_);
}

void InputField::UpdateVisuals() {
    if (Text* t = textComponent.get()) t->text = text_;
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (readOnly || !IsInteractable() || focused_) return;
    focused_ = true;
    const bool numeric = contentType == InputContentType::IntegerNumber ||
                         contentType == InputContentType::DecimalNumber ||
                         contentType == InputContentType::Pin;
    OnScreenKeyboard::Get().Open(text_, numeric ? KeyboardType::NumberPad : KeyboardType::Default);
}

// Leaves focus without raising onEndEdit, since Update does nothing once focused_ is false. The
// engine test matters because OnDisable also leads here and may run when no engine exists.
void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    if (Engine::Exists()) OnScreenKeyboard::Get().Close();
}

void InputField::Update() {
    if (!focused_) return;
    OnScreenKeyboard& kb = OnScreenKeyboard::Get();
    // Cancelling ends the edit without onEndEdit and without a last copy; text taken over in
    // earlier updates stays.
    if (kb.status() == KeyboardStatus::Canceled) {
        focused_ = false;
        return;
    }
    // Copied before the status is tested, so the last characters typed reach the field before
    // onEndEdit reports it.
    SetText(kb.text());
    if (kb.status() != KeyboardStatus::Visible) {
        focused_ = false;
        onEndEdit.Invoke(text_);
    }
}

// ---- keyboard ----

void OnScreenKeyboard::Open(std::string text, KeyboardType type, std::string placeholder) {
    text_ = std::move(text);
    type_ = type;
    placeholder_ = std::move(placeholder);
    status_ = KeyboardStatus::Visible;
    ++revision_;
}
void OnScreenKeyboard::Close() {
    // Only a visible keyboard can lose focus; a status of Done or Canceled is left for the field
    // to read.
    if (status_ == KeyboardStatus::Visible) {
        status_ = KeyboardStatus::LostFocus;
        ++revision_;
    }
}
void OnScreenKeyboard::Type(std::string_view characters) {
    if (!active()) return;
    text_ += characters;
    ++revision_;
}
void OnScreenKeyboard::Backspace() {
    if (!active() || text_.empty()) return;
    size_t n = text_.size() - 1;
    // Steps back over continuation bytes to the lead byte: for the bytes C3 A9, n moves from A9 to
    // C3 and both are removed.
    while (n > 0 && (static_cast<unsigned char>(text_[n]) & 0xC0) == 0x80)
        --n;  // whole UTF-8 character
    text_.resize(n);
    ++revision_;
}
void OnScreenKeyboard::SetText(std::string text) {
    if (!active()) return;
    text_ = std::move(text);
    ++revision_;
}
void OnScreenKeyboard::Submit() {
    if (!active()) return;
    // The text is left in place so that the field can still collect it on its next Update.
    status_ = KeyboardStatus::Done;
    ++revision_;
}
void OnScreenKeyboard::Cancel() {
    if (!active()) return;
    status_ = KeyboardStatus::Canceled;
    ++revision_;
}

}  // namespace pw
