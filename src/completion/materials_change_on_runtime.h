#pragma once
// MaterialsChangeOnRuntime: recolours the renderer's own material copy, from a colour or
// from HTML colour text ("#F00", "#FF0000"); raises OnCreation so scene data can give an initial colour.
#include <string>

#include "platform/math/color.h"
#include "platform/scene/registry.h"

namespace pw {

class Renderer;

class MaterialsChangeOnRuntime : public Component {
public:
    SceneEvent<> OnCreation;
    // Found on the same object at creation.
    Handle<Renderer> meshRenderer;

    // Upper-cases and parses the text; "Wrong hex color" and no change when it fails.
    void ChangeBaseColorHex(const std::string& hexColor);
    void ChangeBaseColor(Color color);

    void Awake() override;

    static void Declare(TypeBuilder<MaterialsChangeOnRuntime>& t);
};

}  // namespace pw
