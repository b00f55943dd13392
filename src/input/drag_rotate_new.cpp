/*
 * Turns an object in its local space by the movement of the first finger that the filter returns.
 * Update raises the start event, calls Step while the finger moves, and raises the end event once
 * the finger is gone or rotation is disabled. DragRotateNew2 turns by the swipe in Rotate, with a
 * reversal by camera direction and optional limits, while DragRotateNew overrides Step and turns
 * about local x in SimpleRotate. Both need a camera, which FrameCamera looks up again when the
 * handle is empty.
 */
#include "input/drag_rotate_new.h"

#include <cmath>
#include <sstream>

#include "core/debug_util.h"
#include "input/lever_rules.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"

namespace pw {

void DragRotateNew2::Declare(TypeBuilder<DragRotateNew2>& t) {
    t.field("Camera", &DragRotateNew2::Camera)
        .field("rotationSpeed", &DragRotateNew2::rotationSpeed)
        .field("keepRotationDirectionOnCameraMinusForward",
               &DragRotateNew2::keepRotationDirectionOnCameraMinusForward)
        .field("rotationEnabled", &DragRotateNew2::rotationEnabled)
        .field("horizontalMoveAxisRotation", &DragRotateNew2::horizontalMoveAxisRotation)
        .field("VerticalMoveAxisRotation", &DragRotateNew2::VerticalMoveAxisRotation)
        .field("limitedRotation", &DragRotateNew2::limitedRotation)
        .field("minRotation", &DragRotateNew2::minRotation)
        .field("maxRotation", &DragRotateNew2::maxRotation)
        .event("OnRotationStartEvent", &DragRotateNew2::OnRotationStartEvent)
        .event("OnRotatedEvent", &DragRotateNew2::OnRotatedEvent)
        .event("OnRotationEndEvent", &DragRotateNew2::OnRotationEndEvent)
        .field("Use", &DragRotateNew2::Use)
        .op("SetRotationEnabled", &DragRotateNew2::SetRotationEnabled)
        .op("RemoveAllFingers", &DragRotateNew2::RemoveAllFingers);
}

void DragRotateNew2::Awake() {
    // The pw:: prefix is needed because the member Camera hides the type of the same name inside
    // this class.
    Camera = pw::Camera::Resolve(Camera.get(), gameObject());
    Use.UpdateRequiredSelectable(gameObject());
}

pw::Camera* DragRotateNew2::FrameCamera() {
    if (pw::Camera* cam = Camera.get()) return cam;
    // The camera may have come later or been destroyed: look again before giving up.
    Camera = pw::Camera::Resolve(nullptr, gameObject());
    if (pw::Camera* cam = Camera.get()) return cam;
    if (!warned_)
        Log::Error(std::string(typeName()) + " on '" + gameObject()->name +
                   "' has no camera; its swipes are ignored");
    warned_ = true;
    return nullptr;
}

void DragRotateNew2::Update() {
    const std::vector<Finger*> fingers = Use.UpdateAndGetFingers();
    if (!fingers.empty() && rotationEnabled) {
        const Vector2 input = fingers.front()->ScaledDelta() * rotationSpeed;
        // Leaves `rotating` as it is, so a finger held still neither starts a drag nor ends one.
        if (input.x == 0 && input.y == 0) return;
        // Tested before `rotating` is set, so a swipe without a camera raises no start event.
        if (!FrameCamera()) return;
        if (!rotating) {
            rotating = true;
            OnRotationStartEvent.Invoke();
            // A start listener may have destroyed the object or asked for its destruction, and
            // Step would then use its transform.
            if (!gameObject() || destroyRequested()) return;
        }
        Step(input);
    } else if (rotating) {
        rotating = false;
        OnRotationEndEvent.Invoke();
    }
}

void DragRotateNew2::Rotate(Vector2 input) {
    pw::Camera* cam = FrameCamera();
    if (!cam) return;
    const bool reverse =
        !keepRotationDirectionOnCameraMinusForward && cam->transform()->forward().z < 0;
    const Vector3 v =
        LocalSwipeTurn(horizontalMoveAxisRotation, VerticalMoveAxisRotation, input, reverse);
    const Quaternion current = transform()->localRotation();
    // Multiplying on the right turns about the object's own current axes; with the factors swapped
    // it would turn about the parent's axes.
    const Quaternion q = current * Quaternion::Euler(v);
    if (!limitedRotation) {
        transform()->SetLocalRotation(q);
        return;
    }
    // The onLimit of the previous turn goes in and is replaced by the new one, so this state has
    // to persist between frames.
    const LimitedRotation r = LimitLocalRotation(current, q, minRotation, maxRotation, onLimit);
    onLimit = r.onLimit;
    transform()->SetLocalRotation(r.rotation);
}

void DragRotateNew::Step(Vector2 input) {
    const float length = input.magnitude();
    // Scaled to unit length so that the fixed threshold in SimpleRotate judges direction and not
    // swipe speed: (3, 4) becomes (0.6, 0.8). The length test avoids a division by zero.
    SimpleRotate(length > 0 ? input * (1.0f / length) : input);
}

void DragRotateNew::SimpleRotate(Vector2 input) {
    pw::Camera* cam = FrameCamera();
    if (!cam) return;
    const Vector3 right = transform()->right();
    const Vector3 a = (Quaternion::AngleAxis(90, Vector3::up()) * right).normalized();
    const Vector3 b = (Quaternion::AngleAxis(-90, Vector3::right()) * right).normalized();
    // A dot product of exactly 0 counts as 1, so the sign is never 0.
    const int s = Vector3::Dot(cam->transform()->forward(), b) >= 0 ? 1 : -1;
    const Vector3 w = cam->transform()->TransformDirection(a);
    const float dot = w.x * input.x + w.z * input.y;
    const float c = input.x + input.y;
    const float t = SimpleRotateSpeed(s, c, w.x, rotationSpeed);
    if (DebugUtil::IsDebug) {
        std::ostringstream line;
        line << c << "    " << input.x << "   " << input.y;
        DebugUtil::Log(line.str());
    }
    // The swipe must run roughly along w. With w at (1, 0, 0), an input of (0.8, 0.6) gives 0.8
    // and turns the object, while (0.6, 0.8) gives 0.6 and leaves it.
    if (std::fabs(dot) > 0.7f)
        transform()->SetLocalRotation(transform()->localRotation() * Quaternion::Euler(t, 0, 0));
}

PW_REGISTER_COMPONENT(DragRotateNew2)
PW_REGISTER_COMPONENT(DragRotateNew)

}  // namespace pw
