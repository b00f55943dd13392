/*
 * Swaps whole materials on a renderer and tests whether a group of renderers shows the wanted
 * ones. MaterialChanger finds its renderer once in Awake, and both change methods go through At,
 * which turns a bad index into a log entry and a null result. TargetMaterialMechanic does not
 * watch for changes, so its check has to be called after a material has been changed.
 */
#include "completion/material_changer.h"

#include "platform/log/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"

namespace pw {

void MaterialChanger::Declare(TypeBuilder<MaterialChanger>& t) {
    t.field("materials", &MaterialChanger::materials)
        .op("ChangeMaterial", &MaterialChanger::ChangeMaterial)
        .op("ChangeMaterials", &MaterialChanger::ChangeMaterials)
        .check([](const MaterialChanger& c, CheckReport& r) {
            if (c.materials.empty()) r.Error("materials is empty");
            // Looks the renderer up directly, so the check does not depend on Awake having filled
            // meshRenderer.
            if (!c.gameObject()->GetComponent<Renderer>()) r.Error("no renderer on the object");
        });
}

void MaterialChanger::Awake() {
    meshRenderer = GetComponent<Renderer>();
}

// A null entry in the list is reported like an index out of range. The range tests come first
// because the subscript must not run on a bad index.
MaterialPtr MaterialChanger::At(int id) const {
    if (id < 0 || id >= static_cast<int>(materials.size()) || !materials[static_cast<size_t>(id)]) {
        Log::Error("MaterialChanger on '" + gameObject()->name + "': no material " +
                   std::to_string(id) + " among " + std::to_string(materials.size()));
        return nullptr;
    }
    return materials[static_cast<size_t>(id)];
}

void MaterialChanger::ChangeMaterial(int id) {
    Renderer* r = meshRenderer.get();
    // Called before the renderer test, so a bad id is logged even when there is no renderer.
    MaterialPtr m = At(id);
    if (!r || !m) return;
    r->SetSharedMaterial(m);
}

void MaterialChanger::ChangeMaterials(int id) {
    Renderer* r = meshRenderer.get();
    MaterialPtr m = At(id);
    if (!r || !m) return;
    // Fills one entry per existing slot: three slots get three references to the same material.
    // The minimum of 1 still assigns the material when the renderer has no slots.
    r->SetSharedMaterials(std::vector<MaterialPtr>(std::max<size_t>(r->materials.size(), 1), m));
}

void TargetMaterialMechanic::Declare(TypeBuilder<TargetMaterialMechanic>& t) {
    t.field("targetMaterialsData", &TargetMaterialMechanic::targetMaterialsData)
        .event("OnRiddleSolvedEvent", &TargetMaterialMechanic::OnRiddleSolvedEvent)
        .op("CheckIfAllTexturesAreTarget", &TargetMaterialMechanic::CheckIfAllTexturesAreTarget)
        .check([](const TargetMaterialMechanic& m, CheckReport& r) {
            for (size_t i = 0; i < m.targetMaterialsData.size(); ++i) {
                if (!m.targetMaterialsData[i].objectRenderer.get())
                    r.Error("targetMaterialsData[" + std::to_string(i) + "] has no objectRenderer");
                if (!m.targetMaterialsData[i].targetMaterial)
                    r.Error("targetMaterialsData[" + std::to_string(i) + "] has no targetMaterial");
            }
        });
}

// Stops at the first missing renderer or different material and raises nothing then. The event is
// raised again on each call that finds all of them in place.
void TargetMaterialMechanic::CheckIfAllTexturesAreTarget() {
    for (const TargetMaterialData& d : targetMaterialsData) {
        const Renderer* r = d.objectRenderer.get();
        if (!r || r->sharedMaterial() != d.targetMaterial) return;
    }
    OnRiddleSolvedEvent.Invoke();
}

PW_REGISTER_COMPONENT(MaterialChanger)
PW_REGISTER_COMPONENT(TargetMaterialMechanic)

}  // namespace pw
