#pragma once
// BlendShapesTweening: a sequence of steps that tween one blend-shape weight each on a
// skinned mesh.
#include <string>

#include "motion/tweening_sequence_event.h"
#include "platform/render/renderer.h"

namespace pw {

struct SingleBlendShapeTween {
    std::string description;
    int blendShapeId = 0;
    float blendTargetValue = 0;  // weight, 0..100
    float blendDelay = 0;
    float blendTime = 0;
    Ease blendEaseType = kDefaultEase;
    SceneEvent<> OnEventCalled, OnEventStarted, OnEventCompleted;

    static void Declare(RecordBuilder<SingleBlendShapeTween>& r) {
        using D = SingleBlendShapeTween;
        r.field("description", &D::description)
            .field("blendShapeId", &D::blendShapeId)
            .field("blendTargetValue", &D::blendTargetValue)
            .field("blendDelay", &D::blendDelay)
            .field("blendTime", &D::blendTime)
            .field("blendEaseType", &D::blendEaseType)
            .field("OnEventCalled", &D::OnEventCalled)
            .field("OnEventStarted", &D::OnEventStarted)
            .field("OnEventCompleted", &D::OnEventCompleted);
    }
};

class BlendShapesTweening : public TweeningSequenceEvent {
public:
    RecordList<SingleBlendShapeTween> tweeningBlendShapesEvent;
    // Empty: the skinned mesh on this object, found at creation.
    Handle<SkinnedMeshRenderer> skinnedMeshRenderer;

    void Awake() override;
    void CallNextEvent() override;
    void CallEventWithId(int id) override;
    // The skinned mesh on `target` becomes the one the steps tween.
    void SetCurrentEventTargetTransform(Transform* target) override;
    // Stops the step played last where it is, without its completion.
    void StopCurrentTween();

    static void Declare(TypeBuilder<BlendShapesTweening>& t);
};

}  // namespace pw
