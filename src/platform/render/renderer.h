#pragma once
// Renderers: what the frontend draws, as data. Each holds material slots. Reading
// `sharedMaterial` gives the slot's material as loaded (shared with every renderer that
// uses it); reading `material` makes the slot this renderer's own copy on first access (a
// new identity; later reads give the same copy) so changes touch this renderer only.
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/blend_shapes.h"
#include "platform/render/material.h"
#include "platform/scene/registry.h"

namespace pw {

class Renderer : public Component {
public:
    // Material slots, set from data as [{"asset": "materials/Red"}, ...].
    std::vector<MaterialPtr> materials;
    int sortingOrder = 0;
    bool castShadows = true;

    MaterialPtr sharedMaterial() const { return materials.empty() ? nullptr : materials[0]; }
    void SetSharedMaterial(MaterialPtr m);
    // Slot 0 as this renderer's own copy (made on first access; nullptr without slots).
    MaterialPtr material();
    // Every slot as this renderer's own copy.
    const std::vector<MaterialPtr>& ownMaterials();
    // Slot i as this renderer's own copy; nullptr when out of range.
    MaterialPtr MaterialAt(size_t i);
    void SetSharedMaterials(std::vector<MaterialPtr> list);
    // True when slot i holds a copy this renderer made.
    bool IsOwnMaterial(size_t i) const;

    static void Declare(TypeBuilder<Renderer>& t) {
        t.field("materials", &Renderer::materials)
            .field("sortingOrder", &Renderer::sortingOrder)
            .field("castShadows", &Renderer::castShadows)
            .op("SetEnabled", &Renderer::SetEnabled);
    }

private:
    std::vector<const Material*> own_;  // copies made here, by slot
};

// The built-in meshes.
enum class PrimitiveMesh { None, Cube, Sphere, Cylinder, Capsule, Plane, Quad };
template <>
struct EnumNames<PrimitiveMesh> {
    static constexpr std::pair<std::string_view, PrimitiveMesh> values[] = {
        {"None", PrimitiveMesh::None},       {"Cube", PrimitiveMesh::Cube},
        {"Sphere", PrimitiveMesh::Sphere},   {"Cylinder", PrimitiveMesh::Cylinder},
        {"Capsule", PrimitiveMesh::Capsule}, {"Plane", PrimitiveMesh::Plane},
        {"Quad", PrimitiveMesh::Quad}};
};

// Which mesh an object shows: a primitive or a mesh resource.
class MeshFilter : public Component {
public:
    PrimitiveMesh mesh = PrimitiveMesh::Cube;
    AssetPath meshAsset;  // used when mesh is None
    static void Declare(TypeBuilder<MeshFilter>& t) {
        t.field("mesh", &MeshFilter::mesh).field("meshAsset", &MeshFilter::meshAsset);
    }
};

class MeshRenderer : public Renderer {
public:
    static void Declare(TypeBuilder<MeshRenderer>& t) { t.base<Renderer>(); }
};

// A mesh with blend shapes: weights 0..100 by index. The shapes of a built-in mesh are
// given by blendShapeTargets (same index as the names); the frontend draws the mesh
// deformed by them.
class SkinnedMeshRenderer : public Renderer {
public:
    PrimitiveMesh mesh = PrimitiveMesh::None;
    AssetPath meshAsset;
    std::vector<std::string> blendShapeNames;
    std::vector<float> blendShapeWeights;
    std::vector<BlendShapeTarget> blendShapeTargets;

    int blendShapeCount() const { return static_cast<int>(blendShapeNames.size()); }
    // 0 for an index without a shape.
    float GetBlendShapeWeight(int index) const;
    // Ignored, with a warning, for an index without a shape.
    void SetBlendShapeWeight(int index, float weight);
    // -1 when there is no shape of that name.
    int GetBlendShapeIndex(std::string_view name) const;

    static void Declare(TypeBuilder<SkinnedMeshRenderer>& t) {
        t.base<Renderer>()
            .field("mesh", &SkinnedMeshRenderer::mesh)
            .field("meshAsset", &SkinnedMeshRenderer::meshAsset)
            .field("blendShapeNames", &SkinnedMeshRenderer::blendShapeNames)
            .field("blendShapeWeights", &SkinnedMeshRenderer::blendShapeWeights)
            .field("blendShapeTargets", &SkinnedMeshRenderer::blendShapeTargets)
            .check([](const SkinnedMeshRenderer& r, CheckReport& report) {
                if (r.blendShapeTargets.size() > r.blendShapeNames.size())
                    report.Error("blendShapeTargets has " +
                                 std::to_string(r.blendShapeTargets.size()) + " shapes for " +
                                 std::to_string(r.blendShapeNames.size()) + " names");
            });
    }
};

}  // namespace pw
