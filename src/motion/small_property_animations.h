#pragma once
// Small helpers for scene bindings: a scale that follows a progress value, an animator
// float set to 1, an align-to-transform hook that does nothing, and two value records
// other riddles carry.
#include <string>

#include "platform/render/animator.h"
#include "platform/scene/registry.h"
#include "platform/tween/ease.h"

namespace pw {

class ScaleBasedOnProgress : public Component {
public:
    Vector3 zeroProgressScale{0, 0, 0};
    Vector3 oneProgressScale{1, 1, 1};

    // Local scale between the two at p; p is not clamped, so scales may run past either.
    void FitToProgress(float progress);
    static void Declare(TypeBuilder<ScaleBasedOnProgress>& t);
};

class SetAnimatorVariables : public Component {
public:
    Handle<Animator> animator;  // the animator on this object, found at creation

    void Awake() override;
    void SetFloatTo1(std::string name);
    static void Declare(TypeBuilder<SetAnimatorVariables>& t);
};

// Kept for scenes that bind it: aligning is left to other components.
class RotateObjectToTransform : public Component {
public:
    Handle<Transform> alignTransform;

    void Start() override {}
    void RotateToAlignTransform(Vector3 /*rotation*/) {}
    static void Declare(TypeBuilder<RotateObjectToTransform>& t);
};

// How far an animation has played and how fast it goes on.
struct PlayAnimationProgress {
    float progress = 0;
    float speed = 1;
    static void Declare(RecordBuilder<PlayAnimationProgress>& r) {
        r.field("progress", &PlayAnimationProgress::progress)
            .field("speed", &PlayAnimationProgress::speed);
    }
};

// One move-and-scale of a drawn trail.
struct TrailRendererMoveScaleData {
    Vector3 positionChange;
    float scaleFactor = 1;
    float delay = 0;
    float time = 0.5f;
    Ease easeType = kDefaultEase;
    static void Declare(RecordBuilder<TrailRendererMoveScaleData>& r) {
        using D = TrailRendererMoveScaleData;
        r.field("positionChange", &D::positionChange)
            .field("scaleFactor", &D::scaleFactor)
            .field("delay", &D::delay)
            .field("time", &D::time)
            .field("easeType", &D::easeType);
    }
};

}  // namespace pw
