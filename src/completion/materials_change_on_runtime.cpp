/*
 * Recolours the object's renderer at run time, from a hex string or a ready colour. The hex path
 * only parses and then joins the colour path, so the renderer test and the write happen in one
 * place.
 */
#include "completion/materials_change_on_runtime.h"

#include <algorithm>
#include <cctype>

#include "platform/log/log.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"

namespace pw {

// The scene name ChangeBaseColor is bound to the hex version, while the method of that name is
// reached as ChangeBaseColorTo.
void MaterialsChangeOnRuntime::Declare(TypeBuilder<MaterialsChangeOnRuntime>& t) {
    t.event("OnCreation", &MaterialsChangeOnRuntime::OnCreation)
        .op("ChangeBaseColor", &MaterialsChangeOnRuntime::ChangeBaseColorHex)
        .op("ChangeBaseColorTo", &MaterialsChangeOnRuntime::ChangeBaseColor);
}

void MaterialsChangeOnRuntime::Awake() {
    meshRenderer = GetComponent<Renderer>();
    // Raised after the renderer is found, so a listener can set a colour straight away.
    OnCreation.Invoke();
}

void MaterialsChangeOnRuntime::ChangeBaseColorHex(const std::string& hexColor) {
    std::string upper = hexColor;
    // Lets lower-case input such as ff8800 reach FromHex as FF8800. The lambda takes unsigned char
    // because std::toupper is undefined for negative values.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    auto color = FromHex(upper);
    if (!color) {
        Log::Error("Wrong hex color");
        return;
    }
    ChangeBaseColor(*color);
}

void MaterialsChangeOnRuntime::ChangeBaseColor(Color color) {
    Renderer* r = meshRenderer.get();
    if (!r) {
        Log::Warning("MaterialsChangeOnRuntime on '" + gameObject()->name + "' has no renderer");
        return;
    }
    // Writes to the renderer's own material, so others sharing the original keep their colour.
    if (MaterialPtr m = r->material()) m->SetColor(Material::kBaseColor, color);
}

PW_REGISTER_COMPONENT(MaterialsChangeOnRuntime)

}  // namespace pw
