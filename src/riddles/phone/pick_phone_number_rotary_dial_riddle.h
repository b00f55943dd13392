#pragma once
// PickPhoneNumberRotaryDialRiddle: the rotary phone. Each release of the dial at (or carried
// to) a hole's finger stop dials that hole's digit; at the target's length the number is
// right (OnRiddleSolved) or wrong (the dial locks for unlockDelay seconds).
#include <string>

#include "platform/scene/registry.h"
#include "platform/time/routine.h"

namespace pw {

class DragRotateBase;
class DragRotateLimitRotaryDial;
class PickedNumberDisplayController;
class RotaryDialPhoneSingleNumber;
class TweeningRotateToRotationEventNew;

class PickPhoneNumberRotaryDialRiddle : public Component {
public:
    Handle<PickedNumberDisplayController> numberDisplayController;
    SceneEvent<> OnRiddleSolved;
    SceneEvent<> OnWrongNumber;
    Handle<TweeningRotateToRotationEventNew> snapDigitTween;
    SceneEvent<> OnNumberPickedEvent;
    SceneEvent<> OnNumberNotPickedEvent;
    SceneEvent<> OnRotaryUnlocked;
    Vector3Int axesToCheck{0, 0, 1};
    float precision = 1;
    float autoSnapPrecisionProgress = 0.9f;
    float unlockDelay = 1;
    std::string targetNumber;
    std::string currentNumber;
    // Found among the phone's descendants at creation.
    Handle<DragRotateLimitRotaryDial> dragRotateLimitRotaryDial;
    Handle<DragRotateBase> dragRotateBase;

    const std::string& CurrentNumber() const { return currentNumber; }
    // Stores the digits; at the target's length judges them.
    void SetCurrentNumber(const std::string& value);

    // Bound to the end of a turn of the dial and to the end of the snap tween.
    void CheckIfDigitPicked();

    void Awake() override;

    static void Declare(TypeBuilder<PickPhoneNumberRotaryDialRiddle>& t);

private:
    RotaryDialPhoneSingleNumber* HeldHole() const;
    void PickNumber(const RotaryDialPhoneSingleNumber& hole);
    Routine UnlockAfterDelay();
    RoutineHandle unlock_;
};

}  // namespace pw
