/*
 * Components that play one tween each time they are called. The first group keeps its settings in
 * a step record, fills in an empty target in Awake, and sends its tweens through WireRecord. The
 * older group derives from TweeningEventsBase, tweens its own transform, and sends its tweens
 * through that class's Wire, with events held on the component. In both groups CallEvent raises
 * the called event first, then checks that the component is still wanted, and only then starts a
 * tween. The helpers at the end start a plain move or shake without events.
 */
#include "motion/tweening_single_events.h"

#include "motion/tween_step_rules.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"

namespace pw {
namespace {

// The record's target, or nullptr (with a warning) when it is gone.
Transform* LiveTarget(const Component* owner, const Handle<Transform>& target) {
    // Looked up at each call rather than cached, because the target may be destroyed between
    // calls.
    Transform* t = target.get();
    if (!t)
        Log::Warning(std::string(owner->typeName()) + " on '" + owner->gameObject()->name +
                     "': the step's target is gone");
    return t;
}

// Applies a record's delay and ease to a tween and connects its start and completion events. The
// owner becomes the tween's id.
template <class Record>
void WireRecord(Component* owner, Tween tw, Record& r, float delay, Ease ease) {
    tw.SetDelay(delay).SetEase(ease).SetId(owner);
    // The callbacks hold a reference to the record, not a copy, so the record must stay in place
    // while the tween can still run. Handlers changed in the meantime are the ones that get
    // raised.
    tw.OnStart([&r] { r.OnEventStarted.Invoke(); });
    tw.OnComplete([&r] { r.OnEventCompleted.Invoke(); });
}

}  // namespace

// --- move with a record ---

void TweeningMoveEventNewBase::Declare(TypeBuilder<TweeningMoveEventNewBase>& t) {
    t.field("tweenMove", &TweeningMoveEventNewBase::tweenMove)
        .op("CallEvent", &TweeningMoveEventNewBase::CallEvent);
}

// Sets the default once, so a target cleared later is not filled in again; CallEvent then finds no
// target and logs a warning.
void TweeningMoveEventNewBase::Awake() {
    if (tweenMove.tweenTarget.empty()) tweenMove.tweenTarget = transform();
}

// Moves the target in world or local space, as chosen by world_. Calling it again does not stop a
// move that is already running.
void TweeningMoveEventNewBase::CallEvent() {
    SingleTweenMove& s = tweenMove;
    s.OnEventCalled.Invoke();
    Transform* target = LiveTarget(this, s.tweenTarget);
    // A handler of OnEventCalled may have asked for this component to be destroyed; no tween
    // should start after that.
    if (!target || destroyRequested()) return;
    // AxisRuleB can name several axes, unlike the rule used by sequences, hence the loop below.
    const TweenAxisPlan plan = AxisRuleB(s.axesToChange);
    if (plan.whole) {
        Tween tw = world_ ? Tweens::Move(target, s.targetPosition, s.moveTime)
                          : Tweens::LocalMove(target, s.targetPosition, s.moveTime);
        WireRecord(this, tw, s, s.moveDelay, s.moveEaseType);
        return;
    }
    // One tween per axis, each wired to the same record. (1,0,1) starts an x and a z tween, so the
    // started and completed events are raised twice; (0,0,0) starts none and raises only the
    // called event.
    for (int axis : plan.axes) {
        Tween tw = world_ ? Tweens::MoveAxis(target, axis, s.targetPosition[axis], s.moveTime)
                          : Tweens::LocalMoveAxis(target, axis, s.targetPosition[axis], s.moveTime);
        WireRecord(this, tw, s, s.moveDelay, s.moveEaseType);
    }
}

// --- rotate with a record ---

void TweeningRotateEventNewBase::Declare(TypeBuilder<TweeningRotateEventNewBase>& t) {
    t.field("tweenRotation", &TweeningRotateEventNewBase::tweenRotation)
        .op("CallEvent", &TweeningRotateEventNewBase::CallEvent);
}

void TweeningRotateEventNewBase::Awake() {
    if (tweenRotation.tweenTarget.empty()) tweenRotation.tweenTarget = transform();
}

// Rotates the target in local space, either through a quaternion built from the Euler angles or
// through the angles themselves. Only the second form uses rotateMode.
void TweeningRotateEventNewBase::CallEvent() {
    SingleTweenRotate& s = tweenRotation;
    s.OnEventCalled.Invoke();
    // Looked up after the called event, so a handler can still change the record's target for this
    // call.
    Transform* target = LiveTarget(this, s.tweenTarget);
    if (!target || destroyRequested()) return;
    Tween tw = asQuaternion_
                   ? Tweens::LocalRotateQuaternion(target, Quaternion::Euler(s.targetRotation),
                                                   s.rotationTime)
                   : Tweens::LocalRotate(target, s.targetRotation, s.rotationTime, s.rotateMode);
    WireRecord(this, tw, s, s.rotationDelay, s.rotateEaseType);
}

// --- scale with a record ---

void TweeningScaleObjectEventNew::Declare(TypeBuilder<TweeningScaleObjectEventNew>& t) {
    t.field("scaleTween", &TweeningScaleObjectEventNew::scaleTween)
        .op("CallEvent", &TweeningScaleObjectEventNew::CallEvent);
}

void TweeningScaleObjectEventNew::Awake() {
    if (scaleTween.tweenTarget.empty()) scaleTween.tweenTarget = transform();
}

// Starts a single tween to the whole targetScale vector.
void TweeningScaleObjectEventNew::CallEvent() {
    SingleTweenScale& s = scaleTween;
    s.OnEventCalled.Invoke();
    Transform* target = LiveTarget(this, s.tweenTarget);
    if (!target || destroyRequested()) return;
    WireRecord(this, Tweens::Scale(target, s.targetScale, s.scaleTime), s, s.scaleDelay,
               s.scaleEaseType);
}

// --- rotate by an angle ---

void TweeningRotateByAngle::Declare(TypeBuilder<TweeningRotateByAngle>& t) {
    t.field("tweenRotation", &TweeningRotateByAngle::tweenRotation)
        .op("CallEvent", &TweeningRotateByAngle::CallEvent);
}

void TweeningRotateByAngle::Awake() {
    if (tweenRotation.tweenTarget.empty()) tweenRotation.tweenTarget = transform();
}

// Turns by rotationAngle around targetAxis, one turn at a time: a call during a running turn
// raises OnEventCalled but starts nothing new.
void TweeningRotateByAngle::CallEvent() {
    SingleTweenRotateBy& s = tweenRotation;
    s.OnEventCalled.Invoke();
    if (destroyRequested()) return;
    // The right-hand factor is applied in the rotated frame. With an angle of 90 and the y axis,
    // each completed turn adds another 90 degrees about the object's own y axis, whichever way it
    // is tilted.
    const Quaternion end =
        transform()->rotation() * Quaternion::AngleAxis(s.rotationAngle, s.targetAxis);
    // Leaves the running turn and its end value untouched, so quick repeated calls do not add up.
    if (tween.IsPlaying()) return;
    Transform* target = LiveTarget(this, s.tweenTarget);
    if (!target) return;
    // Kept after completion; the last one is dropped when the next starts.
    tween.Kill(false);
    // Auto-kill is off, so the tween stays allocated after it completes; this class must kill it
    // itself, here before the next turn or in OnDestroy.
    Tween tw = Tweens::RotateQuaternion(target, end, s.rotationTime).SetAutoKill(false);
    WireRecord(this, tw, s, s.rotationDelay, s.rotateEaseType);
    // Stored so that the next call can test IsPlaying and kill this tween.
    tween = tw;
}

// Needed because a finished tween is not removed on its own. Passing false ends a running turn
// without completing it.
void TweeningRotateByAngle::OnDestroy() {
    tween.Kill(false);
}

// --- the older single steps ---

void TweeningEventsBase::Declare(TypeBuilder<TweeningEventsBase>& t) {
    t.event("OnEventCalled", &TweeningEventsBase::OnEventCalled)
        .event("OnEventStarted", &TweeningEventsBase::OnEventStarted)
        .event("OnEventCompleted", &TweeningEventsBase::OnEventCompleted)
        .op("CallEvent", &TweeningEventsBase::CallEvent);
}

// Wire's callbacks capture this component, so tweens carrying its id are killed before it goes
// away.
void TweeningEventsBase::OnDestroy() {
    Tweens::Kill(TweenId(this));
    Tweens::KillTarget(this);
}

// Common last step of the older events: sets delay and ease, tags the tween with this component so
// OnDestroy can find it, and connects the component's own started and completed events.
Tween TweeningEventsBase::Wire(Tween tw, float delay, Ease ease) {
    tw.SetDelay(delay).SetEase(ease).SetId(this);
    tw.OnStart([this] { OnEventStarted.Invoke(); });
    tw.OnComplete([this] { OnEventCompleted.Invoke(); });
    return tw;
}

void TweeningMoveToPositionEvent::Declare(TypeBuilder<TweeningMoveToPositionEvent>& t) {
    using C = TweeningMoveToPositionEvent;
    t.base<TweeningEventsBase>()
        .field("targetPosition", &C::targetPosition)
        .field("moveDelay", &C::moveDelay)
        .field("moveTime", &C::moveTime)
        .field("moveEaseType", &C::moveEaseType);
}

// Moves this object's own transform to a local position; there is no separate target to look up.
void TweeningMoveToPositionEvent::CallEvent() {
    OnEventCalled.Invoke();
    // OnEventCalled handlers can request destruction, and a tween started afterwards would act on
    // an object that is going away.
    if (destroyRequested()) return;
    Wire(Tweens::LocalMove(transform(), targetPosition, moveTime), moveDelay, moveEaseType);
}

void TweeningMoveRelativeToObjectEvent::Declare(TypeBuilder<TweeningMoveRelativeToObjectEvent>& t) {
    using C = TweeningMoveRelativeToObjectEvent;
    t.base<TweeningEventsBase>()
        .field("object", &C::object)
        .field("distance", &C::distance)
        .field("moveDelay", &C::moveDelay)
        .field("moveTime", &C::moveTime)
        .field("moveEaseType", &C::moveEaseType);
}

// Moves this object along the line towards another one, by a fixed distance rather than all the
// way.
void TweeningMoveRelativeToObjectEvent::CallEvent() {
    OnEventCalled.Invoke();
    if (destroyRequested()) return;
    // Looked up after the called event, so a handler may still choose the object. If it is gone, a
    // warning is logged and nothing moves.
    Transform* o = LiveTarget(this, object);
    if (!o) return;
    const Vector3 p = transform()->position();
    // Both positions are world positions, read once, so the end point does not follow the other
    // object. From (0,0,0) towards (10,0,0), a distance of 3 ends at (3,0,0), 15 overshoots to
    // (15,0,0), and -3 moves away to (-3,0,0).
    const Vector3 end = p + (o->position() - p).normalized() * distance;
    Wire(Tweens::Move(transform(), end, moveTime), moveDelay, moveEaseType);
}

void TweeningRotateToRotationEvent::Declare(TypeBuilder<TweeningRotateToRotationEvent>& t) {
    using C = TweeningRotateToRotationEvent;
    t.base<TweeningEventsBase>()
        .field("targetRotation", &C::targetRotation)
        .field("rotationDelay", &C::rotationDelay)
        .field("rotationTime", &C::rotationTime)
        .field("rotationEaseType", &C::rotationEaseType)
        .field("rotateMode", &C::rotateMode);
}

// Tweens this transform's local rotation to the given angles; rotateMode is passed through to the
// tween.
void TweeningRotateToRotationEvent::CallEvent() {
    OnEventCalled.Invoke();
    if (destroyRequested()) return;
    Wire(Tweens::LocalRotate(transform(), targetRotation, rotationTime, rotateMode), rotationDelay,
         rotationEaseType);
}

void TweeningScaleObjectEvent::Declare(TypeBuilder<TweeningScaleObjectEvent>& t) {
    using C = TweeningScaleObjectEvent;
    t.base<TweeningEventsBase>()
        .field("targetScale", &C::targetScale)
        .field("scaleDelay", &C::scaleDelay)
        .field("scaleTime", &C::scaleTime)
        .field("scaleEaseType", &C::scaleEaseType);
}

// Takes this transform to targetScale as a whole, with no choice of axes.
void TweeningScaleObjectEvent::CallEvent() {
    OnEventCalled.Invoke();
    if (destroyRequested()) return;
    Wire(Tweens::Scale(transform(), targetScale, scaleTime), scaleDelay, scaleEaseType);
}

// --- helpers ---

void DoMoveTransformTween::Declare(TypeBuilder<DoMoveTransformTween>& t) {
    t.field("targetMovePositon", &DoMoveTransformTween::targetMovePositon)
        .field("moveDuration", &DoMoveTransformTween::moveDuration)
        .field("snap", &DoMoveTransformTween::snap)
        .op("MoveToTargetPosition", &DoMoveTransformTween::MoveToTargetPosition);
}

// Starts a local move with no delay, ease setting or events of its own. The id ties the tween to
// this component.
void DoMoveTransformTween::MoveToTargetPosition() {
    Tweens::LocalMove(transform(), targetMovePositon, moveDuration).SetSnapping(snap).SetId(this);
}

void DoShakeCameraTween::Declare(TypeBuilder<DoShakeCameraTween>& t) {
    using C = DoShakeCameraTween;
    t.field("_camera", &C::_camera)
        .field("duration", &C::duration)
        .field("strength", &C::strength)
        .field("vibratio", &C::vibratio)
        .field("randomness", &C::randomness)
        .field("fadeOut", &C::fadeOut)
        .op("ShakeCamera", &C::ShakeCamera);
}

// The main camera is picked once, here. If there is none yet, a camera that appears later is not
// picked up by itself.
void DoShakeCameraTween::Awake() {
    if (_camera.empty()) _camera = Camera::main();
}

// Shakes the position of the camera's transform, not of this object. The camera is checked at each
// call, since it may be missing or destroyed by then.
void DoShakeCameraTween::ShakeCamera() {
    Camera* cam = _camera.get();
    if (!cam) {
        Log::Warning("DoShakeCameraTween on '" + gameObject()->name + "' has no camera to shake");
        return;
    }
    Tweens::ShakePosition(cam->transform(), duration, strength, vibratio, randomness, false,
                          fadeOut)
        .SetId(this);
}

void DoShakeScaleTransformTween::Declare(TypeBuilder<DoShakeScaleTransformTween>& t) {
    using C = DoShakeScaleTransformTween;
    t.field("duration", &C::duration)
        .field("strength", &C::strength)
        .field("vibratio", &C::vibratio)
        .field("randomness", &C::randomness)
        .field("fadeOut", &C::fadeOut)
        .op("ShakeScaleTransform", &C::ShakeScaleTransform);
}

// Shakes the scale of this object's own transform, so unlike the camera shake it has no target to
// check.
void DoShakeScaleTransformTween::ShakeScaleTransform() {
    Tweens::ShakeScale(transform(), duration, strength, vibratio, randomness, fadeOut).SetId(this);
}

// Shared bases are registered as well as the components built on them; a new component needs a
// line here besides its Declare.
PW_REGISTER_COMPONENT(TweeningMoveEventNewBase)
PW_REGISTER_COMPONENT(TweeningMoveToPositionEventNew)
PW_REGISTER_COMPONENT(TweeningMoveToWorldPositionEvent)
PW_REGISTER_COMPONENT(TweeningRotateEventNewBase)
PW_REGISTER_COMPONENT(TweeningRotateToRotationEventNew)
PW_REGISTER_COMPONENT(TweeningRotateToQuaterionRotationEvent)
PW_REGISTER_COMPONENT(TweeningScaleObjectEventNew)
PW_REGISTER_COMPONENT(TweeningRotateByAngle)
PW_REGISTER_COMPONENT(TweeningEventsBase)
PW_REGISTER_COMPONENT(TweeningMoveToPositionEvent)
PW_REGISTER_COMPONENT(TweeningMoveRelativeToObjectEvent)
PW_REGISTER_COMPONENT(TweeningRotateToRotationEvent)
PW_REGISTER_COMPONENT(TweeningScaleObjectEvent)
PW_REGISTER_COMPONENT(DoMoveTransformTween)
PW_REGISTER_COMPONENT(DoShakeCameraTween)
PW_REGISTER_COMPONENT(DoShakeScaleTransformTween)

}  // namespace pw
