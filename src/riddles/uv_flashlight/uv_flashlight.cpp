#include "riddles/uv_flashlight/uv_flashlight.h"

#include "platform/physics/physics.h"
#include "platform/render/material.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace pw {

namespace {
constexpr const char* kIsEnabled = "IsEnabled";
constexpr const char* kSphereCenter = "SphereCenter";
}  // namespace

void UVFlashlight::Declare(TypeBuilder<UVFlashlight>& t) {
    t.field("isEnabled", &UVFlashlight::isEnabled)
        .field("showFlashlightTween", &UVFlashlight::showFlashlightTween)
        .field("hideFlashlightTween", &UVFlashlight::hideFlashlightTween)
        .field("flashlightRays", &UVFlashlight::flashlightRays)
        .field("targetMaterial", &UVFlashlight::targetMaterial)
        .op("IsEnabled", &UVFlashlight::SetIsEnabled)
        .op("ShowFlashlight", &UVFlashlight::ShowFlashlight)
        .op("HideFlashlight", &UVFlashlight::HideFlashlight)
        .check([](const UVFlashlight& f, CheckReport& r) {
            const Renderer* target = f.targetMaterial.get();
            if (!target || !target->sharedMaterial())
                r.Error("targetMaterial names no renderer with a material to reveal with");
        });
}

void UVFlashlight::Awake() {
    // The shared material, so every marking drawn with it reacts to the one beam.
    if (Renderer* r = targetMaterial.get()) material = r->sharedMaterial();
    SetIsEnabled(isEnabled);
}

void UVFlashlight::SetIsEnabled(bool value) {
    if (material) material->SetFloat(kIsEnabled, value ? 1.0f : 0.0f);
    isEnabled = value;
    if (GameObject* rays = flashlightRays.get()) rays->SetActive(value);
}

void UVFlashlight::ShowFlashlight() {
    if (auto* t = showFlashlightTween.get()) t->CallEvent();
}

void UVFlashlight::HideFlashlight() {
    if (auto* t = hideFlashlightTween.get()) t->CallEvent();
}

void UVFlashlight::Update() {
    if (!isEnabled || !material) return;
    // The flashlight's own colliders (and its beam's) sit on its layer: the ray looks past them.
    const int mask = LayerMask::kDefaultRaycastLayers & ~(1 << gameObject()->layer);
    RaycastHit hit;
    if (Physics::Raycast(Ray{transform()->position(), transform()->forward()}, &hit,
                         Physics::kInfinity, mask))
        material->SetVector(kSphereCenter, {hit.point.x, hit.point.y, hit.point.z, 0});
}

void UVFlashlight::OnDestroy() {
    // The material is shared with the assets: the next level must not start lit.
    if (material) material->SetFloat(kIsEnabled, 0);
}

PW_REGISTER_COMPONENT(UVFlashlight)

}  // namespace pw
