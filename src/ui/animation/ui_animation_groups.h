#pragma once
// Animation components called together: all at once, or one active among several.
#include <vector>

#include "ui/animation/ui_component_animation_base.h"

namespace pw {

class UI_ComponentAnimation_GroupCall : public Component {
public:
    std::vector<Handle<UIComponentAnimationBase>> animationComponents;

    // CallAnimation(id) on each, in list order.
    void CallAnimationForAll(int id);

    static void Declare(TypeBuilder<UI_ComponentAnimation_GroupCall>& t) {
        t.field("animationComponents", &UI_ComponentAnimation_GroupCall::animationComponents)
            .op("CallAnimationForAll", &UI_ComponentAnimation_GroupCall::CallAnimationForAll);
    }
};

class UI_ComponentAnimation_SingleActiveInGroup : public Component {
public:
    std::vector<Handle<UIComponentAnimationBase>> componentsInGroup;
    int activeId = 0;
    int setActiveAnimationId = 0;
    int setInactiveAnimationId = 1;

    // The next one becomes active (after the last, the first): the old one runs the
    // inactive step, the new one the active step.
    void SetNextToActive();

    static void Declare(TypeBuilder<UI_ComponentAnimation_SingleActiveInGroup>& t) {
        using G = UI_ComponentAnimation_SingleActiveInGroup;
        t.field("componentsInGroup", &G::componentsInGroup)
            .field("activeId", &G::activeId)
            .field("setActiveAnimationId", &G::setActiveAnimationId)
            .field("setInactiveAnimationId", &G::setInactiveAnimationId)
            .op("SetNextToActive", &G::SetNextToActive);
    }
};

}  // namespace pw
