/*
 * Holds the scene-set state and events of two tweened toggles that share a pattern but no base
 * class. A press raises a switching event, and the end of the tween updates isOn and raises the
 * switched event.
 */
#pragma once
// Switches: OnOffSwitch rocks between two local angles, OnOffSwitchPosition slides between two
// local positions. Both ignore presses while they move.
#include "platform/scene/registry.h"
#include "platform/tween/tweens.h"

namespace pw {

class OnOffSwitch : public Component {
public:
    bool isOn = false;
    Handle<Transform> targetTransform;  // its own when not set
    // Chooses between the two event sets below; it does not block presses.
    bool lockEvents = false;
    RotateMode rotateMode = RotateMode::Fast;
    Vector3 offRotation, onRotation;
    float switchingTime = 0;
    SceneEvent<> OnSwitchingOffEvent, OnSwitchedOffEvent, OnSwitchingOnEvent, OnSwitchedOnEvent;
    SceneEvent<> OnSwitchingOffEventIfEventsLocked, OnSwitchedOffEventIfEventsLocked,
        OnSwitchingOnEventIfEventsLocked, OnSwitchedOnEventIfEventsLocked;
    // False while a turn runs. It is a scene field too, so a switch can start out refusing
    // presses.
    bool canBePressed = true;

    bool LockEvents() const { return lockEvents; }
    void SetLockEvents(bool v) { lockEvents = v; }
    void OnButtonPress();

    void Awake() override;
    void OnDestroy() override;
    static void Declare(TypeBuilder<OnOffSwitch>& t);
};

class OnOffSwitchPosition : public Component {
public:
    bool isDisabled = false;
    // Names the resting state only; nothing in the class moves the object to match it at the
    // start.
    bool isOn = false;
    Vector3 offPosition, onPosition;
    float switchingTime = 0;
    SceneEvent<> OnSwitchingOffEvent, OnSwitchedOffEvent, OnSwitchingOnEvent, OnSwitchedOnEvent;
    bool canBePressed = true;

    bool IsDisabled() const { return isDisabled; }
    void SetIsDisabled(bool v) { isDisabled = v; }
    void OnButtonPress();
    void SwitchOnButton();
    void SwitchOffButton();

    void OnDestroy() override;
    static void Declare(TypeBuilder<OnOffSwitchPosition>& t);

private:
    // Shared by the three press operations, which do the checks before calling it.
    void Move(bool on);
};

}  // namespace pw
