/*
 * Makes tweens that write to transforms and materials. Each factory passes its arguments to the
 * manager's Create, which builds a driver; Begin then captures the start value and Apply turns
 * progress into a write, so Begin has to come first. Because the start is read in Begin, a tween
 * sets off from where its target is at that moment, not where it was when the tween was made.
 * Relative ends are rewritten in place, so a second relative Begin on the same driver would add
 * the start again. Targets are looked up at each step, and a write to a missing one is skipped.
 */
#include "platform/tween/tweens.h"

#include <cmath>

#include "platform/log/log.h"
#include "platform/render/material.h"
#include "platform/tween/punch_shake.h"

namespace pw {

namespace {

// Selects the accessor pair in Read and Write, so one driver class serves several properties. A
// new value needs a case in both switches; without one, Read returns a default vector and Write
// does nothing.
enum class TransformProperty { Position, LocalPosition, LocalScale, LocalEuler };

Vector3 Read(const Transform* t, TransformProperty p) {
    switch (p) {
        case TransformProperty::Position:
            return t->position();
        case TransformProperty::LocalPosition:
            return t->localPosition();
        case TransformProperty::LocalScale:
            return t->localScale();
        case TransformProperty::LocalEuler:
            return t->localEulerAngles();
    }
    return {};
}

void Write(Transform* t, TransformProperty p, Vector3 v) {
    switch (p) {
        case TransformProperty::Position:
            t->SetPosition(v);
            break;
        case TransformProperty::LocalPosition:
            t->SetLocalPosition(v);
            break;
        case TransformProperty::LocalScale:
            t->SetLocalScale(v);
            break;
        case TransformProperty::LocalEuler:
            t->SetLocalEulerAngles(v);
            break;
    }
}

// Rounds each component to a whole number, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
Vector3 SnapVector(Vector3 v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}

// Position or scale, whole (axis -1) or one axis.
class TransformDriver final : public TweenDriver {
public:
    // For a single axis, only that component of `end` counts; the others are never written.
    TransformDriver(Transform* t, TransformProperty p, int axis, Vector3 end)
        : target_(t), property_(p), axis_(axis), end_(end) {}
    bool TargetAlive() const override { return !target_.gone(); }
    void Begin(bool relative) override {
        if (Transform* t = target_.get()) start_ = Read(t, property_);
        // A whole-vector tween adds the full start here, while a single axis adds only its own
        // component on the next line. With axis 1, start (1, 2, 3) and end (0, 5, 0), the end
        // becomes (0, 7, 0).
        if (relative) end_ = end_ + (axis_ < 0 ? start_ : Vector3{});
        if (relative && axis_ >= 0) end_[axis_] += start_[axis_];
    }
    void Apply(float p, bool snap) override {
        Transform* t = target_.get();
        if (!t) return;
        // Unclamped, so progress outside 0..1 overshoots: from 0 to 10, a progress of 1.1 gives
        // 11.
        Vector3 v = Vector3::LerpUnclamped(start_, end_, p);
        if (snap) v = SnapVector(v);
        if (axis_ < 0) {
            Write(t, property_, v);
        } else {
            // The current value is read again at each step and only one component replaced, so
            // tweens on the other axes of the same transform can run alongside without being
            // overwritten.
            Vector3 now = Read(t, property_);
            now[axis_] = v[axis_];
            Write(t, property_, now);
        }
    }

private:
    Handle<Transform> target_;
    TransformProperty property_;
    int axis_;
    Vector3 start_, end_;
};

enum class RotationKind { Euler, Quaternion };

// Turns a transform in one of two ways: a quaternion end is reached by spherical interpolation,
// while Euler angles become a per-axis change that Apply scales by progress. Both work from the
// rotation captured in Begin, in world or local space as `world_` says. Snapping is ignored.
class RotationDriver final : public TweenDriver {
public:
    RotationDriver(Transform* t, bool world, RotateMode mode, Vector3 euler)
        : target_(t), world_(world), mode_(mode), euler_(euler) {}
    RotationDriver(Transform* t, bool world, Quaternion end)
        : target_(t), world_(world), slerp_(true), endQ_(end) {}
    bool TargetAlive() const override { return !target_.gone(); }
    void Begin(bool relative) override {
        Transform* t = target_.get();
        if (!t) return;
        startQ_ = world_ ? t->rotation() : t->localRotation();
        if (slerp_) {
            // Multiplying on the right makes the relative turn happen about the object's own axes
            // as they stand at the start.
            if (relative) endQ_ = startQ_ * endQ_;
            return;
        }
        // The angles are derived from a quaternion, which keeps no count of whole turns, so they
        // may differ from the angles last set.
        startE_ = startQ_.eulerAngles();
        switch (mode_) {
            case RotateMode::Fast: {
                Vector3 end = relative ? startE_ + euler_ : euler_;
                // Takes the shorter way on each axis separately: from 350 to 10 the change is +20,
                // not -340. This holds for relative ends too, so adding 270 turns by -90.
                for (int i = 0; i < 3; ++i) change_[i] = Mathf::DeltaAngle(startE_[i], end[i]);
                break;
            }
            case RotateMode::FastBeyond360:
                // No wrapping here, so whole turns survive: from 90 to an absolute 720 the change
                // is 630.
                change_ = relative ? euler_ : euler_ - startE_;
                break;
            case RotateMode::WorldAxisAdd:
            case RotateMode::LocalAxisAdd:
                // These modes add the angles whether or not the tween is relative.
                change_ = euler_;
                break;
        }
    }
    void Apply(float p, bool) override {
        Transform* t = target_.get();
        if (!t) return;
        Quaternion q;
        // The side of the product decides the axes: an added turn on the left is about the world
        // axes (the parent's, for a local tween), on the right about the object's own. Progress
        // scales the angles rather than a finished quaternion, so adding 720 on one axis really
        // turns twice, being at 180 when progress is 0.25.
        if (slerp_)
            q = Quaternion::SlerpUnclamped(startQ_, endQ_, p);
        else if (mode_ == RotateMode::WorldAxisAdd)
            q = Quaternion::Euler(change_ * p) * startQ_;
        else if (mode_ == RotateMode::LocalAxisAdd)
            q = startQ_ * Quaternion::Euler(change_ * p);
        else
            q = Quaternion::Euler(startE_ + change_ * p);
        if (world_)
            t->SetRotation(q);
        else
            t->SetLocalRotation(q);
    }

private:
    Handle<Transform> target_;
    bool world_;
    // Read only when `slerp_` is false.
    RotateMode mode_ = RotateMode::Fast;
    bool slerp_ = false;
    // `change_` is the whole turn in degrees from start to end; Begin fills it only for Euler
    // ends.
    Vector3 euler_, startE_, change_;
    Quaternion startQ_, endQ_;
};

// Moves, turns or scales a transform by an offset around where it started: punch and shake
// differ only in how the offset runs over the tween.
class OffsetDriver : public TweenDriver {
public:
    OffsetDriver(Transform* t, TransformProperty p) : target_(t), property_(p) {}
    bool TargetAlive() const override { return !target_.gone(); }
    // The relative flag has no effect, as the motion is always an offset from the start.
    void Begin(bool) override {
        if (Transform* t = target_.get()) {
            start_ = Read(t, property_);
            startQ_ = t->localRotation();
        }
    }
    void Apply(float p, bool snap) override {
        Transform* t = target_.get();
        if (!t) return;
        const Vector3 offset = OffsetAt(p);
        // Rotation offsets are composed with the starting quaternion instead of being added to
        // Euler angles, so they turn about the object's own starting axes. Snapping does not apply
        // to them.
        if (property_ == TransformProperty::LocalEuler) {
            t->SetLocalRotation(startQ_ * Quaternion::Euler(offset));
            return;
        }
        // Offsets are added to the captured start, never to the current value, so they do not pile
        // up: from 5, offsets of 1 and then -1 give 6 and then 4. Other writes to the property
        // during the tween are overwritten.
        Vector3 v = start_ + offset;
        Write(t, property_, snap ? SnapVector(v) : v);
    }

protected:
    // The offset from the start at progress p, in degrees when the property is LocalEuler.
    virtual Vector3 OffsetAt(float p) const = 0;

private:
    Handle<Transform> target_;
    TransformProperty property_;
    Vector3 start_;
    Quaternion startQ_;
};

class PunchDriver final : public OffsetDriver {
public:
    PunchDriver(Transform* t, TransformProperty p, Vector3 punch, int vibrato, float elasticity)
        : OffsetDriver(t, p), punch_(punch), vibrato_(vibrato), elasticity_(elasticity) {}

private:
    // One factor scales the whole vector, so the swing stays on the line through the start along
    // `punch_`.
    Vector3 OffsetAt(float p) const override {
        return punch_ * PunchFactor(p, vibrato_, elasticity_);
    }
    Vector3 punch_;
    int vibrato_;
    float elasticity_;
};

// Plays back a list of offsets fixed at construction, so running through the same progress again
// does not draw new random ones.
class ShakeDriver final : public OffsetDriver {
public:
    ShakeDriver(Transform* t, TransformProperty p, std::vector<Vector3> offsets)
        : OffsetDriver(t, p), offsets_(std::move(offsets)) {}

private:
    Vector3 OffsetAt(float p) const override { return ShakeOffsetAt(offsets_, p); }
    std::vector<Vector3> offsets_;
};

// Moves a transform along a curve built in Begin, and records the waypoint reached so that it can
// be asked for between steps.
class PathDriver final : public TweenDriver {
public:
    PathDriver(Transform* t, bool local, std::vector<Vector3> points, PathType type, int resolution)
        : target_(t),
          local_(local),
          type_(type),
          resolution_(resolution),
          points_(std::move(points)) {}
    bool TargetAlive() const override { return !target_.gone(); }
    bool followsPath() const override { return true; }
    void Begin(bool relative) override {
        Transform* t = target_.get();
        if (!t) return;
        const Vector3 start = local_ ? t->localPosition() : t->position();
        // Each point is relative to the start, not to the point before it: from x = 1, points at 2
        // and 4 become 3 and 5.
        if (relative)
            for (Vector3& p : points_) p = start + p;
        // Built here rather than in the constructor because the curve's first point is the
        // transform's position when the tween begins.
        curve_ = PathCurve::Build(start, points_, type_, resolution_);
        if (curve_.droppedPoints() > 0)
            Log::Warning("Path on '" + t->gameObject()->name +
                         "': " + std::to_string(curve_.droppedPoints()) +
                         " points do not make a whole waypoint and are left out");
    }
    void Apply(float p, bool snap) override {
        Transform* t = target_.get();
        // Without samples there is no position to take, so the transform stays where it is.
        if (!t || curve_.samples().empty()) return;
        Vector3 v = curve_.At(p);
        // Taken from progress, so snapping the position does not affect it.
        reached_ = curve_.WaypointAt(p);
        if (snap) v = SnapVector(v);
        if (local_)
            t->SetLocalPosition(v);
        else
            t->SetPosition(v);
    }
    int waypoint() const override { return reached_; }

private:
    Handle<Transform> target_;
    bool local_;
    PathType type_;
    int resolution_;
    std::vector<Vector3> points_;
    PathCurve curve_;
    // Stays -1 until Apply first moves the transform.
    int reached_ = -1;
};

// Blends a colour property of a material. The weak pointer does not keep the material alive, and
// its expiry is what ends the tween. Snapping is ignored.
class MaterialColorDriver final : public TweenDriver {
public:
    static constexpr bool kPollsTarget = true;
    MaterialColorDriver(const std::shared_ptr<Material>& m, std::string property, Color end)
        : material_(m), property_(std::move(property)), end_(end) {}
    bool TargetAlive() const override { return !material_.expired(); }
    void Begin(bool relative) override {
        if (auto m = material_.lock()) start_ = m->GetColor(property_);
        if (relative) end_ = start_ + end_;
    }
    void Apply(float p, bool) override {
        if (auto m = material_.lock()) m->SetColor(property_, start_ + (end_ - start_) * p);
    }

private:
    std::weak_ptr<Material> material_;
    std::string property_;
    Color start_, end_;
};

// The float counterpart of MaterialColorDriver, which does honour snapping by rounding the value
// written.
class MaterialFloatDriver final : public TweenDriver {
public:
    static constexpr bool kPollsTarget = true;
    MaterialFloatDriver(const std::shared_ptr<Material>& m, std::string property, float end)
        : material_(m), property_(std::move(property)), end_(end) {}
    bool TargetAlive() const override { return !material_.expired(); }
    void Begin(bool relative) override {
        if (auto m = material_.lock()) start_ = m->GetFloat(property_);
        if (relative) end_ += start_;
    }
    void Apply(float p, bool snap) override {
        // Progress is not clamped: from 2 to 6, 0.25 gives 3 and 1.25 gives 7.
        float v = start_ + (end_ - start_) * p;
        if (auto m = material_.lock()) m->SetFloat(property_, snap ? std::round(v) : v);
    }

private:
    std::weak_ptr<Material> material_;
    std::string property_;
    float start_ = 0, end_;
};

// Changes nothing, for tweens that are wanted only for their timing and callbacks.
class NothingDriver final : public TweenDriver {
public:
    void Begin(bool) override {}
    void Apply(float, bool) override {}
};

// Tweens of a missing transform end at their first step, silently.
Tween OnTransform(Transform* t, Tween tween) {
    return t ? tween.SetTarget(t) : tween;
}

// D's constructor must take the transform first and then `args` in the order given. The transform
// is also set as the tween's target, unless it is null.
template <class D, class... A>
Tween TransformTween(Transform* t, float duration, A&&... args) {
    Tween tw = TweenManager::Get().Create<D>(duration, t, std::forward<A>(args)...);
    return OnTransform(t, tw);
}

// One axis of a position or scale; an axis outside 0..2 is taken as the nearest one.
Tween AxisTween(Transform* t, TransformProperty property, int axis, float end, float duration) {
    // The clamp keeps the index within the vector, and also keeps -1 from reaching
    // TransformDriver, where it would mean the whole vector.
    const int a = std::clamp(axis, 0, 2);
    Vector3 v;
    v[a] = end;
    return TransformTween<TransformDriver>(t, duration, property, a, v);
}

// Shakes come from scene data: a huge duration or vibrato must not size a huge allocation.
constexpr float kMaxShakeSteps = 1000;
// The number of offsets in a shake: seconds times vibrato, between 2 and 1000. Half a second at 10
// gives 5, and a zero duration gives 2. Past the upper limit the jumps come slower than asked: 200
// seconds at 10 would need 2000, so the 1000 allowed make 5 a second.
int ShakeCount(float duration, int vibrato) {
    const float steps = std::max(0.0f, duration) * static_cast<float>(std::max(1, vibrato));
    // The limit is applied before rounding, so the converted value always fits an int.
    return std::max(2, static_cast<int>(std::lround(std::min(steps, kMaxShakeSteps))));
}

}  // namespace

namespace Tweens {

Tween Move(Transform* t, Vector3 end, float duration) {
    return TransformTween<TransformDriver>(t, duration, TransformProperty::Position, -1, end);
}
Tween MoveAxis(Transform* t, int axis, float end, float duration) {
    return AxisTween(t, TransformProperty::Position, axis, end, duration);
}
Tween LocalMove(Transform* t, Vector3 end, float duration) {
    return TransformTween<TransformDriver>(t, duration, TransformProperty::LocalPosition, -1, end);
}
Tween LocalMoveAxis(Transform* t, int axis, float end, float duration) {
    return AxisTween(t, TransformProperty::LocalPosition, axis, end, duration);
}
Tween Scale(Transform* t, Vector3 end, float duration) {
    return TransformTween<TransformDriver>(t, duration, TransformProperty::LocalScale, -1, end);
}
Tween ScaleAxis(Transform* t, int axis, float end, float duration) {
    return AxisTween(t, TransformProperty::LocalScale, axis, end, duration);
}
Tween Rotate(Transform* t, Vector3 euler, float duration, RotateMode mode) {
    Tween tw = TransformTween<RotationDriver>(t, duration, true, mode, euler);
    // RotationDriver adds the angles in these two modes anyway; the flag makes the tween itself
    // relative as well.
    return mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd ? tw.SetRelative()
                                                                                : tw;
}
Tween LocalRotate(Transform* t, Vector3 euler, float duration, RotateMode mode) {
    Tween tw = TransformTween<RotationDriver>(t, duration, false, mode, euler);
    return mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd ? tw.SetRelative()
                                                                                : tw;
}
// A quaternion cannot express several turns; for those, use Rotate with FastBeyond360 or one of
// the add modes.
Tween RotateQuaternion(Transform* t, Quaternion end, float duration) {
    return TransformTween<RotationDriver>(t, duration, true, end);
}
Tween LocalRotateQuaternion(Transform* t, Quaternion end, float duration) {
    return TransformTween<RotationDriver>(t, duration, false, end);
}
Tween PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity,
                    bool snapping) {
    return TransformTween<PunchDriver>(t, duration, TransformProperty::LocalPosition, punch,
                                       vibrato, elasticity)
        .SetSnapping(snapping);
}
// `punch` is in degrees and is applied to the local rotation.
Tween PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return TransformTween<PunchDriver>(t, duration, TransformProperty::LocalEuler, punch, vibrato,
                                       elasticity);
}
Tween PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return TransformTween<PunchDriver>(t, duration, TransformProperty::LocalScale, punch, vibrato,
                                       elasticity);
}
Tween ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                    bool snapping, bool fadeOut) {
    // The offsets are counted from seconds times vibrato, so linear ease is needed to keep the
    // jumps evenly paced; another ease would bunch them together.
    return TransformTween<ShakeDriver>(
               t, duration, TransformProperty::LocalPosition,
               ShakeOffsets(ShakeCount(duration, vibrato), strength, randomness, fadeOut))
        .SetSnapping(snapping)
        .SetEase(Ease::Linear);
}
Tween ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    // `strength` is in degrees here, as the offsets are turned into rotations about the starting
    // one.
    return TransformTween<ShakeDriver>(
               t, duration, TransformProperty::LocalEuler,
               ShakeOffsets(ShakeCount(duration, vibrato), strength, randomness, fadeOut))
        .SetEase(Ease::Linear);
}
Tween ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                 bool fadeOut) {
    return TransformTween<ShakeDriver>(
               t, duration, TransformProperty::LocalScale,
               ShakeOffsets(ShakeCount(duration, vibrato), strength, randomness, fadeOut))
        .SetEase(Ease::Linear);
}
Tween Path(Transform* t, std::vector<Vector3> waypoints, float duration, bool local) {
    return Path(t, std::move(waypoints), duration, PathType::Linear, local);
}
Tween Path(Transform* t, std::vector<Vector3> points, float duration, PathType type, bool local,
           int resolution) {
    // One path at a time per object: a new one takes over from where the old one got to.
    if (t) TweenManager::Get().KillPaths(t);
    // Created only after KillPaths has run, since the new path follows the same transform.
    return TransformTween<PathDriver>(t, duration, local, std::move(points), type, resolution)
        .SetEase(Ease::Linear);
}
// With a null material the driver's TargetAlive is false from the start.
Tween MaterialColor(const std::shared_ptr<Material>& material, std::string property, Color end,
                    float duration) {
    return TweenManager::Get().Create<MaterialColorDriver>(duration, material, std::move(property),
                                                           end);
}
Tween MaterialFloat(const std::shared_ptr<Material>& material, std::string property, float end,
                    float duration) {
    return TweenManager::Get().Create<MaterialFloatDriver>(duration, material, std::move(property),
                                                           end);
}
// The tween itself has no length: the delay provides the wait and completion makes the call. It
// has no target, so if `fn` uses a component, give the tween that component as its id to have it
// end with the component.
Tween DelayedCall(float delay, std::function<void()> fn) {
    return TweenManager::Get().Create<NothingDriver>(0.0f).SetDelay(delay).OnComplete(
        std::move(fn));
}

}  // namespace Tweens
}  // namespace pw
