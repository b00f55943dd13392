/*
 * Holds what the animation kinds share: events, stopping, clean-up and the step number check that
 * a kind makes before indexing its list.
 */
#include "ui/animation/ui_component_animation_base.h"

#include "platform/scene/game_object.h"

namespace pw {

PW_REGISTER_COMPONENT(UIComponentAnimationBase)

void UIComponentAnimationBase::Declare(TypeBuilder<UIComponentAnimationBase>& t) {
    t.event("OnStartEvent", &UIComponentAnimationBase::OnStartEvent)
        .event("OnAnyEventCalled", &UIComponentAnimationBase::OnAnyEventCalled)
        .event("OnAnyEventStarted", &UIComponentAnimationBase::OnAnyEventStarted)
        .event("OnAnyEventCompleted", &UIComponentAnimationBase::OnAnyEventCompleted)
        .op("CallAnimation", &UIComponentAnimationBase::CallAnimation)
        .op("StopAnimation", &UIComponentAnimationBase::StopAnimation);
}

void UIComponentAnimationBase::StopAnimation(bool complete) {
    // Reaches the latest step's tween only; an earlier one that still runs goes on.
    if (currentTween.IsActive()) currentTween.Kill(complete);
}

void UIComponentAnimationBase::OnDestroy() {
    // Both kills are needed: Run can leave the id off a tween but sets the target on each one. A
    // tween left running would call back into a destroyed component.
    Tweens::Kill(this);
    Tweens::KillTarget(this);
}

bool UIComponentAnimationBase::CheckStep(int id, size_t count) const {
    if (id >= 0 && static_cast<size_t>(id) < count) return true;
    Log::Error("Animation step " + std::to_string(id) + " does not exist on " + gameObject()->name +
               " (" + std::to_string(count) + " steps)");
    return false;
}

}  // namespace pw
