#include "platform/ui/load_error_screen.h"

#include <limits>

#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace pw {
namespace {

// A child rectangle filling its parent, `margin` pixels in from each edge.
RectTransform* Filling(GameObject* parent, const char* name, float margin) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {-2 * margin, -2 * margin};
    return rt;
}

}  // namespace

GameObject* ShowLoadErrorScreen(const std::string& text) {
    const Color dark{0.08f, 0.08f, 0.10f, 1};
    GameObject* root = GameObject::Create(kLoadErrorScreenName);
    root->AddComponent<RectTransform>();
    // Drawn and hit before any interface that survived from the scene before.
    root->AddComponent<Canvas>()->sortingOrder = std::numeric_limits<short>::max();

    GameObject* cam = GameObject::Create("Camera");
    cam->transform()->SetParent(root->transform(), false);
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->backgroundColor = dark;

    auto* cover = Filling(root, "Cover", 0)->gameObject()->AddComponent<Image>();
    cover->color = dark;
    auto* label = Filling(root, "Message", 24)->gameObject()->AddComponent<Text>();
    label->text = text;
    label->richText = false;  // the text quotes file contents: no markup
    label->fontSize = 20;
    label->alignment = TextAnchor::UpperLeft;
    label->color = {0.95f, 0.95f, 0.95f, 1};
    label->raycastTarget = false;
    return root;
}

}  // namespace pw
