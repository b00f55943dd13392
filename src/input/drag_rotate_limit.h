#pragma once
// Limits for the drag-rotate drivers: keep the computed angles inside [minLimit, maxLimit]
// per world Euler axis and refuse sudden jumps. DragRotateLimit and the rotary-dial variant
// serve DragRotateBase; DragRotate360Limit serves DragRotate360Base.
#include "platform/events/notification.h"
#include "platform/scene/registry.h"

namespace pw {

class DragRotateBase;
class DragRotate360Base;

class DragRotateLimit : public Component {
public:
    // Per axis; minLimit above maxLimit is a range wrapping through 0 (300..60).
    Vector3 minLimit;
    Vector3 maxLimit;
    Handle<DragRotateBase> dragRotateBase;
    // True once the first limited frame of a drag has run.
    bool limitEnabled = false;
    // Used by the rotary-dial variant.
    bool maxEnabled = false;
    // The value the limit produced in the previous frame of this drag.
    Vector3 previousUnclampedRotation;

    // True when every axis with a non-zero component is within `precision` (strictly) of
    // maxLimit, measured on the driver object's world Euler angles by signed difference (a
    // stop at 0 is reached at 359.5).
    bool CheckIfOnMaxLimit(Vector3Int axesToCheck, float precision) const;

    void Awake() override;
    void Start() override;

    static void Declare(TypeBuilder<DragRotateLimit>& t);

protected:
    virtual float AxisRule(float previous, float current, float lo, float hi);
    void ResetStep();
    std::vector<Subscription> listening_;

private:
    void LimitStep();
};

// The same with the rotary dial's per-axis rule (a seam crossing runs on to maxLimit).
class DragRotateLimitRotaryDial : public DragRotateLimit {
public:
    static void Declare(TypeBuilder<DragRotateLimitRotaryDial>& t);

protected:
    float AxisRule(float previous, float current, float lo, float hi) override;
};

class DragRotate360Limit : public DragRotateLimit {
public:
    Handle<DragRotate360Base> dragRotate360Base;

    void Awake() override;
    void Start() override;

    static void Declare(TypeBuilder<DragRotate360Limit>& t);

private:
    void LimitStep360();
};

}  // namespace pw
