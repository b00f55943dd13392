/*
 * Keeps a tile's renderers on the material that matches its power: Awake finds the tile on the
 * same object, listens for its state changes and shows the present state once, and Show repaints
 * on each change.
 */
#include "riddles/circuits/taxi_circuit_element_material.h"

#include "platform/log/log.h"
#include "platform/scene/game_object.h"

namespace pw {

void TaxiCircuitElementMaterial::Declare(TypeBuilder<TaxiCircuitElementMaterial>& t) {
    using C = TaxiCircuitElementMaterial;
    t.field("disabledMaterial", &C::disabledMaterial)
        .field("enabledMaterial", &C::enabledMaterial)
        .field("meshRenderers", &C::meshRenderers);
}

void TaxiCircuitElementMaterial::Awake() {
    TaxiCircuitElement* tile = GetComponent<TaxiCircuitElement>();
    taxiCircuitElement = tile;
    if (!tile) {
        Log::Error("TaxiCircuitElementMaterial on '" + gameObject()->name +
                   "' needs a TaxiCircuitElement on the same object");
        return;
    }
    changed_ = tile->OnEnabledStateChanged.Subscribe(
        [this](TaxiCircuitElement* e) { Show(e->IsEnabled()); });
    // The state the tile already has is shown at once, without waiting for a change.
    Show(tile->IsEnabled());
}

void TaxiCircuitElementMaterial::Show(bool powered) {
    const MaterialPtr& m = powered ? enabledMaterial : disabledMaterial;
    // A state without a material leaves the renderers as they are.
    if (!m) return;
    for (auto& h : meshRenderers)
        if (Renderer* r = h.get()) r->SetSharedMaterial(m);
}

PW_REGISTER_COMPONENT(TaxiCircuitElementMaterial)

}  // namespace pw
