#pragma once
// A padlock in a level: gates zooming to it and opening it, and plays its opening.
#include "platform/scene/registry.h"
#include "platform/scene/scene_event.h"

namespace pw {

class Animator;
class BoxCollider;

class LockMenager : public Component {
public:
    // Whether zooming to the lock is armed.
    bool lockZoom = false;
    // Whether opening is armed.
    bool open = false;
    SceneEvent<> ZoomConditionEvent;
    SceneEvent<> OpenConditionEvent;

    // Finds the animator and the box collider on the same object.
    void Awake() override;

    // While zooming is armed the collider is off, so touches reach what is behind the lock.
    void ZoomEnable(bool enable);
    void OpenEnable(bool enable) { open = enable; }
    void CallConditionEvent();
    void CallOpenConditionEvent();
    // Sets the animator's "Open" to true.
    void LockOpenAnim();

    static void Declare(TypeBuilder<LockMenager>& t);

private:
    Handle<Animator> anim;
    Handle<BoxCollider> boxCollider;
};

}  // namespace pw
