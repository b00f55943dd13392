/*
 * Lets scene data give one renderer a new material or a new base texture by asset path. Both
 * components get their renderer through the shared Target helper, which logs when it is missing,
 * and then do nothing further. They differ in reach: one assigns a shared material, the other
 * edits the copy that belongs to the renderer.
 */
#include "completion/material_operators.h"

#include "platform/log/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"

namespace pw {
namespace {
// Returns null after the warning, so callers must still test the result. The component is passed
// in only to name its type and object in the log.
Renderer* Target(const Component& c, const Handle<Renderer>& h) {
    Renderer* r = h.get();
    if (!r)
        Log::Warning(std::string(c.typeName()) + " on '" + c.gameObject()->name +
                     "' has no m_Renderer");
    return r;
}
}  // namespace

void MaterialOperator::Declare(TypeBuilder<MaterialOperator>& t) {
    t.field("m_Renderer", &MaterialOperator::m_Renderer)
        .op("ChangeMaterial", &MaterialOperator::ChangeMaterial)
        .check([](const MaterialOperator& c, CheckReport& r) {
            if (!c.m_Renderer.get()) r.Error("m_Renderer is not set");
        });
}

void MaterialOperator::ChangeMaterial(AssetPath newMaterial) {
    Renderer* r = Target(*this, m_Renderer);
    if (!r) return;
    // Load logs a missing material; the renderer keeps what it has.
    if (MaterialPtr m = Material::Load(newMaterial.path)) r->SetSharedMaterial(m);
}

void ShaderOperator::Declare(TypeBuilder<ShaderOperator>& t) {
    t.field("m_Renderer", &ShaderOperator::m_Renderer)
        .op("ChangeTexture", &ShaderOperator::ChangeTexture)
        .check([](const ShaderOperator& c, CheckReport& r) {
            if (!c.m_Renderer.get()) r.Error("m_Renderer is not set");
        });
}

void ShaderOperator::ChangeTexture(AssetPath newTexture) {
    Renderer* r = Target(*this, m_Renderer);
    if (!r) return;
    // Going through material() keeps the new texture on this renderer; editing the shared material
    // would change other renderers that use it too.
    if (MaterialPtr own = r->material()) own->SetMainTexture(std::move(newTexture));
}

PW_REGISTER_COMPONENT(MaterialOperator)
PW_REGISTER_COMPONENT(ShaderOperator)

}  // namespace pw
