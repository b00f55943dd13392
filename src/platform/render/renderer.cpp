/*
 * Gives a renderer its own copies of materials on demand and stores blend shape weights by index.
 * material() and ownMaterials() go through MaterialAt, which clones a slot on first access and
 * records the clone's address in own_, so later reads return the same copy. The shared setters
 * drop that record, so the next read clones again.
 */
#include "platform/render/renderer.h"

#include "platform/log/log.h"

namespace pw {

PW_REGISTER_COMPONENT(Renderer)
PW_REGISTER_COMPONENT(MeshFilter)
PW_REGISTER_COMPONENT(MeshRenderer)
PW_REGISTER_COMPONENT(SkinnedMeshRenderer)

void Renderer::SetSharedMaterial(MaterialPtr m) {
    if (materials.empty())
        materials.push_back(std::move(m));
    else
        materials[0] = std::move(m);
    // Without this, handing the renderer its own copy back as the shared material would leave the
    // slot marked as own.
    if (!own_.empty()) own_[0] = nullptr;
}

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> list) {
    materials = std::move(list);
    own_.clear();
}

bool Renderer::IsOwnMaterial(size_t i) const {
    // own_ may be shorter than materials, and materials is a public field, so a slot counts as own
    // only while it still holds the recorded address.
    return i < materials.size() && i < own_.size() && own_[i] && own_[i] == materials[i].get();
}

MaterialPtr Renderer::MaterialAt(size_t i) {
    if (i >= materials.size()) return nullptr;
    if (!IsOwnMaterial(i)) {
        // An empty slot gets a fresh default material of its own.
        materials[i] =
            materials[i] ? materials[i]->Clone() : std::make_shared<Material>("Default (Instance)");
        if (own_.size() < materials.size()) own_.resize(materials.size(), nullptr);
        own_[i] = materials[i].get();
    }
    return materials[i];
}

MaterialPtr Renderer::material() {
    return MaterialAt(0);
}

const std::vector<MaterialPtr>& Renderer::ownMaterials() {
    for (size_t i = 0; i < materials.size(); ++i) MaterialAt(i);
    return materials;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || index >= static_cast<int>(blendShapeWeights.size())) return 0;
    return blendShapeWeights[index];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    // The longer of the two lists sets the limit. With 3 names and no weights yet, index 2 is
    // accepted and the weights grow to 3, filled with zeros.
    const int count = std::max(blendShapeCount(), static_cast<int>(blendShapeWeights.size()));
    if (index < 0 || index >= count) {
        Log::Warning("SkinnedMeshRenderer: no blend shape with index " + std::to_string(index));
        return;
    }
    if (index >= static_cast<int>(blendShapeWeights.size()))
        blendShapeWeights.resize(index + 1, 0.0f);
    blendShapeWeights[index] = weight;
}

int SkinnedMeshRenderer::GetBlendShapeIndex(std::string_view name) const {
    for (size_t i = 0; i < blendShapeNames.size(); ++i)
        if (blendShapeNames[i] == name) return static_cast<int>(i);
    return -1;
}

}  // namespace pw
