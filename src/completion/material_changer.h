#pragma once
// Material states: MaterialChanger assigns one of its materials to its renderer;
// TargetMaterialMechanic reports solved once every listed renderer has its target material.
#include <vector>

#include "platform/render/material.h"
#include "platform/scene/registry.h"

namespace pw {

class Renderer;

class MaterialChanger : public Component {
public:
    std::vector<MaterialPtr> materials;
    Handle<Renderer> meshRenderer;  // found at creation

    // materials[id] into the first slot / into every slot; an id outside the list is logged
    // and changes nothing.
    void ChangeMaterial(int id);
    void ChangeMaterials(int id);

    void Awake() override;
    static void Declare(TypeBuilder<MaterialChanger>& t);

private:
    MaterialPtr At(int id) const;
};

struct TargetMaterialData {
    Handle<Renderer> objectRenderer;
    MaterialPtr targetMaterial;
    static void Declare(RecordBuilder<TargetMaterialData>& r) {
        r.field("objectRenderer", &TargetMaterialData::objectRenderer)
            .field("targetMaterial", &TargetMaterialData::targetMaterial);
    }
};

class TargetMaterialMechanic : public Component {
public:
    std::vector<TargetMaterialData> targetMaterialsData;
    SceneEvent<> OnRiddleSolvedEvent;
    void CheckIfAllTexturesAreTarget();
    static void Declare(TypeBuilder<TargetMaterialMechanic>& t);
};

}  // namespace pw
