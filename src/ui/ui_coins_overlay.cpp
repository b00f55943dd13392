/*
 * Hands out the coins overlay: each call searches the loaded objects and instantiates the template
 * only when the search finds none. On waking, the overlay marks its whole hierarchy to outlive
 * scene loads.
 */
#include "ui/ui_coins_overlay.h"

#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_loader.h"
#include "ui/ui_coins_panel_controller.h"

namespace pw {

PW_REGISTER_COMPONENT(UICoinsOverlay)

UICoinsOverlay* UICoinsOverlay::instance() {
    if (UICoinsOverlay* found = Engine::Current().FindObjectOfType<UICoinsOverlay>(true))
        return found;
    GameObject* go = Instantiate(kCoinsOverlayTemplate);
    if (!go) {
        Log::Error(std::string("Template ") + kCoinsOverlayTemplate + " could not be made");
        return nullptr;
    }
    go->name = kCoinsOverlayObjectName;
    return go->GetComponent<UICoinsOverlay>();
}

void UICoinsOverlay::Awake() {
    // The mark goes on the topmost ancestor, so the overlay's parents stay alive along with it.
    GameObject* root = gameObject();
    while (root->transform()->parent()) root = root->transform()->parent()->gameObject();
    GameObject::DontDestroyOnLoad(root);
}

void UICoinsOverlay::OnMoneyButton() {
    UICoinsPanelController::OpenCoinsPanel();
}

}  // namespace pw
