/*
 * Drives one label from three sides: the text picks the colour, a blink coroutine switches the
 * alpha, and a clear-down coroutine runs a colour tween before it puts the start character back.
 * All three write the same label colour, so ending a blink restores the alpha, and the tween is
 * killed before the text is reset. The label is looked up through its handle at each use, and
 * writes to a missing one are skipped.
 */
#include "riddles/keypads/character_field_controller.h"

#include "platform/time/routine.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"

namespace pw {

PW_REGISTER_COMPONENT(CharacterFieldController)

void CharacterFieldController::Declare(TypeBuilder<CharacterFieldController>& t) {
    using C = CharacterFieldController;
    t.field("startCharacter", &C::startCharacter)
        .field("blinkingVisibleInterval", &C::blinkingVisibleInterval)
        .field("blinkingInvisibleInterval", &C::blinkingInvisibleInterval)
        .field("startColor", &C::startColor)
        .field("setColor", &C::setColor)
        .field("wrongColor", &C::wrongColor)
        .field("toWrongColorDuration", &C::toWrongColorDuration)
        .field("dissapearDelay", &C::dissapearDelay)
        .field("textField", &C::textField)
        .op("SetToStartCharacter", &C::SetToStartCharacter)
        .op("SetFieldState", &C::SetFieldState)
        .check([](const C& c, CheckReport& r) {
            if (!c.textField.get()) r.Error("textField is not set: the field cannot show text");
            if (c.blinkingVisibleInterval <= 0 || c.blinkingInvisibleInterval <= 0)
                r.Error("blink intervals must be greater than 0");
        });
}

void CharacterFieldController::Awake() {
    SetToStartCharacter();
}

void CharacterFieldController::OnDestroy() {
    StopColorTween();
}

std::string CharacterFieldController::GetText() const {
    const Text* label = textField.get();
    return label ? label->text : std::string();
}

void CharacterFieldController::SetText(const std::string& t) {
    Text* label = textField.get();
    if (!label) return;
    label->SetText(t);
    label->SetColor(t == startCharacter ? startColor : setColor);
}

void CharacterFieldController::SetAlpha(float a) {
    if (Text* label = textField.get()) {
        Color c = label->color;
        c.a = a;
        label->SetColor(c);
    }
}

void CharacterFieldController::SetFieldState(bool active) {
    if (active) {
        if (!activeFieldRoutine) activeFieldRoutine = StartCoroutine(Blink());
        return;
    }
    if (activeFieldRoutine) StopCoroutine(activeFieldRoutine);
    activeFieldRoutine = {};
    // The blink can be halted in its invisible phase; without this the character would stay
    // hidden.
    SetAlpha(1);
}

Routine CharacterFieldController::Blink() {
    for (;;) {
        const Text* label = textField.get();
        if (!label) co_return;
        // The label's own alpha is the blink's state, so no separate flag is kept. SetAlpha writes
        // exactly 1 or 0, which is why an equality test works here. With the default intervals the
        // character shows for 0.5 s and hides for 0.3 s.
        if (label->color.a == 1) {
            co_await Wait::seconds(blinkingVisibleInterval);
            SetAlpha(0);
        } else {
            co_await Wait::seconds(blinkingInvisibleInterval);
            SetAlpha(1);
        }
    }
}

void CharacterFieldController::StopColorTween() {
    if (colorTween_.IsActive()) colorTween_.Kill();
    colorTween_ = {};
}

void CharacterFieldController::StartClearDown(int inputNumber, bool last, Component* owner,
                                              Reopen reopen) {
    StartCoroutine(ClearDownRoutine(inputNumber, last, Handle<Component>(owner), reopen));
}

Routine CharacterFieldController::ClearDownRoutine(int inputNumber, bool last,
                                                   Handle<Component> owner, Reopen reopen) {
    StopColorTween();
    if (Text* label = textField.get()) {
        // The tween's callbacks hold their own copy of the handle, so they depend neither on this
        // component nor on the label still being there.
        Handle<Text> field = textField;
        colorTween_ =
            Tweens::To<Color>([field] { return field.get() ? field.get()->color : Color::white(); },
                              [field](Color c) {
                                  if (Text* l = field.get()) l->SetColor(c);
                              },
                              wrongColor, toWrongColorDuration)
                .SetTarget(label);
    }
    // The wait grows with the field's number: at the default 0.15 s, number 1 waits 0.15 s and
    // number 4 waits 0.6 s. Number 1 is therefore emptied while its default 0.2 s fade is still
    // under way.
    co_await Wait::seconds(dissapearDelay * static_cast<float>(inputNumber));
    // A fade still running would paint the cleared field over.
    StopColorTween();
    SetToStartCharacter();
    if (Text* label = textField.get()) label->SetColor(startColor);
    // The owner may be destroyed during the wait, hence the handle. Reopening comes after the
    // reset, so the owner finds this field back at its start character.
    if (Component* o = owner.get(); last && o) reopen(*o);
}

}  // namespace pw
