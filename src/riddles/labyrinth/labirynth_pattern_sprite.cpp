/*
 * Draws one straight stretch of a path and reports what it touches. AddLabirynthPatternSprite
 * makes it from the template, then UpdateTargetPoint stretches and turns sprite and collider
 * together from a fixed origin, as often as the end moves. Trigger and collision contacts both end
 * in Touched, which passes failures to the board.
 */
#include "riddles/labyrinth/labirynth_pattern_sprite.h"

#include <cmath>

#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/transform.h"
#include "riddles/labyrinth/labirynth_barrier.h"
#include "riddles/labyrinth/labirynth_pattern_controller.h"

namespace pw {

void LabirynthPatternSprite::Declare(TypeBuilder<LabirynthPatternSprite>& t) {
    t.field("isDrawnByPlayer", &LabirynthPatternSprite::isDrawnByPlayer)
        .field("unitSize", &LabirynthPatternSprite::unitSize)
        .field("originPoint", &LabirynthPatternSprite::originPoint)
        .field("sprite", &LabirynthPatternSprite::sprite)
        .field("_collider", &LabirynthPatternSprite::_collider)
        .field("labirynthPatternController", &LabirynthPatternSprite::labirynthPatternController)
        .op("UpdateTargetPoint", &LabirynthPatternSprite::UpdateTargetPoint);
}

void LabirynthPatternSprite::Awake() {
    FindParts();
}

void LabirynthPatternSprite::FindParts() {
    // Runs from Awake or from first use, whichever comes first. The guard matters for
    // baseRotation_: read again after UpdateTargetPoint has turned the segment, it would add the
    // old turn to each new one.
    if (partsFound_) return;
    partsFound_ = true;
    if (!sprite) sprite = GetComponent<SpriteRenderer>();
    if (!_collider) _collider = GetComponent<BoxCollider>();
    baseRotation_ = transform()->localRotation();
}

LabirynthPatternSprite* LabirynthPatternSprite::AddLabirynthPatternSprite(
    Transform* parent, Vector3 originPoint, Vector3 targetPoint, bool drawnByPlayer,
    LabirynthPatternController* controller) {
    GameObject* made = Instantiate("LabirynthPatternSprite", parent);
    auto* segment = made ? made->GetComponent<LabirynthPatternSprite>() : nullptr;
    if (!segment) {
        Log::Error("LabirynthPatternSprite: the template makes no segment");
        if (made) Object::Destroy(made);
        return nullptr;
    }
    segment->FindParts();
    // The origin is set before the first UpdateTargetPoint, which measures length and angle from
    // it.
    segment->originPoint = originPoint;
    segment->UpdateTargetPoint(targetPoint);
    segment->transform()->SetLocalPosition(originPoint);
    segment->labirynthPatternController = controller;
    segment->isDrawnByPlayer = drawnByPlayer;
    return segment;
}

void LabirynthPatternSprite::UpdateTargetPoint(Vector3 t) {
    FindParts();
    const Vector3 o = originPoint;
    const float dx = t.x - o.x, dz = t.z - o.z;
    const float d = std::sqrt(dx * dx + dz * dz);
    // From (0, 0, 0) to (3, 0, 4) the distance is 5, so with unitSize.x 1 the width is 5. The
    // collider's centre at 2.5 makes it reach from the origin to the target instead of straddling
    // the origin.
    const float width = d * unitSize.x;
    if (SpriteRenderer* s = sprite.get()) s->size = {width, unitSize.y};
    if (BoxCollider* c = _collider.get()) {
        c->size.x = width;
        c->center.x = width / 2;
    }
    // Turned in the board's space, not the world's, so a board at any angle draws true.
    const float angle = 90.0f + std::atan2(dx, dz) * 57.29578f;
    transform()->SetLocalRotation(baseRotation_ * Quaternion::Euler(0, 0, angle));
}

void LabirynthPatternSprite::OnTriggerEnter(Collider* other) {
    Touched(other);
}

void LabirynthPatternSprite::OnCollisionEnter(const Collision& collision) {
    Touched(collision.collider);
}

void LabirynthPatternSprite::Touched(Collider* other) {
    if (!other) return;
    GameObject* o = other->gameObject();
    if (auto* barrier = o->GetComponent<LabirynthBarrier>()) {
        barrier->OnBarrierHit();
        return;
    }
    // Only the player's side reports a meeting of the two paths, so it counts once.
    auto* segment = o->GetComponent<LabirynthPatternSprite>();
    if (!segment || !isDrawnByPlayer || segment->isDrawnByPlayer) return;
    LabirynthPatternController* board = labirynthPatternController.get();
    // Both segments must belong to the same board, so paths of neighbouring boards do not fail
    // each other.
    if (board && segment->labirynthPatternController.get() == board) board->OnBarrierHit();
}

PW_REGISTER_COMPONENT(LabirynthPatternSprite)

}  // namespace pw
