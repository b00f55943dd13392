#pragma once
// PushButtonMechanic: a button that goes down when pressed and springs back after a while,
// reporting each phase with its own object; PushButtonGroupEvents switches a group of them
// to their locked events at once.
#include <vector>

#include "platform/scene/registry.h"

namespace pw {

class PushButtonMechanic : public Component {
public:
    bool isDisabled = false;
    bool eventsLocked = false;
    Vector3 buttonPosition;
    Vector3 buttonPressedPosition;
    float pressingDownTime = 0, pressedTime = 0, toNormalTime = 0;
    SceneEvent<GameObject*> OnButtonPressEvent, OnButtonPressedEvent, OnButtonReturningEvent,
        OnButtonReturnEvent;
    SceneEvent<GameObject*> OnButtonPressLockedEvent, OnButtonPressedLockedEvent,
        OnButtonReturningLockedEvent, OnButtonReturnLockedEvent;
    bool canBePressed = true;

    bool IsDisabled() const { return isDisabled; }
    void SetIsDisabled(bool v) { isDisabled = v; }
    bool EventsLocked() const { return eventsLocked; }
    void SetEventsLocked(bool v) { eventsLocked = v; }

    void OnButtonPress();
    void OnDestroy() override;
    static void Declare(TypeBuilder<PushButtonMechanic>& t);
};

class PushButtonGroupEvents : public Component {
public:
    std::vector<Handle<PushButtonMechanic>> pushButtonsMechanic;
    void ChangeLockEventsStateForButtons(bool locked);
    static void Declare(TypeBuilder<PushButtonGroupEvents>& t);
};

}  // namespace pw
