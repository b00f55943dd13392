/*
 * Changes a renderer's materials either from an indexed list or by placing one fixed material into
 * a chosen slot. The id means different things on the two paths: for ChangeMaterial and
 * ChangeMaterials it selects from materials, for ChangeIndexMaterial it selects a renderer slot.
 * The methods share the renderer handle that Awake fills, and a failed lookup leaves the renderer
 * as it was.
 */
#include "completion/material_changer_index_texture.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"

namespace pw {

void MaterialChangerIndexTexture::Declare(TypeBuilder<MaterialChangerIndexTexture>& t) {
    using C = MaterialChangerIndexTexture;
    t.field("materials", &C::materials)
        .field("indexMaterialTexture", &C::indexMaterialTexture)
        .op("ChangeMaterial", &C::ChangeMaterial)
        .op("ChangeMaterials", &C::ChangeMaterials)
        .op("ChangeIndexMaterial", &C::ChangeIndexMaterial)
        .check([](const C& c, CheckReport& r) {
            // Either source is enough, because the list and the single material serve different
            // ops.
            if (c.materials.empty() && !c.indexMaterialTexture)
                r.Error("neither materials nor indexMaterialTexture is set");
            if (!c.gameObject()->GetComponent<Renderer>()) r.Error("no renderer on the object");
        });
}

void MaterialChangerIndexTexture::Awake() {
    meshRenderer = GetComponent<Renderer>();
}

// Returns null for a bad index or an empty entry, after logging it, so callers only need a null
// test.
MaterialPtr MaterialChangerIndexTexture::At(int id) const {
    if (id < 0 || id >= static_cast<int>(materials.size()) || !materials[static_cast<size_t>(id)]) {
        Log::Error("MaterialChangerIndexTexture on '" + gameObject()->name + "': no material " +
                   std::to_string(id) + " among " + std::to_string(materials.size()));
        return nullptr;
    }
    return materials[static_cast<size_t>(id)];
}

void MaterialChangerIndexTexture::ChangeMaterial(int id) {
    Renderer* r = meshRenderer.get();
    MaterialPtr m = At(id);
    if (!r || !m) return;
    r->SetSharedMaterial(m);
}

void MaterialChangerIndexTexture::ChangeMaterials(int id) {
    Renderer* r = meshRenderer.get();
    MaterialPtr m = At(id);
    if (!r || !m) return;
    // Keeps the slot count while filling it with one material; a renderer without slots is given
    // one.
    r->SetSharedMaterials(std::vector<MaterialPtr>(std::max<size_t>(r->materials.size(), 1), m));
}

void MaterialChangerIndexTexture::ChangeIndexMaterial(int id) {
    Renderer* r = meshRenderer.get();
    if (!r || !indexMaterialTexture) {
        Log::Warning("MaterialChangerIndexTexture on '" + gameObject()->name +
                     "' has no renderer or no indexMaterialTexture");
        return;
    }
    // Checked against the renderer's slots, not the materials list. A renderer with no slots
    // rejects even id 0.
    if (id < 0 || id >= static_cast<int>(r->materials.size())) {
        Log::Error("MaterialChangerIndexTexture on '" + gameObject()->name + "': no slot " +
                   std::to_string(id) + " among " + std::to_string(r->materials.size()));
        return;
    }
    // SetSharedMaterials takes the full list, so the current slots are copied and one is replaced:
    // [A, B, C] with id 1 becomes [A, X, C], where X is indexMaterialTexture.
    std::vector<MaterialPtr> slots = r->materials;
    slots[static_cast<size_t>(id)] = indexMaterialTexture;
    r->SetSharedMaterials(std::move(slots));
}

PW_REGISTER_COMPONENT(MaterialChangerIndexTexture)

}  // namespace pw
