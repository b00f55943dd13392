#pragma once
// RotaryDialPhoneSingleNumber: one hole of the rotary dial. Grabbing it gives the dial this
// hole's turning range, from rest to the finger stop (maxLimit).
#include "platform/scene/registry.h"

namespace pw {

class DragRotateBase;
class DragRotateLimitRotaryDial;

class RotaryDialPhoneSingleNumber : public Component {
public:
    int digit = 0;
    Vector3 minLimit;
    Vector3 maxLimit;
    // The dial's, found among this hole's ancestors at creation.
    Handle<DragRotateBase> dragRotateBase;
    Handle<DragRotateLimitRotaryDial> dragRotateLimitRotaryDial;

    // Copies this hole's limits into the dial's rotary limit (bound to grabbing the hole).
    void UpdateRotateLimit();

    void Awake() override;

    static void Declare(TypeBuilder<RotaryDialPhoneSingleNumber>& t);
};

}  // namespace pw
