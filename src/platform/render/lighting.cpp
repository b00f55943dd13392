/*
 * Gathers the local lights for the renderer and drives the emission colour of glowing materials.
 * ActivePointLights takes a fresh snapshot on each call, while LightGlow recomputes its colour in
 * LateUpdate and writes it to its renderer's material, where EmissionOf can read it.
 */
#include "platform/render/lighting.h"

#include <algorithm>

#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace pw {

PW_REGISTER_COMPONENT(LightGlow)

namespace {
constexpr std::string_view kEmission = "_EmissionColor";
}

std::vector<PointLightData> ActivePointLights(Engine& engine, size_t limit) {
    std::vector<std::pair<float, PointLightData>> found;
    for (Light* l : engine.FindObjectsOfType<Light>(false)) {
        if (!l->isActiveAndEnabled() || l->type == LightType::Directional) continue;
        if (l->intensity <= 0 || l->range <= 0) continue;
        const Color c{l->color.r * l->intensity, l->color.g * l->intensity,
                      l->color.b * l->intensity, 1};
        // The plain intensity travels beside the data as the sort key, since the stored colour
        // already has it multiplied in.
        found.push_back({l->intensity, {l->transform()->position(), c, l->range}});
    }
    // A stable sort keeps equally bright lights in the order they were found, so ties at the limit
    // are cut by that order.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<PointLightData> out;
    for (size_t i = 0; i < found.size() && i < limit; ++i) out.push_back(found[i].second);
    return out;
}

Color EmissionOf(const Material* material) {
    if (!material || !material->HasProperty(kEmission)) return {0, 0, 0, 1};
    return material->GetColor(kEmission);
}

Color LightGlow::Glow() const {
    const Light* l = light.get();
    if (!l || !l->isActiveAndEnabled() || l->intensity <= 0) return {0, 0, 0, 1};
    if (Vector3::Distance(l->transform()->position(), transform()->position()) > maxDistance)
        return {0, 0, 0, 1};
    const float k = l->intensity * gain;
    return {l->color.r * k, l->color.g * k, l->color.b * k, 1};
}

void LightGlow::LateUpdate() {
    auto* r = gameObject()->GetComponent<Renderer>();
    if (!r) return;
    MaterialPtr m = r->material();  // the renderer's own copy: other bulbs keep theirs
    if (!m) return;
    const Color g = Glow();
    // HasProperty must come first: an unset colour reads as white, so a white glow would look
    // already applied and never be written. Skipping equal colours avoids bumping the material's
    // version every frame.
    if (m->HasProperty(kEmission) && m->GetColor(kEmission) == g) return;
    m->SetColor(kEmission, g);
}

}  // namespace pw
