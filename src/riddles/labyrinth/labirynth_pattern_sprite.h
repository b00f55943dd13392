#pragma once
// LabirynthPatternSprite: one segment of a labyrinth path, made at run time from the
// "LabirynthPatternSprite" template under the board. It runs from originPoint to a target
// in the board's plane; its collider fails the attempt when it touches a barrier, or (on a
// player's segment) a segment of the mirror path.
#include "platform/physics/collision.h"
#include "platform/scene/registry.h"

namespace pw {

class BoxCollider;
class SpriteRenderer;
class LabirynthPatternController;

class LabirynthPatternSprite : public Component, public CollisionListener {
public:
    bool isDrawnByPlayer = true;
    // Sprite size per unit of length (x) and the line's thickness (y).
    Vector2 unitSize{1, 0.1f};
    // Where the segment starts, in the board's local space.
    Vector3 originPoint;
    Handle<SpriteRenderer> sprite;
    Handle<BoxCollider> _collider;
    Handle<LabirynthPatternController> labirynthPatternController;

    // Makes a segment from the template under parent, from originPoint to targetPoint (both
    // local to parent); nullptr when the template cannot be made.
    static LabirynthPatternSprite* AddLabirynthPatternSprite(
        Transform* parent, Vector3 originPoint, Vector3 targetPoint, bool drawnByPlayer,
        LabirynthPatternController* controller);
    // Stretches and turns the segment to end at targetPoint (board-local).
    void UpdateTargetPoint(Vector3 targetPoint);

    void Awake() override;
    void OnTriggerEnter(Collider* other) override;
    void OnCollisionEnter(const Collision& collision) override;

    static void Declare(TypeBuilder<LabirynthPatternSprite>& t);

private:
    void FindParts();
    void Touched(Collider* other);
    // The template's own turn: the segment's direction is added about its local z.
    Quaternion baseRotation_ = Quaternion::identity();
    bool partsFound_ = false;
};

}  // namespace pw
