/*
 * Plays lists of move, rotate or scale steps as tweens, one step per call. CallNextEvent picks an
 * index from currentEvent, advances currentEvent and hands the index to CallEventWithId. That
 * method lets BeginStep check the step and raise the called events, builds the tween from the
 * record, and passes it to Wire for delay, ease, id and callbacks. Move and scale lists stop after
 * the last step, while rotation lists start again. The tween started last is kept in curTween, and
 * destroying the component kills its tweens by id.
 */
#include "motion/tweening_sequence_event.h"

#include "motion/tween_step_rules.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"

namespace pw {

void TweeningSequenceEvent::Declare(TypeBuilder<TweeningSequenceEvent>& t) {
    using C = TweeningSequenceEvent;
    // Members are registered under the quoted names, so renaming a C++ member does not change the
    // name that data uses. The last op keeps the name of the virtual setter but runs the version
    // that takes an Object.
    t.event("OnStartEvent", &C::OnStartEvent)
        .field("canCallNextEvent", &C::canCallNextEvent)
        .field("currentEvent", &C::currentEvent)
        .event("OnAnyEventCalled", &C::OnAnyEventCalled)
        .event("OnAnyEventStarted", &C::OnAnyEventStarted)
        .event("OnAnyEventCompleted", &C::OnAnyEventCompleted)
        .op("CallNextEvent", &C::CallNextEvent)
        .op("CallEventWithId", &C::CallEventWithId)
        .op("SetCanCallNextEvent", &C::SetCanCallNextEvent)
        .op("SetCurrentEvent", &C::SetCurrentEvent)
        .op("SetCurrentEventTargetTransform", &C::SetCurrentEventTargetFromData);
}

// Finds the transform behind a GameObject or a Component and passes it to the virtual setter,
// which writes it into the current step of the derived class's list. A null or unrelated object
// fails both casts and leaves the step's target unchanged.
void TweeningSequenceEvent::SetCurrentEventTargetFromData(Object* o) {
    Transform* t = nullptr;
    if (auto* g = dynamic_cast<GameObject*>(o)) t = g->transform();
    if (auto* c = dynamic_cast<Component*>(o)) t = c->transform();
    if (!t) {
        Log::Warning(std::string(typeName()) + " on '" + gameObject()->name +
                     "': no object to set as the step's target");
        return;
    }
    SetCurrentEventTargetTransform(t);
}

void TweeningSequenceEvent::Start() {
    OnStartEvent.Invoke();
}

// The callbacks set in Wire capture this component and refer to its step list, so its tweens must
// not outlive it.
void TweeningSequenceEvent::OnDestroy() {
    Tweens::Kill(TweenId(this));
    Tweens::KillTarget(this);
}

// Valid ids run from 0 to count - 1; with an empty list every id fails.
bool TweeningSequenceEvent::CheckStepId(int id, size_t count) const {
    if (id >= 0 && id < static_cast<int>(count)) return true;
    Log::Error(std::string(typeName()) + " on '" + gameObject()->name + "': step id " +
               std::to_string(id) + " is outside the " + std::to_string(count) + " steps");
    return false;
}

Transform* TweeningSequenceEvent::ResolveTarget(const Handle<Transform>& target) {
    Transform* t = target.get();
    if (!t)
        Log::Warning(std::string(typeName()) + " on '" + gameObject()->name +
                     "': the step's target is gone");
    return t;
}

// Shared by the move and scale sequences. Being blocked by canCallNextEvent or having run past the
// end is a normal case here and returns without a log message.
void TweeningSequenceEvent::CallNextEventOnce(int count) {
    if (!canCallNextEvent) return;
    const int id = NextStepOnce(currentEvent, count);
    if (id < 0) return;
    // Advanced before the step is played, because CallEventWithId raises events whose handlers may
    // themselves call CallNextEvent or SetCurrentEvent. With 3 steps, the third call plays step 2
    // and leaves 3 here, and later calls do nothing until currentEvent is set back. The index also
    // advances when the step turns out to have no live target.
    currentEvent = id + 1;
    CallEventWithId(id);
}

// --- move ---

void TweeningMoveSequenceBase::Declare(TypeBuilder<TweeningMoveSequenceBase>& t) {
    t.base<TweeningSequenceEvent>()
        .field("tweeningMoveToPositionEvent",
               &TweeningMoveSequenceBase::tweeningMoveToPositionEvent)
        .op("StopCurrentTween", &TweeningMoveSequenceBase::StopCurrentTween);
}

void TweeningMoveSequenceBase::CallNextEvent() {
    CallNextEventOnce(static_cast<int>(tweeningMoveToPositionEvent.size()));
}

// Plays one step without looking at canCallNextEvent or changing currentEvent. Tweens of earlier
// steps are not stopped, so steps can overlap.
void TweeningMoveSequenceBase::CallEventWithId(int id) {
    Transform* target;
    SingleTweenMove* step = BeginStep(tweeningMoveToPositionEvent, id, target);
    // Null covers a bad id, a missing target, and a called-event handler that had this component
    // destroyed.
    if (!step) return;
    SingleTweenMove& s = *step;
    // When the plan is not whole, AxisRuleA lists exactly one axis, which is what makes
    // plan.axes[0] valid below. For (0,0,1) it is 2, so only targetPosition's z is used.
    const TweenAxisPlan plan = AxisRuleA(s.axesToChange);
    Tween tw;
    switch (space_) {
        case MoveSpace::Local:
            tw = plan.whole ? Tweens::LocalMove(target, s.targetPosition, s.moveTime)
                            : Tweens::LocalMoveAxis(target, plan.axes[0],
                                                    s.targetPosition[plan.axes[0]], s.moveTime);
            break;
        case MoveSpace::World:
            tw = plan.whole ? Tweens::Move(target, s.targetPosition, s.moveTime)
                            : Tweens::MoveAxis(target, plan.axes[0], s.targetPosition[plan.axes[0]],
                                               s.moveTime);
            break;
        case MoveSpace::OnOwnAxes:
            // The end point is worked out now, from the target's present position and orientation.
            // Moving or turning the target during the delay does not change it.
            tw = Tweens::Move(target,
                              MoveOnAxisEnd(target->position(), target->right(), target->up(),
                                            target->forward(), s.targetPosition, plan),
                              s.moveTime);
            break;
    }
    // Replaces the handle of the previous step, so StopCurrentTween reaches only the newest tween.
    curTween = Wire(tw, tweeningMoveToPositionEvent, id, s.moveDelay, s.moveEaseType);
}

// Uses currentEvent, the step to be played next, not the one now running. Once a move sequence has
// played its last step, currentEvent equals the list size and this logs an error.
void TweeningMoveSequenceBase::SetCurrentEventTargetTransform(Transform* target) {
    SetCurrentStepTarget(tweeningMoveToPositionEvent, target);
}

void TweeningMoveSequenceBase::StopCurrentTween() {
    curTween.Kill(false);
}

// --- rotate ---

void TweeningRotateSequenceBase::Declare(TypeBuilder<TweeningRotateSequenceBase>& t) {
    t.base<TweeningSequenceEvent>().field(
        "tweeningRotateToRotationEvent",
        &TweeningRotateSequenceBase::tweeningRotateToRotationEvent);
}

// Does not use CallNextEventOnce, since rotations wrap around. With 3 steps, a currentEvent of 3
// plays step 0 and leaves 1.
void TweeningRotateSequenceBase::CallNextEvent() {
    if (!canCallNextEvent) return;
    const int count = static_cast<int>(tweeningRotateToRotationEvent.size());
    const int id = NextStepCycling(currentEvent, count);
    // Fails only for an empty list, where NextStepCycling gives -1; unlike the move and scale
    // sequences, this case is logged as an error.
    if (!CheckStepId(id, count)) return;
    currentEvent = id + 1;
    CallEventWithId(id);
}

void TweeningRotateSequenceBase::CallEventWithId(int id) {
    Transform* target;
    SingleTweenRotate* step = BeginStep(tweeningRotateToRotationEvent, id, target);
    if (!step) return;
    SingleTweenRotate& s = *step;
    // Both forms set the local rotation. The quaternion form takes no rotateMode.
    Tween tw = asQuaternion_
                   ? Tweens::LocalRotateQuaternion(target, Quaternion::Euler(s.targetRotation),
                                                   s.rotationTime)
                   : Tweens::LocalRotate(target, s.targetRotation, s.rotationTime, s.rotateMode);
    curTween = Wire(tw, tweeningRotateToRotationEvent, id, s.rotationDelay, s.rotateEaseType);
}

void TweeningRotateSequenceBase::SetCurrentEventTargetTransform(Transform* target) {
    SetCurrentStepTarget(tweeningRotateToRotationEvent, target);
}

// --- scale ---

void TweeningScaleObjectSequenceEvent::Declare(TypeBuilder<TweeningScaleObjectSequenceEvent>& t) {
    t.base<TweeningSequenceEvent>()
        .field("tweeningScaleObjectEvent",
               &TweeningScaleObjectSequenceEvent::tweeningScaleObjectEvent)
        .op("CallEventWithIdCanCall", &TweeningScaleObjectSequenceEvent::CallEventWithIdCanCall);
}

void TweeningScaleObjectSequenceEvent::CallNextEvent() {
    CallNextEventOnce(static_cast<int>(tweeningScaleObjectEvent.size()));
}

// The gated way to play a chosen step; CallEventWithId itself ignores canCallNextEvent.
void TweeningScaleObjectSequenceEvent::CallEventWithIdCanCall(int id) {
    if (!canCallNextEvent) return;
    CallEventWithId(id);
}

void TweeningScaleObjectSequenceEvent::CallEventWithId(int id) {
    Transform* target;
    SingleTweenScale* step = BeginStep(tweeningScaleObjectEvent, id, target);
    if (!step) return;
    SingleTweenScale& s = *step;
    // The same rule as for moves: a single unit axis scales that axis, anything else the whole
    // vector. (1,1,0) therefore scales z as well.
    const TweenAxisPlan plan = AxisRuleA(s.axesToScale);
    Tween tw = plan.whole ? Tweens::Scale(target, s.targetScale, s.scaleTime)
                          : Tweens::ScaleAxis(target, plan.axes[0], s.targetScale[plan.axes[0]],
                                              s.scaleTime);
    curTween = Wire(tw, tweeningScaleObjectEvent, id, s.scaleDelay, s.scaleEaseType);
}

void TweeningScaleObjectSequenceEvent::SetCurrentEventTargetTransform(Transform* target) {
    SetCurrentStepTarget(tweeningScaleObjectEvent, target);
}

// Base classes are registered along with the concrete sequences. A new sequence type needs a
// Declare that names its base, and a line here.
PW_REGISTER_COMPONENT(TweeningSequenceEvent)
PW_REGISTER_COMPONENT(TweeningMoveSequenceBase)
PW_REGISTER_COMPONENT(TweeningMoveToPositionSequenceEvent)
PW_REGISTER_COMPONENT(TweeningMoveToWorldSequenceEvent)
PW_REGISTER_COMPONENT(TweeningMoveOnAxisSequenceEvent)
PW_REGISTER_COMPONENT(TweeningRotateSequenceBase)
PW_REGISTER_COMPONENT(TweeningRotateToRotationSequenceEvent)
PW_REGISTER_COMPONENT(TweeningRotateToQuaterionSequenceEvent)
PW_REGISTER_COMPONENT(TweeningScaleObjectSequenceEvent)

}  // namespace pw
