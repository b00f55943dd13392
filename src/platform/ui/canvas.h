#pragma once
// Canvases (the roots of interface trees), their scaler, and canvas groups.
#include "platform/scene/registry.h"
#include "platform/ui/rect_transform.h"

namespace pw {

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
template <>
struct EnumNames<CanvasRenderMode> {
    static constexpr std::pair<std::string_view, CanvasRenderMode> values[] = {
        {"ScreenSpaceOverlay", CanvasRenderMode::ScreenSpaceOverlay},
        {"ScreenSpaceCamera", CanvasRenderMode::ScreenSpaceCamera},
        {"WorldSpace", CanvasRenderMode::WorldSpace}};
};

// A top-level screen canvas covers the screen. Camera-space canvases are laid out and
// hit-tested like overlay ones (the frontend draws them at planeDistance in front of the
// camera). A world-space canvas lies in its object's x-y plane (see rect_transform.h) and is
// drawn and touched through the main camera, under every screen canvas.
class Canvas : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    // Higher orders draw on top and are hit first.
    int sortingOrder = 0;
    float planeDistance = 100;

    // Pixels per canvas unit (from the scaler on the same object, else 1).
    float scaleFactor() const;
    // The canvas's own size in canvas units.
    Vector2 size() const;
    bool isRootCanvas() const;
    // Makes sure the UI system exists, so that touches know about this canvas.
    void Awake() override;

    static void Declare(TypeBuilder<Canvas>& t) {
        t.field("renderMode", &Canvas::renderMode)
            .field("sortingOrder", &Canvas::sortingOrder)
            .field("planeDistance", &Canvas::planeDistance);
    }
};

enum class UiScaleMode { ConstantPixelSize, ScaleWithScreenSize };
template <>
struct EnumNames<UiScaleMode> {
    static constexpr std::pair<std::string_view, UiScaleMode> values[] = {
        {"ConstantPixelSize", UiScaleMode::ConstantPixelSize},
        {"ScaleWithScreenSize", UiScaleMode::ScaleWithScreenSize}};
};

class CanvasScaler : public Component {
public:
    UiScaleMode uiScaleMode = UiScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    Vector2 referenceResolution{800, 600};
    // 0 follows the width, 1 the height, between them a blend in log space.
    float matchWidthOrHeight = 0;

    float ScaleFor(Vector2 screen) const;

    static void Declare(TypeBuilder<CanvasScaler>& t) {
        t.field("uiScaleMode", &CanvasScaler::uiScaleMode)
            .field("scaleFactor", &CanvasScaler::scaleFactor)
            .field("referenceResolution", &CanvasScaler::referenceResolution)
            .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    }
};

// Opacity, interactivity and touch blocking for a whole subtree.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void SetAlpha(float a) { alpha = a; }
    void SetInteractable(bool v) { interactable = v; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts = v; }

    static void Declare(TypeBuilder<CanvasGroup>& t) {
        t.field("alpha", &CanvasGroup::alpha)
            .field("interactable", &CanvasGroup::interactable)
            .field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
            .field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups)
            .op("SetAlpha", &CanvasGroup::SetAlpha)
            .op("SetInteractable", &CanvasGroup::SetInteractable)
            .op("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
    }
};

// What the groups above an object allow: the product of their alphas, and whether every
// one is interactable and blocks touches (up to one that ignores its parents).
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState GroupStateOf(const GameObject* object);

}  // namespace pw
