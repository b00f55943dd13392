#pragma once
// Interface animations run designer-made steps by number: code or a scene binding asks for
// step n (CallAnimation), the step's data says what moves, fades or turns. Every kind
// derives from this base.
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/scene/registry.h"
#include "platform/tween/ease.h"
#include "platform/tween/tweens.h"
#include "ui/animation/step_event.h"

namespace pw {

class UIComponentAnimationBase : public Component {
public:
    SceneEvent<> OnStartEvent;
    SceneEvent<> OnAnyEventCalled;
    SceneEvent<> OnAnyEventStarted;
    SceneEvent<> OnAnyEventCompleted;
    // The tween of the last step.
    Tween currentTween;

    void Start() override { OnStartEvent.Invoke(); }
    // Runs step `id` of the kind's list; the base has none.
    virtual void CallAnimation(int id) {}
    // Stops the last step's tween, jumping to its end first with `complete`.
    void StopAnimation(bool complete);
    // Every tween identified by the component stops with it.
    void OnDestroy() override;

    static void Declare(TypeBuilder<UIComponentAnimationBase>& t);

protected:
    // A step number outside the list: logged, and the call does nothing.
    bool CheckStep(int id, size_t count) const;
    // Raises the "called" events, applies delay and ease, wires the start and completion
    // events, and keeps the tween as currentTween.
    template <class Step>
    void Run(Step& step, Tween tween, bool withEase = true, bool identified = true) {
        if constexpr (requires { step.easeType; })
            if (withEase) tween.SetEase(step.easeType);
        tween.SetDelay(step.animationDelay);
        if (identified) tween.SetId(this);
        tween.SetTarget(this);
        Step* s = &step;
        tween.OnStart([this, s] {
            OnAnyEventStarted.Invoke();
            s->OnEventStarted.Invoke();
        });
        tween.OnComplete([this, s] {
            OnAnyEventCompleted.Invoke();
            s->OnEventCompleted.Invoke();
        });
        currentTween = tween;
    }
    template <class Step>
    void RaiseCalled(Step& step) {
        OnAnyEventCalled.Invoke();
        step.OnEventCalled.Invoke();
    }
};

// The three events every step record carries, and its timing.
#define PW_STEP_COMMON_FIELDS(R)                           \
    r.field("animationDelay", &R::animationDelay)          \
        .field("animationDuration", &R::animationDuration) \
        .field("OnEventCalled", &R::OnEventCalled)         \
        .field("OnEventStarted", &R::OnEventStarted)       \
        .field("OnEventCompleted", &R::OnEventCompleted)

}  // namespace pw
