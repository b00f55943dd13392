/*
 * The label's text is the field's only stored value: SetText writes it and GetText reads it back,
 * while the blink and the wrong-entry fade change its colour alone. SetFieldState runs the blink
 * as a coroutine that toggles alpha. AnimateOnWrong starts a separate coroutine that fades the
 * label, waits its turn and puts the start character back. The last field to finish then hands
 * input back to the owning keyboard.
 */
#include "riddles/keypads/keyboard_input_character_controller.h"

#include "platform/time/routine.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "riddles/keypads/keyboard_controller.h"

namespace pw {

void KeyboardInputCharacterController::Declare(TypeBuilder<KeyboardInputCharacterController>& t) {
    using C = KeyboardInputCharacterController;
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

void KeyboardInputCharacterController::Awake() {
    SetToStartCharacter();
}

void KeyboardInputCharacterController::OnDestroy() {
    StopColorTween();
}

std::string KeyboardInputCharacterController::GetText() const {
    const Text* label = textField.get();
    return label ? label->text : std::string();
}

void KeyboardInputCharacterController::SetText(const std::string& t) {
    Text* label = textField.get();
    if (!label) return;
    label->SetText(t);
    // The whole colour is replaced, alpha included, so text written during the hidden half of a
    // blink takes the alpha of the chosen colour at once.
    label->SetColor(t == startCharacter ? startColor : setColor);
}

void KeyboardInputCharacterController::SetAlpha(float a) {
    if (Text* label = textField.get()) {
        Color c = label->color;
        c.a = a;
        label->SetColor(c);
    }
}

void KeyboardInputCharacterController::SetFieldState(bool active) {
    if (active) {
        if (!activeFieldRoutine) activeFieldRoutine = StartCoroutine(Blink());
        return;
    }
    if (activeFieldRoutine) StopCoroutine(activeFieldRoutine);
    // The emptied handle is what lets the next activation start a new blink.
    activeFieldRoutine = {};
    SetAlpha(1);
}

Routine KeyboardInputCharacterController::Blink() {
    for (;;) {
        const Text* label = textField.get();
        if (!label) co_return;
        // The label's own alpha is the blink's state: exactly 1 means visible, anything else
        // hidden. With the default intervals the text shows for 0.5 s and is gone for 0.3 s.
        if (label->color.a == 1) {
            co_await Wait::seconds(blinkingVisibleInterval);
            SetAlpha(0);
        } else {
            co_await Wait::seconds(blinkingInvisibleInterval);
            SetAlpha(1);
        }
    }
}

void KeyboardInputCharacterController::StopColorTween() {
    if (colorTween_.IsActive()) colorTween_.Kill();
    colorTween_ = {};
}

void KeyboardInputCharacterController::AnimateOnWrong(int inputNumber, bool last,
                                                      KeyboardController* owner) {
    StartCoroutine(OnWrongRoutine(inputNumber, last, owner));
}

Routine KeyboardInputCharacterController::OnWrongRoutine(int inputNumber, bool last,
                                                         KeyboardController* owner) {
    // The raw pointer becomes a handle before the first wait, since the keyboard may be gone by
    // the time the coroutine resumes.
    const Handle<KeyboardController> keyboard(owner);
    StopColorTween();
    if (Text* label = textField.get()) {
        Handle<Text> field = textField;
        colorTween_ =
            Tweens::To<Color>([field] { return field.get() ? field.get()->color : Color::white(); },
                              [field](Color c) {
                                  if (Text* l = field.get()) l->SetColor(c);
                              },
                              wrongColor, toWrongColorDuration)
                .SetTarget(label);
    }
    // With the default 0.15, inputNumber 1 empties after 0.15 s and 4 after 0.6 s. The default
    // fade lasts 0.2 s, so the first field is still fading when its turn comes.
    co_await Wait::seconds(dissapearDelay * static_cast<float>(inputNumber));
    // A fade still running would paint the cleared field over.
    StopColorTween();
    SetToStartCharacter();
    // The caller must pass `last` for the field with the longest wait; otherwise input would
    // reopen while other fields are still waiting to empty.
    if (KeyboardController* k = keyboard.get(); last && k) {
        k->SetActiveInputPanelId(0);
        k->SetBlockInput(false);
    }
}

PW_REGISTER_COMPONENT(KeyboardInputCharacterController)

}  // namespace pw
