/*
 * Compares the base texture of each listed renderer with its target and raises the solved event
 * when none differs. Nothing is polled: the comparison runs only when the
 * CheckIfAllTexturesAreTarget operation is called, so scene data has to call it after a texture
 * changes.
 */
#include "completion/target_texture_mechanic.h"

#include "platform/render/renderer.h"

namespace pw {

void TargetTextureMechanic::Declare(TypeBuilder<TargetTextureMechanic>& t) {
    t.field("targetTexturesData", &TargetTextureMechanic::targetTexturesData)
        .event("OnRiddleSolvedEvent", &TargetTextureMechanic::OnRiddleSolvedEvent)
        .op("CheckIfAllTexturesAreTarget", &TargetTextureMechanic::CheckIfAllTexturesAreTarget)
        .check([](const TargetTextureMechanic& m, CheckReport& r) {
            // The index goes into the message so that the faulty entry can be found in the scene
            // data.
            for (size_t i = 0; i < m.targetTexturesData.size(); ++i)
                if (!m.targetTexturesData[i].objectRenderer.get())
                    r.Error("targetTexturesData[" + std::to_string(i) + "] has no objectRenderer");
        });
}

void TargetTextureMechanic::CheckIfAllTexturesAreTarget() {
    for (const TargetTexturesData& d : targetTexturesData) {
        const Renderer* r = d.objectRenderer.get();
        // Slot 0 is the renderer's own copy once a texture was set on it; reading it does
        // not make one.
        const MaterialPtr m = r ? r->sharedMaterial() : nullptr;
        // The first mismatch ends the check silently; a missing renderer or material counts as
        // one.
        if (!m || m->mainTexture() != d.targetTexture) return;
    }
    // No solved state is kept, so each further call with all textures matching raises the event
    // again.
    OnRiddleSolvedEvent.Invoke();
}

PW_REGISTER_COMPONENT(TargetTextureMechanic)

}  // namespace pw
