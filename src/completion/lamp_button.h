#pragma once
// LampButton: a lamp that toggles when called, telling the scene when it turns on or off.
#include "platform/scene/registry.h"

namespace pw {

class LampButton : public Component {
public:
    bool LampOn = false;
    SceneEvent<> OnTurnOn, OnTurnOff;
    bool canSwitch = true;

    bool CanSwitch() const { return canSwitch; }
    void SetCanSwitch(bool v) { canSwitch = v; }
    void ButtonCall();
    void ButtonOffCall();
    static void Declare(TypeBuilder<LampButton>& t);
};

}  // namespace pw
