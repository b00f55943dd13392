#pragma once
// TaxiCircuitElementMaterial: shows whether the tile beside it is powered by giving its
// renderers the enabled or the disabled material.
#include <vector>

#include "platform/events/notification.h"
#include "platform/render/renderer.h"
#include "riddles/circuits/taxi_circuit.h"

namespace pw {

class TaxiCircuitElementMaterial : public Component {
public:
    MaterialPtr disabledMaterial;
    MaterialPtr enabledMaterial;
    std::vector<Handle<Renderer>> meshRenderers;
    Handle<TaxiCircuitElement> taxiCircuitElement;

    void Awake() override;
    static void Declare(TypeBuilder<TaxiCircuitElementMaterial>& t);

private:
    void Show(bool powered);
    Subscription changed_;
};

}  // namespace pw
