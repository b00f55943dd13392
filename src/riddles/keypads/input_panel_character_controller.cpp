#include "riddles/keypads/input_panel_character_controller.h"

#include "platform/time/routine.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "riddles/keypads/input_panel_controller.h"

namespace pw {

void InputPanelCharacterController::Declare(TypeBuilder<InputPanelCharacterController>& t) {
    t.field("startCharacter", &InputPanelCharacterController::startCharacter)
        .field("blinkingVisibleInterval", &InputPanelCharacterController::blinkingVisibleInterval)
        .field("blinkingInvisibleInterval",
               &InputPanelCharacterController::blinkingInvisibleInterval)
        .field("startColor", &InputPanelCharacterController::startColor)
        .field("setColor", &InputPanelCharacterController::setColor)
        .field("wrongColor", &InputPanelCharacterController::wrongColor)
        .field("toWrongColorDuration", &InputPanelCharacterController::toWrongColorDuration)
        .field("dissapearDelay", &InputPanelCharacterController::dissapearDelay)
        .field("textField", &InputPanelCharacterController::textField)
        .op("SetToStartCharacter", &InputPanelCharacterController::SetToStartCharacter)
        .op("SetFieldState", &InputPanelCharacterController::SetFieldState)
        .check([](const InputPanelCharacterController& c, CheckReport& r) {
            if (!c.textField.get()) r.Error("textField is not set: the field cannot show text");
            if (c.blinkingVisibleInterval <= 0 || c.blinkingInvisibleInterval <= 0)
                r.Error("blink intervals must be greater than 0");
        });
}

void InputPanelCharacterController::Awake() {
    SetToStartCharacter();
}

void InputPanelCharacterController::OnDestroy() {
    StopColorTween();
}

std::string InputPanelCharacterController::GetText() const {
    const Text* label = textField.get();
    return label ? label->text : std::string();
}

void InputPanelCharacterController::SetText(const std::string& t) {
    Text* label = textField.get();
    if (!label) return;
    label->SetText(t);
    label->SetColor(t == startCharacter ? startColor : setColor);
}

void InputPanelCharacterController::SetAlpha(float a) {
    if (Text* label = textField.get()) {
        Color c = label->color;
        c.a = a;
        label->SetColor(c);
    }
}

void InputPanelCharacterController::SetFieldState(bool active) {
    if (active) {
        if (!activeFieldRoutine) activeFieldRoutine = StartCoroutine(Blink());
        return;
    }
    if (activeFieldRoutine) StopCoroutine(activeFieldRoutine);
    activeFieldRoutine = {};
    SetAlpha(1);
}

Routine InputPanelCharacterController::Blink() {
    for (;;) {
        const Text* label = textField.get();
        if (!label) co_return;
        if (label->color.a == 1) {
            co_await Wait::seconds(blinkingVisibleInterval);
            SetAlpha(0);
        } else {
            co_await Wait::seconds(blinkingInvisibleInterval);
            SetAlpha(1);
        }
    }
}

void InputPanelCharacterController::StopColorTween() {
    if (colorTween_.IsActive()) colorTween_.Kill();
    colorTween_ = {};
}

void InputPanelCharacterController::AnimateOnWrong(int inputNumber, bool last,
                                                   InputPanelController* owner) {
    StartCoroutine(OnWrongRoutine(inputNumber, last, owner));
}

Routine InputPanelCharacterController::OnWrongRoutine(int inputNumber, bool last,
                                                      InputPanelController* owner) {
    const Handle<InputPanelController> panel(owner);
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
    co_await Wait::seconds(dissapearDelay * static_cast<float>(inputNumber));
    // A fade still running would paint the cleared field over.
    StopColorTween();
    SetToStartCharacter();
    if (Text* label = textField.get()) label->SetColor(startColor);
    if (InputPanelController* p = panel.get(); last && p) {
        p->SetActiveInputPanelId(0);
        p->SetBlockInput(false);
    }
}

PW_REGISTER_COMPONENT(InputPanelCharacterController)

}  // namespace pw
