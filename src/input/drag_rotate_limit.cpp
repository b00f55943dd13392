/*
 * Holds a dragged object inside per-axis angle limits by listening to its driver's events. For
 * DragRotateBase, LimitStep rewrites newRotationValue during beforeRotationApplyEvent; for
 * DragRotate360Base, LimitStep360 corrects the transform itself on OnRotatedEvent. Both send each
 * axis through the virtual AxisRule and keep the outcome in previousUnclampedRotation as the
 * reference for the next frame. ResetStep, at the end of a drag, makes the next one take a fresh
 * reference. Awake finds the driver and has to run before Start, which subscribes.
 */
#include "input/drag_rotate_limit.h"

#include <cmath>

#include "core/angle_helpers.h"
#include "input/drag_rotate_360_base.h"
#include "input/drag_rotate_base.h"
#include "input/drag_rotate_checks.h"
#include "input/drag_rotate_rules.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"

namespace pw {

void DragRotateLimit::Declare(TypeBuilder<DragRotateLimit>& t) {
    t.field("minLimit", &DragRotateLimit::minLimit)
        .field("maxLimit", &DragRotateLimit::maxLimit)
        .check(CheckRotateLimit);
}

void DragRotateLimitRotaryDial::Declare(TypeBuilder<DragRotateLimitRotaryDial>& t) {
    t.base<DragRotateLimit>();
}

void DragRotate360Limit::Declare(TypeBuilder<DragRotate360Limit>& t) {
    t.base<DragRotateLimit>();
}

bool DragRotateLimit::CheckIfOnMaxLimit(Vector3Int axesToCheck, float precision) const {
    return AnglesWithin(transform()->eulerAngles(), maxLimit, axesToCheck, precision);
}

void DragRotateLimit::Awake() {
    dragRotateBase = GetComponent<DragRotateBase>();
}

void DragRotateLimit::Start() {
    DragRotateBase* driver = dragRotateBase.get();
    if (!driver) {
        Log::Error(std::string(typeName()) + " on '" + gameObject()->name +
                   "' needs a DragRotateBase on the same object");
        return;
    }
    listening_.push_back(driver->beforeRotationApplyEvent.Listen([this] { LimitStep(); }));
    listening_.push_back(driver->onRotationEndEvent.Listen([this] { ResetStep(); }));
}

float DragRotateLimit::AxisRule(float previous, float current, float lo, float hi) {
    return LimitAxis(previous, current, lo, hi);
}

// With limits 0..100, a jump from 50 to 80 exceeds the quarter range of 25, so LimitAxis returns
// 50; that 50 goes back to the driver and is also what the next frame is compared with.
void DragRotateLimit::LimitStep() {
    DragRotateBase* driver = dragRotateBase.get();
    if (!driver) return;
    const Vector3 current = driver->newRotationValue;
    // The first limited frame of a drag compares with where this drag began; comparing
    // with the rotation the driver started with would throw a dial turned in an earlier
    // drag back to its first rotation and hold it there.
    if (!limitEnabled) previousUnclampedRotation = driver->dragStartRotation.eulerAngles();
    Vector3 result;
    for (int c = 0; c < 3; ++c)
        result[c] = AxisRule(previousUnclampedRotation[c], current[c], minLimit[c], maxLimit[c]);
    driver->newRotationValue = result;
    previousUnclampedRotation = result;
    limitEnabled = true;
}

// previousUnclampedRotation may stay stale, because a false limitEnabled makes the next step
// overwrite it before reading it.
void DragRotateLimit::ResetStep() {
    limitEnabled = false;
    maxEnabled = false;
}

// maxEnabled goes in by reference and the axes run in the order x, y, z, so a seam crossing on x
// can change how y and z are treated in the same frame.
float DragRotateLimitRotaryDial::AxisRule(float previous, float current, float lo, float hi) {
    return RotaryDialLimitAxis(previous, current, lo, hi, maxEnabled);
}

void DragRotate360Limit::Awake() {
    dragRotate360Base = GetComponent<DragRotate360Base>();
}

// Does not call the base Start, so LimitStep is not subscribed for this class.
void DragRotate360Limit::Start() {
    DragRotate360Base* driver = dragRotate360Base.get();
    if (!driver) {
        Log::Error("DragRotate360Limit on '" + gameObject()->name +
                   "' needs a DragRotate360Base on the same object");
        return;
    }
    listening_.push_back(driver->OnRotatedEvent.Listen([this] { LimitStep360(); }));
    listening_.push_back(driver->OnRotationEndEvent.Listen([this] { ResetStep(); }));
}

void DragRotate360Limit::LimitStep360() {
    Transform* t = transform();
    const Vector3 e = EulerAnglesHelper::Euler_0_360_To_180_Minus180(t->localEulerAngles());
    if (!limitEnabled) previousUnclampedRotation = t->localEulerAngles();
    Vector3 result;
    for (int c = 0; c < 3; ++c)
        result[c] = AxisRule(previousUnclampedRotation[c], e[c], minLimit[c], maxLimit[c]);
    t->SetLocalEulerAngles(result);
    // Read back so that the reference has the notation the transform reports; LimitAxis wraps both
    // angles before comparing, so -30 and 330 count as equal.
    previousUnclampedRotation = t->localEulerAngles();
    limitEnabled = true;
}

PW_REGISTER_COMPONENT(DragRotateLimit)
PW_REGISTER_COMPONENT(DragRotateLimitRotaryDial)
PW_REGISTER_COMPONENT(DragRotate360Limit)

}  // namespace pw
