/*
 * Toggles a highlight on the tapped renderer and clears it from the rest of the group. Both
 * components first find the tapped object's renderer and stop if there is none. They then compare
 * its current look with the active one: a match turns it off, anything else turns it on and resets
 * the others. One works by swapping shared materials, the other by changing a texture on each
 * renderer's material.
 */
#include "completion/group_highlights.h"

#include "platform/log/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"

namespace pw {
namespace {

// The tapped object's renderer; a tap on something that draws nothing is only logged.
Renderer* SenderRenderer(const Component& group, GameObject* sender) {
    Renderer* r = sender ? sender->GetComponent<Renderer>() : nullptr;
    // Also covers a null sender, in which case the message leaves out the object's name.
    if (!r)
        Log::Warning(std::string(group.typeName()) + " on '" + group.gameObject()->name +
                     "': the tapped object " + (sender ? "'" + sender->name + "' " : "") +
                     "has no renderer");
    return r;
}

// A template because the two components share no base that holds renderersToChange.
template <class C>
void CheckGroup(const C& c, CheckReport& r) {
    if (c.renderersToChange.empty()) r.Error("renderersToChange is empty");
    for (size_t i = 0; i < c.renderersToChange.size(); ++i)
        if (!c.renderersToChange[i].get())
            r.Error("renderersToChange[" + std::to_string(i) + "] is not set");
}

}  // namespace

void MaterialChangingGroupMechanic::Declare(TypeBuilder<MaterialChangingGroupMechanic>& t) {
    using C = MaterialChangingGroupMechanic;
    t.field("standardMaterial", &C::standardMaterial)
        .field("activeMaterial", &C::activeMaterial)
        .field("renderersToChange", &C::renderersToChange)
        .event("OnChangeTextureEvent", &C::OnChangeTextureEvent)
        .op("ChangeObjectTexture", &C::ChangeObjectTexture)
        .check([](const C& c, CheckReport& r) {
            CheckGroup(c, r);
            if (!c.standardMaterial || !c.activeMaterial)
                r.Error("standardMaterial and activeMaterial must both be set");
        });
}

void MaterialChangingGroupMechanic::ChangeObjectTexture(GameObject* sender) {
    Renderer* tapped = SenderRenderer(*this, sender);
    if (!tapped) return;
    // Compares which material is assigned, not how it looks, so an equal-looking copy of
    // activeMaterial counts as not highlighted.
    if (tapped->sharedMaterial() == activeMaterial) {
        tapped->SetSharedMaterial(standardMaterial);
    } else {
        tapped->SetSharedMaterial(activeMaterial);
        // The tapped renderer is skipped, or its new highlight would be undone at once. With A
        // lit, tapping B lights B and resets A; tapping B again leaves both standard.
        for (auto& h : renderersToChange)
            if (Renderer* r = h.get(); r && r != tapped) r->SetSharedMaterial(standardMaterial);
    }
    OnChangeTextureEvent.Invoke();
}

void TextureChangingGroupMechanic::Declare(TypeBuilder<TextureChangingGroupMechanic>& t) {
    using C = TextureChangingGroupMechanic;
    t.field("standardTexture", &C::standardTexture)
        .field("activeObjectTexture", &C::activeObjectTexture)
        .field("renderersToChange", &C::renderersToChange)
        .event("OnChangeTextureEvent", &C::OnChangeTextureEvent)
        .op("ChangeObjectTexture", &C::ChangeObjectTexture)
        .check([](const C& c, CheckReport& r) {
            CheckGroup(c, r);
            // With equal textures the toggle would take every lit renderer as already active and
            // set the same texture again.
            if (c.activeObjectTexture == c.standardTexture)
                r.Error("activeObjectTexture equals standardTexture: the highlight never shows");
        });
}

void TextureChangingGroupMechanic::ChangeObjectTexture(GameObject* sender) {
    Renderer* tapped = SenderRenderer(*this, sender);
    if (!tapped) return;
    MaterialPtr own = tapped->material();
    // Without a material nothing changes, so no event is raised.
    if (!own) return;
    if (own->mainTexture() == activeObjectTexture) {
        own->SetMainTexture(standardTexture);
    } else {
        own->SetMainTexture(activeObjectTexture);
        for (auto& h : renderersToChange) {
            Renderer* r = h.get();
            if (!r || r == tapped) continue;
            // Group members without a material are passed over, and the rest are still reset.
            if (MaterialPtr m = r->material()) m->SetMainTexture(standardTexture);
        }
    }
    // Raised for switching off as well as on, with no argument to tell which.
    OnChangeTextureEvent.Invoke();
}

PW_REGISTER_COMPONENT(MaterialChangingGroupMechanic)
PW_REGISTER_COMPONENT(TextureChangingGroupMechanic)

}  // namespace pw
