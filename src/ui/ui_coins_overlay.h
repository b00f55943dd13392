#pragma once
// The persistent overlay that carries the money manager and the coin counter from scene to
// scene.
#include "platform/scene/registry.h"

namespace pw {

inline constexpr const char* kCoinsOverlayTemplate = "UI/UI_CoinsOverlay";
inline constexpr const char* kCoinsOverlayObjectName = "UI_CoinsOverlay";

class UICoinsOverlay : public Component {
public:
    // The overlay among the loaded objects, else one made from its template.
    static UICoinsOverlay* instance();

    // Survives scene loads.
    void Awake() override;
    // The counter's button: opens the coins panel.
    void OnMoneyButton();

    static void Declare(TypeBuilder<UICoinsOverlay>& t) {
        t.op("OnMoneyButton", &UICoinsOverlay::OnMoneyButton);
    }
};

}  // namespace pw
