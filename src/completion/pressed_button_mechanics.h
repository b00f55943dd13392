#pragma once
// PressedButtonMechanics: a button that stays down while held and goes back up on release,
// telling the scene every frame while it is held.
#include "platform/scene/registry.h"

namespace pw {

class PressedButtonMechanics : public Component {
public:
    bool isDisabled = false;
    bool canBePressed = true;
    bool isPressed = false;
    Vector3 buttonPosition, buttonPressedPosition;
    float pressingDownTime = 0, releasingTime = 0;
    SceneEvent<GameObject*> OnButtonPressEvent, OnButtonPressedUpdate, OnButtonReleaseEvent;

    bool IsDisabled() const { return isDisabled; }
    void SetIsDisabled(bool v) { isDisabled = v; }
    void OnButtonPress();
    void OnButtonRelease();

    void Update() override;
    void OnDestroy() override;
    static void Declare(TypeBuilder<PressedButtonMechanics>& t);
};

}  // namespace pw
