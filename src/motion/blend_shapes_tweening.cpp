/*
 * Plays numbered steps that each tween one blend-shape weight of a skinned mesh. CallEventWithId
 * checks the id, raises the call events, builds a tween from the step's values and passes it to
 * the inherited Wire, keeping the result in curTween for StopCurrentTween. The skinnedMeshRenderer
 * handle is shared: Awake fills it when empty, SetCurrentEventTargetTransform replaces it, and
 * each step reads it afresh, so a swap affects later steps and not a tween already running.
 */
#include "motion/blend_shapes_tweening.h"

#include "platform/log/log.h"
#include "platform/scene/game_object.h"

namespace pw {

void BlendShapesTweening::Declare(TypeBuilder<BlendShapesTweening>& t) {
    t.base<TweeningSequenceEvent>()
        .field("tweeningBlendShapesEvent", &BlendShapesTweening::tweeningBlendShapesEvent)
        .field("skinnedMeshRenderer", &BlendShapesTweening::skinnedMeshRenderer)
        .op("StopCurrentTween", &BlendShapesTweening::StopCurrentTween)
        .check([](const BlendShapesTweening& b, CheckReport& r) {
            const SkinnedMeshRenderer* mesh = b.skinnedMeshRenderer.get();
            // Same fallback as Awake, so an empty handle passes as long as the object itself
            // carries a mesh.
            if (!mesh) mesh = b.gameObject()->GetComponent<SkinnedMeshRenderer>();
            if (!mesh) {
                r.Error("no skinned mesh to tween: set skinnedMeshRenderer or add one");
                return;
            }
            for (size_t i = 0; i < b.tweeningBlendShapesEvent.size(); ++i) {
                const int id = b.tweeningBlendShapesEvent[i].blendShapeId;
                // Ids count from zero: a mesh with 3 shapes accepts 0 to 2, and an id of 3 is
                // reported.
                if (id < 0 || id >= mesh->blendShapeCount())
                    r.Error("step " + std::to_string(i) + " names blend shape " +
                            std::to_string(id) + ", the mesh has " +
                            std::to_string(mesh->blendShapeCount()));
            }
        });
}

void BlendShapesTweening::Awake() {
    if (!skinnedMeshRenderer.get())
        skinnedMeshRenderer = gameObject()->GetComponent<SkinnedMeshRenderer>();
}

void BlendShapesTweening::CallNextEvent() {
    CallNextEventOnce(static_cast<int>(tweeningBlendShapesEvent.size()));
}

void BlendShapesTweening::CallEventWithId(int id) {
    // Checked before anything is raised.
    if (!CheckStepId(id, tweeningBlendShapesEvent.size())) return;
    SingleBlendShapeTween& s = tweeningBlendShapesEvent[id];
    OnAnyEventCalled.Invoke();
    s.OnEventCalled.Invoke();
    // Read after both events have run, so a mesh swapped in by a listener is the one this step
    // tweens.
    SkinnedMeshRenderer* mesh = skinnedMeshRenderer.get();
    if (!mesh || destroyRequested()) {
        if (!mesh)
            Log::Warning("BlendShapesTweening on '" + gameObject()->name + "' has no skinned mesh");
        return;
    }
    // The lambdas hold the handle and the shape number by value, not the step or this component.
    // If the mesh goes away, the getter answers 0 and the setter does nothing.
    Handle<SkinnedMeshRenderer> h = mesh;
    const int shape = s.blendShapeId;
    Tween tw = Tweens::To<float>(
        [h, shape] {
            const SkinnedMeshRenderer* m = h.get();
            return m ? m->GetBlendShapeWeight(shape) : 0.0f;
        },
        [h, shape](float w) {
            if (SkinnedMeshRenderer* m = h.get()) m->SetBlendShapeWeight(shape, w);
        },
        s.blendTargetValue, s.blendTime);
    // The tween ends with the mesh as well as with this sequence.
    tw.SetTarget(mesh);
    curTween = Wire(tw, tweeningBlendShapesEvent, id, s.blendDelay, s.blendEaseType);
}

void BlendShapesTweening::SetCurrentEventTargetTransform(Transform* target) {
    if (!target) return;
    // A target without a skinned mesh leaves the previous one in use.
    if (auto* m = target->gameObject()->GetComponent<SkinnedMeshRenderer>())
        skinnedMeshRenderer = m;
    else
        Log::Warning("BlendShapesTweening on '" + gameObject()->name + "': '" +
                     target->gameObject()->name + "' has no skinned mesh");
}

void BlendShapesTweening::StopCurrentTween() {
    if (curTween.IsActive()) curTween.Kill(false);
}

PW_REGISTER_COMPONENT(BlendShapesTweening)

}  // namespace pw
