#pragma once
// A flashlight whose beam reveals markings drawn with the UV-reveal material: while it is on,
// the spot its ray hits becomes the centre of the material's reveal sphere.
#include "motion/tweening_single_events.h"
#include "platform/render/renderer.h"
#include "platform/scene/registry.h"

namespace pw {

class UVFlashlight : public Component {
public:
    bool isEnabled = false;
    Handle<TweeningMoveToPositionEventNew> showFlashlightTween;
    Handle<TweeningMoveToPositionEventNew> hideFlashlightTween;
    Handle<GameObject> flashlightRays;  // the visible beam
    Handle<Renderer> targetMaterial;    // its shared material reveals the markings
    MaterialPtr material;               // taken at creation

    bool IsEnabled() const { return isEnabled; }
    void SetIsEnabled(bool value);
    void ShowFlashlight();
    void HideFlashlight();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    static void Declare(TypeBuilder<UVFlashlight>& t);
};

}  // namespace pw
