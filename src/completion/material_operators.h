#pragma once
// Single-renderer helpers bound from scene data: MaterialOperator assigns a material,
// ShaderOperator sets the base texture of the renderer's own material copy.
#include "platform/render/material.h"
#include "platform/scene/registry.h"

namespace pw {

class Renderer;

class MaterialOperator : public Component {
public:
    Handle<Renderer> m_Renderer;
    void ChangeMaterial(AssetPath newMaterial);
    static void Declare(TypeBuilder<MaterialOperator>& t);
};

class ShaderOperator : public Component {
public:
    Handle<Renderer> m_Renderer;
    void ChangeTexture(AssetPath newTexture);
    static void Declare(TypeBuilder<ShaderOperator>& t);
};

}  // namespace pw
