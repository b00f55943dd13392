/*
 * Runs the two punch kinds and registers them along with the value animation kinds, which live
 * entirely in a header. Both punch calls check the step number, raise the "called" events, build a
 * tween and give it to Run, which adds the delay and the remaining events.
 */
#include "ui/animation/ui_punch_animations.h"

#include "ui/animation/ui_value_animations.h"

namespace pw {

PW_REGISTER_COMPONENT(UI_Rect_PunchScale)
PW_REGISTER_COMPONENT(PunchAnimation)
PW_REGISTER_COMPONENT(UI_Rect_Move)
PW_REGISTER_COMPONENT(UI_Rect_Scale)
PW_REGISTER_COMPONENT(UI_Rect_Rotation)
PW_REGISTER_COMPONENT(UI_CanvasGroupAlpha)
PW_REGISTER_COMPONENT(UI_Image_Color)
PW_REGISTER_COMPONENT(UI_Image_Fade)
PW_REGISTER_COMPONENT(UI_Text_Color)
PW_REGISTER_COMPONENT(UI_Text_Fade)
PW_REGISTER_COMPONENT(UI_Slider_Value)

void UI_Rect_PunchScale::Awake() {
    if (!rect) rect = GetComponent<RectTransform>();
    if (!rect) Log::Error("Rect is null");
}

void UI_Rect_PunchScale::CallAnimation(int id) {
    if (!CheckStep(id, animationData.size())) return;
    UI_Rect_PunchScale_Data& step = animationData[id];
    // Comes before the rect test, so the "called" events are raised even when there is nothing to
    // punch.
    RaiseCalled(step);
    RectTransform* r = rect.get();
    if (!r) return;
    // The step record has no ease to apply. Without an id, a kill by id passes this tween by, and
    // OnDestroy stops it through its target.
    Run(step,
        Tweens::PunchScale(r->transform(), step.punchScale, step.animationDuration, step.vibrato,
                           step.elasticity),
        /*withEase=*/false, /*identified=*/false);
}

void PunchAnimation::CallAnimation(int id) {
    if (!CheckStep(id, animationData.size())) return;
    PunchAnimation_Data& step = animationData[id];
    RaiseCalled(step);
    // Done before the new tween is built, so that two punches don't write to the same transform at
    // once.
    if (currentTween.IsActive()) currentTween.Kill(false);
    Transform* t = transform();
    Tween tween;
    switch (step.punchType) {
        case PunchType::punchPosition:
            tween = Tweens::PunchPosition(t, step.punch, step.animationDuration, step.vibrato,
                                          step.elasticity, false);
            break;
        case PunchType::punchRotation:
            tween = Tweens::PunchRotation(t, step.punch, step.animationDuration, step.vibrato,
                                          step.elasticity);
            break;
        case PunchType::punchScale:
            tween = Tweens::PunchScale(t, step.punch, step.animationDuration, step.vibrato,
                                       step.elasticity);
            break;
        default:
            // A punchType outside the three kinds ends here: the "called" events were raised and
            // the last punch was stopped, but no new tween starts.
            return;
    }
    Run(step, tween);
}

}  // namespace pw
