#pragma once
// MaterialChangerIndexTexture: a MaterialChanger that can also put its one index material
// into a single slot of the renderer.
#include <vector>

#include "platform/render/material.h"
#include "platform/scene/registry.h"

namespace pw {

class Renderer;

class MaterialChangerIndexTexture : public Component {
public:
    std::vector<MaterialPtr> materials;
    MaterialPtr indexMaterialTexture;
    Handle<Renderer> meshRenderer;  // found at creation

    // materials[id] into the first slot / into every slot.
    void ChangeMaterial(int id);
    void ChangeMaterials(int id);
    // indexMaterialTexture into slot `id` only.
    void ChangeIndexMaterial(int id);

    void Awake() override;
    static void Declare(TypeBuilder<MaterialChangerIndexTexture>& t);

private:
    MaterialPtr At(int id) const;
};

}  // namespace pw
