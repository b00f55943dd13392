/*
 * Turns the first finger's movement of this frame into a rotation of the object. Update scales the
 * movement, takes it from the camera's space to the world, crosses it with the view direction and
 * applies the result as Euler degrees.
 */
#include "input/drag_rotate.h"

#include <sstream>
#include <string>

#include "core/debug_util.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"

namespace pw {

void DragRotate::Declare(TypeBuilder<DragRotate>& t) {
    t.field("Camera", &DragRotate::Camera)
        .field("rotationSpeed", &DragRotate::rotationSpeed)
        .field("Use", &DragRotate::Use)
        .op("RemoveAllFingers", &DragRotate::RemoveAllFingers);
}

namespace {
void DebugLine(const char* label, Vector3 v) {
    if (!DebugUtil::IsDebug) return;
    std::ostringstream line;
    line << label << v;
    DebugUtil::Log(line.str());
}
}  // namespace

void DragRotate::Update() {
    const std::vector<Finger*> fingers = Use.UpdateAndGetFingers();
    if (fingers.empty()) return;
    const Vector2 d = fingers.front()->ScaledDelta();
    const Vector3 m{d.x * rotationSpeed, d.y * rotationSpeed, 0};
    // Tested before the camera is looked up, so a resting finger does not set off the
    // missing-camera error.
    if (m.x == 0 && m.y == 0) return;
    pw::Camera* cam = pw::Camera::Resolve(Camera.get(), gameObject());
    if (!cam) {
        if (!warned_)
            Log::Error("DragRotate on '" + gameObject()->name +
                       "' has no camera; its swipes are ignored");
        warned_ = true;
        return;
    }
    const Vector3 forward = cam->transform()->forward();
    const Vector3 dir = cam->transform()->TransformDirection(m);
    // The length of the cross product sets the size of the turn. With dir (2, 0, 0) and forward
    // (0, 0, 1) it is (0, -2, 0), a turn of -2 degrees about y.
    const Vector3 axis = Vector3::Cross(dir, forward);
    DebugLine("Raw: ", m);
    DebugLine("Transform: ", dir);
    DebugLine("Cross: ", axis);
    transform()->SetRotation(transform()->rotation() * Quaternion::Euler(axis));
}

PW_REGISTER_COMPONENT(DragRotate)

}  // namespace pw
