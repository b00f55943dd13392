#pragma once
// CharacterFieldController: one character field of a code entry (a keypad's or the game's
// keyboard's). It blinks while it is the cursor's field, and after a wrong code fades to
// wrongColor and empties after its turn in the right-to-left clear-down.
#include <string>

#include "platform/math/color.h"
#include "platform/scene/registry.h"
#include "platform/tween/tween_manager.h"

namespace pw {

class Text;

class CharacterFieldController : public Component {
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

    void Awake() override;
    void OnDestroy() override;

    static void Declare(TypeBuilder<CharacterFieldController>& t);

protected:
    // Fades to wrongColor and empties `inputNumber` staggers later; for the `last` field,
    // `reopen` then runs on the owner if it is still there.
    using Reopen = void (*)(Component& owner);
    void StartClearDown(int inputNumber, bool last, Component* owner, Reopen reopen);

private:
    Routine Blink();
    Routine ClearDownRoutine(int inputNumber, bool last, Handle<Component> owner, Reopen reopen);
    void SetAlpha(float a);
    void StopColorTween();
    Tween colorTween_;
};

}  // namespace pw
