/*
 * Tweens a colour property of one material through numbered steps. Awake finds the renderer, keeps
 * its material in material_ and sets the starting colour; CallAnimation then stops the running
 * tween and hands a new one to the inherited Run. Until Awake has found a material, no step starts
 * a tween.
 */
#include "motion/material_color_animation.h"

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"

namespace pw {

void MaterialColorAnimation::Declare(TypeBuilder<MaterialColorAnimation>& t) {
    t.base<UIComponentAnimationBase>()
        .field("animationData", &MaterialColorAnimation::animationData)
        .field("meshRenderer", &MaterialColorAnimation::meshRenderer)
        .field("colorAtCreation", &MaterialColorAnimation::colorAtCreation)
        .check([](const MaterialColorAnimation& m, CheckReport& r) {
            if (!m.meshRenderer.get() && !m.gameObject()->GetComponent<Renderer>())
                r.Error("no renderer to colour: set meshRenderer or add one to the object");
        });
}

void MaterialColorAnimation::Awake() {
    if (!meshRenderer.get()) meshRenderer = gameObject()->GetComponent<Renderer>();
    Renderer* r = meshRenderer.get();
    if (!r) {
        Log::Warning("MaterialColorAnimation on '" + gameObject()->name + "' has no renderer");
        return;
    }
    // Taken once here: pointing meshRenderer at another renderer later does not change which
    // material the steps colour.
    material_ = r->material();
    // Only the first step's property gets the starting colour; a different property named by a
    // later step keeps the material's own value.
    if (material_ && !animationData.empty())
        material_->SetColor(animationData[0].propertyName, colorAtCreation);
}

void MaterialColorAnimation::CallAnimation(int id) {
    OnAnyEventCalled.Invoke();
    if (!CheckStep(id, animationData.size())) return;
    MaterialColorAnimation_Data& step = animationData[id];
    step.OnEventCalled.Invoke();
    // The step before stops where it is: its completion never comes.
    if (currentTween.IsActive()) currentTween.Kill(false);
    // Tested after the events and the stop, so a call without a material still ends the running
    // tween but starts none.
    if (!material_ || destroyRequested()) return;
    Run(step,
        Tweens::MaterialColor(material_, step.propertyName, step.color, step.animationDuration));
}

PW_REGISTER_COMPONENT(MaterialColorAnimation)

}  // namespace pw
