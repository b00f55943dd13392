/*
 * Small components for scenes to call by operation name. One sets the local scale from a progress
 * value, one sets a named animator float to 1, and one offers an align operation with an empty
 * body.
 */
#include "motion/small_property_animations.h"

#include "platform/log/log.h"
#include "platform/scene/game_object.h"

namespace pw {

void ScaleBasedOnProgress::Declare(TypeBuilder<ScaleBasedOnProgress>& t) {
    t.field("zeroProgressScale", &ScaleBasedOnProgress::zeroProgressScale)
        .field("oneProgressScale", &ScaleBasedOnProgress::oneProgressScale)
        .op("FitToProgress", &ScaleBasedOnProgress::FitToProgress);
}

void ScaleBasedOnProgress::FitToProgress(float progress) {
    // Straight-line blend for each axis: with scales 0 and 1, a progress of 0.25 gives 0.25 and a
    // progress of 1.5 gives 1.5.
    transform()->SetLocalScale(zeroProgressScale +
                               (oneProgressScale - zeroProgressScale) * progress);
}

void SetAnimatorVariables::Declare(TypeBuilder<SetAnimatorVariables>& t) {
    t.op("SetFloatTo1", &SetAnimatorVariables::SetFloatTo1);
}

void SetAnimatorVariables::Awake() {
    // The animator is not a declared field, so it comes from this lookup and not from scene data.
    animator = gameObject()->GetComponent<Animator>();
}

void SetAnimatorVariables::SetFloatTo1(std::string name) {
    // Read through the handle on each call, so a missing animator ends in a warning and not in a
    // null access.
    Animator* a = animator.get();
    if (!a) {
        Log::Warning("SetAnimatorVariables on '" + gameObject()->name + "' has no animator");
        return;
    }
    a->SetFloat(name, 1.0f);
}

void RotateObjectToTransform::Declare(TypeBuilder<RotateObjectToTransform>& t) {
    t.field("alignTransform", &RotateObjectToTransform::alignTransform)
        .op("RotateToAlignTransform", &RotateObjectToTransform::RotateToAlignTransform);
}

PW_REGISTER_COMPONENT(ScaleBasedOnProgress)
PW_REGISTER_COMPONENT(SetAnimatorVariables)
PW_REGISTER_COMPONENT(RotateObjectToTransform)

}  // namespace pw
