#pragma once
// KeyboardInputCharacterController: one character field of the game's keyboard. It blinks
// while it is the cursor's field, and after a wrong word fades to wrongColor and empties
// after its turn in the right-to-left clear-down.
#include <string>

#include "platform/math/color.h"
#include "platform/scene/registry.h"
#include "platform/tween/tween_manager.h"

namespace pw {

class KeyboardController;
class Text;

class KeyboardInputCharacterController : public Component {
public:
    std::string startCharacter;
    float blinkingVisibleInterval = 0.5f;
    float blinkingInvisibleInterval = 0.3f;
    Color startColor = Color::white();
    Color setColor = Color::white();
    Color wrongColor = Color::red();
    float toWrongColorDuration = 0.2f;
    float dissapearDelay = 0.15f;
    Handle<Text> textField;
    // The blink, while one runs.
    RoutineHandle activeFieldRoutine;

    std::string GetText() const;
    // Shows t in startColor when it is the start character, else in setColor.
    void SetText(const std::string& t);
    void SetToStartCharacter() { SetText(startCharacter); }
    // Starts (only if none runs: a second would flicker out of step) or stops the blink;
    // stopping leaves the text opaque.
    void SetFieldState(bool active);
    // Fades to wrongColor and empties `inputNumber` staggers later; the `last` one reopens
    // the owner's input with the cursor on field 0.
    void AnimateOnWrong(int inputNumber, bool last, KeyboardController* owner);

    void Awake() override;
    void OnDestroy() override;

    static void Declare(TypeBuilder<KeyboardInputCharacterController>& t);

private:
    Routine Blink();
    Routine OnWrongRoutine(int inputNumber, bool last, KeyboardController* owner);
    void SetAlpha(float a);
    void StopColorTween();
    Tween colorTween_;
};

}  // namespace pw
