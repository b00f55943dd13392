/*
 * Passes animation calls on to other components: one step for a whole list, or a pair of steps
 * that moves the active role along a group. Empty handles are skipped.
 */
#include "ui/animation/ui_animation_groups.h"

namespace pw {

PW_REGISTER_COMPONENT(UI_ComponentAnimation_GroupCall)
PW_REGISTER_COMPONENT(UI_ComponentAnimation_SingleActiveInGroup)

void UI_ComponentAnimation_GroupCall::CallAnimationForAll(int id) {
    for (auto& h : animationComponents)
        if (UIComponentAnimationBase* c = h.get()) c->CallAnimation(id);
}

void UI_ComponentAnimation_SingleActiveInGroup::SetNextToActive() {
    const int n = static_cast<int>(componentsInGroup.size());
    if (n == 0) {
        Log::Error("SetNextToActive on " + gameObject()->name + ": the group is empty");
        return;
    }
    const int old = activeId;
    // With three members, 2 wraps to 0, and so does a stored index past the end such as 7.
    activeId = old + 1 >= n ? 0 : old + 1;
    // In a group of one, the same member gets the inactive step and then the active one.
    if (old >= 0 && old < n)
        if (UIComponentAnimationBase* c = componentsInGroup[old].get())
            c->CallAnimation(setInactiveAnimationId);
    if (UIComponentAnimationBase* c = componentsInGroup[activeId].get())
        c->CallAnimation(setActiveAnimationId);
}

}  // namespace pw
