#pragma once
// Slider3DMoveOnClick: a tap moves a piece to a second place; the two places then swap
// roles, so taps move it back and forth. A tap counts when a finger went down on the
// piece's Selectable and lifted as a tap.
#include <vector>

#include "platform/events/notification.h"
#include "platform/scene/registry.h"

namespace pw {

struct Finger;

class Slider3DMoveOnClick : public Component {
public:
    // The parents the slider moves between (ChangeToNewParent).
    std::vector<Handle<Transform>> parents;
    Handle<Transform> moveChildTransform;
    Handle<Transform> secondPositionTransform;
    float moveDuration = 0.3f;
    bool canMove = true;
    SceneEvent<> OnMoveStart;
    SceneEvent<Slider3DMoveOnClick*> OnMoveFinished;
    SceneEvent<Slider3DMoveOnClick*> OnMoveLateFinished;
    bool isMoving = false;
    int currentParentIndex = 0;

    bool CanMove() const { return canMove; }
    void SetCanMove(bool v) { canMove = v; }

    // A tap by `finger` on the piece moves it, unless a move runs or moving is off.
    void OnFingerReleased(const Finger* finger);
    void MoveSlider();
    // With two or more parents: the next one (wrapping) becomes the parent, the world
    // position kept.
    void ChangeToNewParent();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Declare(TypeBuilder<Slider3DMoveOnClick>& t);

private:
    Subscription fingerUp_;
};

}  // namespace pw
