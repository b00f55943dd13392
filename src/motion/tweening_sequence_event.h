#pragma once
// Tweening sequences: a list of steps played by index (CallEventWithId) or one after another
// (CallNextEvent). A sequence raises its every-step event before the step's own, and gives
// its tweens itself as id, so they stop (without completing) when it is destroyed.
#include "motion/record_list.h"
#include "motion/tween_steps.h"
#include "platform/tween/tweens.h"

namespace pw {

class TweeningSequenceEvent : public Component {
public:
    SceneEvent<> OnStartEvent;
    bool canCallNextEvent = true;
    // The step CallNextEvent plays next.
    int currentEvent = 0;
    SceneEvent<> OnAnyEventCalled, OnAnyEventStarted, OnAnyEventCompleted;

    bool CanCallNextEvent() const { return canCallNextEvent; }
    void SetCanCallNextEvent(bool v) { canCallNextEvent = v; }
    int CurrentEvent() const { return currentEvent; }
    void SetCurrentEvent(int v) { currentEvent = v; }

    virtual void CallNextEvent() = 0;
    virtual void CallEventWithId(int id) = 0;
    // Sets the target of step currentEvent.
    virtual void SetCurrentEventTargetTransform(Transform* target) = 0;

    void Start() override;
    void OnDestroy() override;

    static void Declare(TypeBuilder<TweeningSequenceEvent>& t);

protected:
    // False, with an error, when id is outside a list of `count` steps.
    bool CheckStepId(int id, size_t count) const;
    // The step's target, or nullptr (with a warning) when it is gone.
    Transform* ResolveTarget(const Handle<Transform>& target);
    // Starts step `id`: checks the id, defaults the step's target to this object and raises
    // the called events. The step, with its live target in `target`, or nullptr when there
    // is nothing to tween.
    template <class R>
    R* BeginStep(RecordList<R>& list, int id, Transform*& target) {
        target = nullptr;
        if (!CheckStepId(id, list.size())) return nullptr;
        R& s = list[id];
        if (s.tweenTarget.empty()) s.tweenTarget = transform();
        OnAnyEventCalled.Invoke();
        s.OnEventCalled.Invoke();
        target = ResolveTarget(s.tweenTarget);
        if (!target || destroyRequested()) return nullptr;
        return &s;
    }
    // Sets the target of step currentEvent of `list`.
    template <class R>
    void SetCurrentStepTarget(RecordList<R>& list, Transform* target) {
        if (!CheckStepId(currentEvent, list.size())) return;
        list[currentEvent].tweenTarget = target;
    }
    // CallNextEvent for sequences that stop after their last step.
    void CallNextEventOnce(int count);
    // Gives a step's tween its delay, ease, id and the step's start and completion events.
    template <class List>
    Tween Wire(Tween tw, List& list, int id, float delay, Ease ease) {
        tw.SetDelay(delay).SetEase(ease).SetId(this);
        tw.OnStart([this, &list, id] {
            OnAnyEventStarted.Invoke();
            if (id < static_cast<int>(list.size())) list[id].OnEventStarted.Invoke();
        });
        tw.OnComplete([this, &list, id] {
            OnAnyEventCompleted.Invoke();
            if (id < static_cast<int>(list.size())) list[id].OnEventCompleted.Invoke();
        });
        return tw;
    }
    Tween curTween;

private:
    // Scene data names an object or a component; either way its transform is the target.
    void SetCurrentEventTargetFromData(Object* o);
};

// The three move sequences; they differ in the space of their end values.
class TweeningMoveSequenceBase : public TweeningSequenceEvent {
public:
    RecordList<SingleTweenMove> tweeningMoveToPositionEvent;

    void CallNextEvent() override;
    void CallEventWithId(int id) override;
    void SetCurrentEventTargetTransform(Transform* target) override;
    // Stops the step played last where it is, without its completion.
    void StopCurrentTween();

    static void Declare(TypeBuilder<TweeningMoveSequenceBase>& t);

protected:
    enum class MoveSpace { Local, World, OnOwnAxes };
    explicit TweeningMoveSequenceBase(MoveSpace space) : space_(space) {}

private:
    MoveSpace space_;
};

class TweeningMoveToPositionSequenceEvent : public TweeningMoveSequenceBase {
public:
    TweeningMoveToPositionSequenceEvent() : TweeningMoveSequenceBase(MoveSpace::Local) {}
    static void Declare(TypeBuilder<TweeningMoveToPositionSequenceEvent>& t) {
        t.base<TweeningMoveSequenceBase>();
    }
};

class TweeningMoveToWorldSequenceEvent : public TweeningMoveSequenceBase {
public:
    TweeningMoveToWorldSequenceEvent() : TweeningMoveSequenceBase(MoveSpace::World) {}
    static void Declare(TypeBuilder<TweeningMoveToWorldSequenceEvent>& t) {
        t.base<TweeningMoveSequenceBase>();
    }
};

class TweeningMoveOnAxisSequenceEvent : public TweeningMoveSequenceBase {
public:
    TweeningMoveOnAxisSequenceEvent() : TweeningMoveSequenceBase(MoveSpace::OnOwnAxes) {}
    static void Declare(TypeBuilder<TweeningMoveOnAxisSequenceEvent>& t) {
        t.base<TweeningMoveSequenceBase>();
    }
};

// The two rotation sequences; CallNextEvent cycles through their steps.
class TweeningRotateSequenceBase : public TweeningSequenceEvent {
public:
    RecordList<SingleTweenRotate> tweeningRotateToRotationEvent;

    void CallNextEvent() override;
    void CallEventWithId(int id) override;
    void SetCurrentEventTargetTransform(Transform* target) override;

    static void Declare(TypeBuilder<TweeningRotateSequenceBase>& t);

protected:
    explicit TweeningRotateSequenceBase(bool asQuaternion) : asQuaternion_(asQuaternion) {}

private:
    bool asQuaternion_;
};

class TweeningRotateToRotationSequenceEvent : public TweeningRotateSequenceBase {
public:
    TweeningRotateToRotationSequenceEvent() : TweeningRotateSequenceBase(false) {}
    static void Declare(TypeBuilder<TweeningRotateToRotationSequenceEvent>& t) {
        t.base<TweeningRotateSequenceBase>();
    }
};

class TweeningRotateToQuaterionSequenceEvent : public TweeningRotateSequenceBase {
public:
    TweeningRotateToQuaterionSequenceEvent() : TweeningRotateSequenceBase(true) {}
    static void Declare(TypeBuilder<TweeningRotateToQuaterionSequenceEvent>& t) {
        t.base<TweeningRotateSequenceBase>();
    }
};

class TweeningScaleObjectSequenceEvent : public TweeningSequenceEvent {
public:
    RecordList<SingleTweenScale> tweeningScaleObjectEvent;

    void CallNextEvent() override;
    void CallEventWithId(int id) override;
    // CallEventWithId only while canCallNextEvent is true.
    void CallEventWithIdCanCall(int id);
    void SetCurrentEventTargetTransform(Transform* target) override;

    static void Declare(TypeBuilder<TweeningScaleObjectSequenceEvent>& t);
};

}  // namespace pw
