#pragma once
// MaterialColorAnimation: numbered steps that tween a colour property of the object's own
// material copy; a new step stops the one running where it is.
#include <memory>
#include <string>

#include "motion/record_list.h"
#include "platform/render/renderer.h"
#include "ui/animation/ui_component_animation_base.h"

namespace pw {

struct MaterialColorAnimation_Data {
    std::string description;  // a note for designers
    std::string propertyName = "_BaseColor";
    Color color = Color::white();
    float animationDelay = 0;
    float animationDuration = 0.5f;
    Ease easeType = kDefaultEase;
    SceneEvent<> OnEventCalled, OnEventStarted, OnEventCompleted;

    static void Declare(RecordBuilder<MaterialColorAnimation_Data>& r) {
        using D = MaterialColorAnimation_Data;
        r.field("description", &D::description)
            .field("propertyName", &D::propertyName)
            .field("color", &D::color)
            .field("easeType", &D::easeType);
        PW_STEP_COMMON_FIELDS(D);
    }
};

class MaterialColorAnimation : public UIComponentAnimationBase {
public:
    RecordList<MaterialColorAnimation_Data> animationData;
    Handle<Renderer> meshRenderer;  // empty: the renderer on this object
    Color colorAtCreation = Color::white();

    // The renderer's own material, taken at creation (nullptr without a renderer).
    const std::shared_ptr<Material>& material() const { return material_; }

    void Awake() override;
    void CallAnimation(int id) override;

    static void Declare(TypeBuilder<MaterialColorAnimation>& t);

private:
    std::shared_ptr<Material> material_;
};

}  // namespace pw
