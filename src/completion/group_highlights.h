#pragma once
// Highlight toggles over a group of renderers, given the tapped object: at most one of the
// group is highlighted. MaterialChangingGroupMechanic swaps assigned materials;
// TextureChangingGroupMechanic swaps the base texture of each renderer's own material copy.
#include <vector>

#include "platform/render/material.h"
#include "platform/scene/registry.h"

namespace pw {

class Renderer;

class MaterialChangingGroupMechanic : public Component {
public:
    MaterialPtr standardMaterial;
    MaterialPtr activeMaterial;
    std::vector<Handle<Renderer>> renderersToChange;
    SceneEvent<> OnChangeTextureEvent;

    void ChangeObjectTexture(GameObject* sender);
    static void Declare(TypeBuilder<MaterialChangingGroupMechanic>& t);
};

class TextureChangingGroupMechanic : public Component {
public:
    AssetPath standardTexture;
    AssetPath activeObjectTexture;
    std::vector<Handle<Renderer>> renderersToChange;
    SceneEvent<> OnChangeTextureEvent;

    void ChangeObjectTexture(GameObject* sender);
    static void Declare(TypeBuilder<TextureChangingGroupMechanic>& t);
};

}  // namespace pw
