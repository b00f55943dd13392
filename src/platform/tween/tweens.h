#pragma once
// Making tweens: the calls game code uses. Every tween goes to the current engine's
// manager and is stepped in the tween phase of the frame.
//
//   Tweens::LocalMove(transform(), {0, 2, 0}, 1.5f)
//       .SetDelay(0.5f).SetEase(Ease::InOutSine).SetId(this)
//       .OnStart([this] { OnStarted.Invoke(); })
//       .OnComplete([this] { OnCompleted.Invoke(); });
//   Tweens::Kill(this);   // stops every tween identified by this component
//
// Transform tweens target their transform: they end silently when it is destroyed, and a
// tween whose id is a component ends silently when that component is destroyed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/transform.h"
#include "platform/tween/path_curve.h"
#include "platform/tween/tween_driver.h"
#include "platform/tween/tween_manager.h"

namespace pw {

class Material;

// Drives any value through a getter and a setter.
template <class T>
class ValueTweenDriver final : public TweenDriver {
public:
    ValueTweenDriver(std::function<T()> getter, std::function<void(T)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}
    void Begin(bool relative) override {
        start_ = getter_();
        if (relative) end_ = TweenValue<T>::Add(start_, end_);
    }
    void Apply(float p, bool snap) override {
        T v = TweenValue<T>::Lerp(start_, end_, p);
        setter_(snap ? TweenValue<T>::Snap(v) : v);
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_;
};

namespace Tweens {

// Position in world space, whole or one axis (0 x, 1 y, 2 z).
Tween Move(Transform* t, Vector3 end, float duration);
Tween MoveAxis(Transform* t, int axis, float end, float duration);
inline Tween MoveX(Transform* t, float end, float duration) {
    return MoveAxis(t, 0, end, duration);
}
inline Tween MoveY(Transform* t, float end, float duration) {
    return MoveAxis(t, 1, end, duration);
}
inline Tween MoveZ(Transform* t, float end, float duration) {
    return MoveAxis(t, 2, end, duration);
}
// Position under the parent.
Tween LocalMove(Transform* t, Vector3 end, float duration);
Tween LocalMoveAxis(Transform* t, int axis, float end, float duration);
inline Tween LocalMoveX(Transform* t, float end, float duration) {
    return LocalMoveAxis(t, 0, end, duration);
}
inline Tween LocalMoveY(Transform* t, float end, float duration) {
    return LocalMoveAxis(t, 1, end, duration);
}
inline Tween LocalMoveZ(Transform* t, float end, float duration) {
    return LocalMoveAxis(t, 2, end, duration);
}
// Local scale, whole, uniform or one axis.
Tween Scale(Transform* t, Vector3 end, float duration);
inline Tween Scale(Transform* t, float end, float duration) {
    return Scale(t, Vector3{end, end, end}, duration);
}
Tween ScaleAxis(Transform* t, int axis, float end, float duration);
inline Tween ScaleX(Transform* t, float end, float duration) {
    return ScaleAxis(t, 0, end, duration);
}
inline Tween ScaleY(Transform* t, float end, float duration) {
    return ScaleAxis(t, 1, end, duration);
}
inline Tween ScaleZ(Transform* t, float end, float duration) {
    return ScaleAxis(t, 2, end, duration);
}
// Rotation to Euler angles (degrees), world or local, reached as `mode` says.
Tween Rotate(Transform* t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform* t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
// Rotation to a quaternion, the shortest way (spherical interpolation).
Tween RotateQuaternion(Transform* t, Quaternion end, float duration);
Tween LocalRotateQuaternion(Transform* t, Quaternion end, float duration);

// Punches swing around the start value and come back to it.
Tween PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                    float elasticity = 1, bool snapping = false);
Tween PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                    float elasticity = 1);
Tween PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                 float elasticity = 1);
// Shakes jump randomly (the shared generator) around the start value, vibrato times a
// second, and come back to it. The offsets are drawn when the shake is made.
Tween ShakePosition(Transform* t, float duration, Vector3 strength = Vector3::one(),
                    int vibrato = 10, float randomness = 90, bool snapping = false,
                    bool fadeOut = true);
Tween ShakeRotation(Transform* t, float duration, Vector3 strength = {90, 90, 90}, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakeScale(Transform* t, float duration, Vector3 strength = Vector3::one(), int vibrato = 10,
                 float randomness = 90, bool fadeOut = true);

// Through the waypoints in straight lines at constant speed, from where the transform is
// when the tween starts (world or local positions).
Tween Path(Transform* t, std::vector<Vector3> waypoints, float duration, bool local = false);
// Along a curve of `type` through the points (see PathCurve for the Bezier grouping), at
// constant speed, sampled `resolution` times per curved piece; linear ease unless set.
// Starting a path on a transform stops the path it was following; its other tweens run on.
Tween Path(Transform* t, std::vector<Vector3> points, float duration, PathType type,
           bool local = false, int resolution = 10);

// Any float, vector, colour or rotation through a getter and a setter.
template <class T>
Tween To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    return TweenManager::Get().Create<ValueTweenDriver<T>>(duration, std::move(getter),
                                                           std::move(setter), end);
}

// A colour property of a material ("_BaseColor"); ends silently when the material is gone.
Tween MaterialColor(const std::shared_ptr<Material>& material, std::string property, Color end,
                    float duration);
Tween MaterialFloat(const std::shared_ptr<Material>& material, std::string property, float end,
                    float duration);

// Calls fn after `delay` seconds of tween time.
Tween DelayedCall(float delay, std::function<void()> fn);

inline int Kill(const TweenId& id, bool complete = false) {
    return TweenManager::Get().Kill(id, complete);
}
inline int KillTarget(const Object* target, bool complete = false) {
    return TweenManager::Get().KillTarget(target, complete);
}
inline int KillAll(bool complete = false) {
    return TweenManager::Get().KillAll(complete);
}
inline int Complete(const TweenId& id) {
    return TweenManager::Get().Complete(id);
}
inline bool IsTweening(const TweenId& id) {
    return TweenManager::Get().IsTweening(id);
}

}  // namespace Tweens
}  // namespace pw
