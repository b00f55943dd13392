/*
 * Declares components that each start one tween when their trigger method is called. In the
 * record-based move and rotate pairs, a base holds the record and does the work, while the
 * concrete classes only pass it a flag. The older steps share a base that supplies three events
 * and a common wiring helper, and each of them overrides CallEvent. The remaining components stand
 * alone and are triggered by methods of their own.
 */
#pragma once
// Single-step tweening components with a step record, and the older single steps whose
// values are their own fields (TweeningEventsBase). Every one gives its tweens itself as
// id, so that a destroyed component's steps stop and never call back into it.
#include "motion/tween_steps.h"
#include "platform/render/camera.h"
#include "platform/tween/tweens.h"

namespace pw {

// The move steps with a record; axis rule B.
class TweeningMoveEventNewBase : public Component {
public:
    SingleTweenMove tweenMove;
    void Awake() override;
    void CallEvent();
    static void Declare(TypeBuilder<TweeningMoveEventNewBase>& t);

protected:
    // Protected, so the base is built only through a subclass, and that subclass settles the flag
    // for the component's whole life.
    explicit TweeningMoveEventNewBase(bool world) : world_(world) {}

private:
    // The one difference between the two move components: false in TweeningMoveToPositionEventNew,
    // true in TweeningMoveToWorldPositionEvent.
    bool world_;
};

class TweeningMoveToPositionEventNew : public TweeningMoveEventNewBase {
public:
    TweeningMoveToPositionEventNew() : TweeningMoveEventNewBase(false) {}
    static void Declare(TypeBuilder<TweeningMoveToPositionEventNew>& t) {
        // Nothing but the base link is declared here, so a new shared field belongs in the base's
        // Declare.
        t.base<TweeningMoveEventNewBase>();
    }
};

class TweeningMoveToWorldPositionEvent : public TweeningMoveEventNewBase {
public:
    TweeningMoveToWorldPositionEvent() : TweeningMoveEventNewBase(true) {}
    static void Declare(TypeBuilder<TweeningMoveToWorldPositionEvent>& t) {
        t.base<TweeningMoveEventNewBase>();
    }
};

// Built like the move pair: shared record and logic here, with the subclasses differing only in
// the constructor flag.
class TweeningRotateEventNewBase : public Component {
public:
    SingleTweenRotate tweenRotation;
    void Awake() override;
    void CallEvent();
    static void Declare(TypeBuilder<TweeningRotateEventNewBase>& t);

protected:
    explicit TweeningRotateEventNewBase(bool asQuaternion) : asQuaternion_(asQuaternion) {}

private:
    bool asQuaternion_;
};

class TweeningRotateToRotationEventNew : public TweeningRotateEventNewBase {
public:
    TweeningRotateToRotationEventNew() : TweeningRotateEventNewBase(false) {}
    static void Declare(TypeBuilder<TweeningRotateToRotationEventNew>& t) {
        t.base<TweeningRotateEventNewBase>();
    }
};

class TweeningRotateToQuaterionRotationEvent : public TweeningRotateEventNewBase {
public:
    TweeningRotateToQuaterionRotationEvent() : TweeningRotateEventNewBase(true) {}
    static void Declare(TypeBuilder<TweeningRotateToQuaterionRotationEvent>& t) {
        t.base<TweeningRotateEventNewBase>();
    }
};

// Has no variants, so it is a concrete component without the base and flag split of the move and
// rotate steps.
class TweeningScaleObjectEventNew : public Component {
public:
    SingleTweenScale scaleTween;
    void Awake() override;
    void CallEvent();
    static void Declare(TypeBuilder<TweeningScaleObjectEventNew>& t);
};

// Turns by an angle about an axis from this object's world rotation; ignored while its
// previous turn still plays.
class TweeningRotateByAngle : public Component {
public:
    SingleTweenRotateBy tweenRotation;
    // Kept between calls, because CallEvent has to know whether the turn it started earlier is
    // still playing.
    Tween tween;
    void Awake() override;
    void CallEvent();
    void OnDestroy() override;
    static void Declare(TypeBuilder<TweeningRotateByAngle>& t);
};

class TweeningEventsBase : public Component {
public:
    // Wire attaches the started and completed events to the tween. OnEventCalled is not part of
    // that wiring.
    SceneEvent<> OnEventCalled, OnEventStarted, OnEventCompleted;
    virtual void CallEvent() = 0;
    // A subclass that overrides this must call it too, or the base's cleanup is skipped.
    void OnDestroy() override;
    static void Declare(TypeBuilder<TweeningEventsBase>& t);

protected:
    // Start and completion events, the ease and the delay.
    Tween Wire(Tween tw, float delay, Ease ease);
};

class TweeningMoveToPositionEvent : public TweeningEventsBase {
public:
    Vector3 targetPosition;
    float moveDelay = 0, moveTime = 0;
    Ease moveEaseType = kDefaultEase;
    void CallEvent() override;
    static void Declare(TypeBuilder<TweeningMoveToPositionEvent>& t);
};

class TweeningMoveRelativeToObjectEvent : public TweeningEventsBase {
public:
    // A handle, not a raw pointer: the target can be destroyed before the step is called, so check
    // it before use.
    Handle<Transform> object;
    // Negative moves away from the object.
    float distance = 0;
    float moveDelay = 0, moveTime = 0;
    Ease moveEaseType = kDefaultEase;
    void CallEvent() override;
    static void Declare(TypeBuilder<TweeningMoveRelativeToObjectEvent>& t);
};

class TweeningRotateToRotationEvent : public TweeningEventsBase {
public:
    Vector3 targetRotation;
    float rotationDelay = 0, rotationTime = 0;
    Ease rotationEaseType = kDefaultEase;
    RotateMode rotateMode = RotateMode::Fast;
    void CallEvent() override;
    static void Declare(TypeBuilder<TweeningRotateToRotationEvent>& t);
};

class TweeningScaleObjectEvent : public TweeningEventsBase {
public:
    Vector3 targetScale;
    float scaleDelay = 0, scaleTime = 0;
    Ease scaleEaseType = kDefaultEase;
    void CallEvent() override;
    static void Declare(TypeBuilder<TweeningScaleObjectEvent>& t);
};

// Derives from Component directly, so it has none of the events, delay or ease field of the
// TweeningEventsBase steps.
class DoMoveTransformTween : public Component {
public:
    Vector3 targetMovePositon;
    float moveDuration = 0;
    bool snap = false;
    void MoveToTargetPosition();
    static void Declare(TypeBuilder<DoMoveTransformTween>& t);
};

class DoShakeCameraTween : public Component {
public:
    Handle<Camera> _camera;
    float duration = 1;
    Vector3 strength{1, 1, 1};
    int vibratio = 10;
    float randomness = 90;
    bool fadeOut = true;
    void Awake() override;
    void ShakeCamera();
    static void Declare(TypeBuilder<DoShakeCameraTween>& t);
};

// Repeats the shake settings and defaults of DoShakeCameraTween as its own fields, so changing a
// default in one leaves the other as it was.
class DoShakeScaleTransformTween : public Component {
public:
    float duration = 1;
    Vector3 strength{1, 1, 1};
    int vibratio = 10;
    float randomness = 90;
    bool fadeOut = true;
    void ShakeScaleTransform();
    static void Declare(TypeBuilder<DoShakeScaleTransformTween>& t);
};

}  // namespace pw
