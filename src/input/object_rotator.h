#pragma once
// ObjectRotator: a one-finger swipe turns its own object about world axes. A swipe that
// begins on an interactive object (layers 8 and 9) is left to that object.
#include "platform/render/camera.h"
#include "platform/scene/registry.h"

namespace pw {

// Degrees of one frame's turn: axes * delta * speed * dt, the speed read per radian.
Vector2 OrbitTurn(Vector2 scaledDelta, Vector2 axesToRotate, float rotationSpeed, float dt);
// The interactive physics layers that keep a swipe from turning.
bool IsInteractableLayer(int layer);
// True when any selectable of the scene is selected.
bool AnySelectableSelected();

class ObjectRotator : public Component {
public:
    Vector2 axesToRotate{1, 1};
    bool ignoreIfStartedOverGui = true;
    bool ignoreIfOverGui = true;
    bool ignoreIfAnythingSelected = false;
    bool swipeOnInteractable = false;
    int requiredFingerCount = 0;
    float rotationSpeed = 0;
    bool lastFrameSelected = false;
    bool rotating = false;
    bool blockRotatingThisSwipe = false;
    SceneEvent<> OnRotationStartEvent;
    SceneEvent<> OnRotationEndEvent;
    Handle<pw::Camera> _camera;

    void Awake() override { Init(); }
    void Update() override { Step(); }
    // Turns the object about its position: world down by h, then world right by v degrees.
    virtual void Rotate(float h, float v);
    // Whether the nearest collider under the screen point is on an interactive layer.
    bool IsOnInteractable(Vector2 screenPosition);

    static void Declare(TypeBuilder<ObjectRotator>& t);

protected:
    virtual void Init();
    virtual void Step();
    // The turn of a frame with one qualifying finger.
    virtual void Turn(float h, float v) { Rotate(h, v); }
};

}  // namespace pw
