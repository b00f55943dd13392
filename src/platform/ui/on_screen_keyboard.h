#pragma once
// The device's on-screen keyboard. Headless runs and tests play the player's part with
// Type, Submit and Cancel; the desktop frontend feeds real keys the same way.
#include <string>

#include "platform/scene/engine.h"
#include "platform/scene/enum_names.h"

namespace pw {

enum class KeyboardStatus { Visible, Done, Canceled, LostFocus };
enum class KeyboardType { Default, NumberPad, PhonePad, Email };
template <>
struct EnumNames<KeyboardType> {
    static constexpr std::pair<std::string_view, KeyboardType> values[] = {
        {"Default", KeyboardType::Default},
        {"NumberPad", KeyboardType::NumberPad},
        {"PhonePad", KeyboardType::PhonePad},
        {"Email", KeyboardType::Email}};
};

class OnScreenKeyboard final : public EngineService {
public:
    explicit OnScreenKeyboard(Engine&) {}
    static OnScreenKeyboard& Get() { return Engine::Current().Service<OnScreenKeyboard>(); }

    // Shows the keyboard editing `text`; `placeholder` shows while the text is empty.
    void Open(std::string text, KeyboardType type = KeyboardType::Default,
              std::string placeholder = {});
    // Hides it; an open edit counts as lost focus.
    void Close();
    bool active() const { return status_ == KeyboardStatus::Visible; }
    KeyboardStatus status() const { return status_; }
    KeyboardType type() const { return type_; }
    const std::string& text() const { return text_; }
    const std::string& placeholder() const { return placeholder_; }
    // Bumped when the text or status changes.
    uint64_t revision() const { return revision_; }

    // The player's side (ignored while not visible).
    void Type(std::string_view characters);
    void Backspace();
    void SetText(std::string text);
    void Submit();
    void Cancel();

private:
    std::string text_;
    std::string placeholder_;
    KeyboardStatus status_ = KeyboardStatus::Done;
    KeyboardType type_ = KeyboardType::Default;
    uint64_t revision_ = 0;
};

}  // namespace pw
