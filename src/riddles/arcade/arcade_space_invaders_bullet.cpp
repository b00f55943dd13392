/*
 * Moves a shot by moveVector each frame until it has gone too far or a trigger contact ends it. A
 * contact is judged by two ArcadeObjectType tags, the shot's own and the other collider's, and a
 * hit is passed on to the ship or the invader. Once ended_ is set, further frames and contacts do
 * nothing.
 */
#include "riddles/arcade/arcade_space_invaders_bullet.h"

#include "platform/physics/collider.h"
#include "platform/scene/component_check.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/transform.h"
#include "riddles/arcade/arcade_object_type.h"
#include "riddles/arcade/arcade_space_invaders_enemy.h"
#include "riddles/arcade/arcade_space_invaders_player.h"

namespace pw {

void ArcadeSpaceInvadersBullet::Awake() {
    objectType = GetComponent<ArcadeObjectType>();
}

void ArcadeSpaceInvadersBullet::Update() {
    if (ended_) return;
    // The start is read on the first frame: the shooter sets the position after creation.
    if (!flying_) {
        flying_ = true;
        start_ = transform()->localPosition();
    }
    transform()->SetLocalPosition(transform()->localPosition() + moveVector);
    // The distance is measured straight from the start: steps of 0.5 with maxTravel 3 reach 3 on
    // the 6th frame, which is not yet above it, so the 7th ends the shot.
    if ((transform()->localPosition() - start_).magnitude() > maxTravel) End();
}

void ArcadeSpaceInvadersBullet::OnTriggerEnter(Collider* other) {
    if (ended_ || !objectType || !other) return;
    auto* tag = other->GetComponent<ArcadeObjectType>();
    // Untagged colliders, and pairs not named below such as two bullets or an invader's shot on an
    // invader, let the shot fly on.
    if (!tag) return;
    if (tag->type == ObjectType::barrier) {
        LeaveExplosion();
        End();
    } else if (objectType->type == ObjectType::enemyBullet && tag->type == ObjectType::player) {
        // Ended before the hit is passed on, because OnHitTaken sets off the cabinet's change to
        // lost and its listeners.
        End();
        if (auto* ship = other->GetComponent<ArcadeSpaceInvadersPlayer>()) ship->OnHitTaken();
        LeaveExplosion();
    } else if (objectType->type == ObjectType::playerBullet && tag->type == ObjectType::enemy) {
        if (auto* invader = other->GetComponent<ArcadeSpaceInvadersEnemy>()) invader->OnHitTaken();
        End();
        LeaveExplosion();
    }
}

void ArcadeSpaceInvadersBullet::LeaveExplosion() {
    if (explosionTemplate.empty()) return;
    const Vector3 at = transform()->position();
    // The explosion goes under the bullet's parent, not the bullet, so that it is not destroyed
    // along with it.
    if (GameObject* e = Instantiate(explosionTemplate.path, transform()->parent())) {
        e->transform()->SetPosition(at);
        e->transform()->SetRotation(Quaternion::identity());
    }
}

void ArcadeSpaceInvadersBullet::End() {
    ended_ = true;
    Object::Destroy(gameObject());
}

void ArcadeSpaceInvadersBullet::Declare(TypeBuilder<ArcadeSpaceInvadersBullet>& t) {
    using B = ArcadeSpaceInvadersBullet;
    t.field("moveVector", &B::moveVector)
        .field("explosionTemplate", &B::explosionTemplate)
        .field("maxTravel", &B::maxTravel)
        .check([](const B& b, CheckReport& r) {
            const auto* tag = b.GetComponent<ArcadeObjectType>();
            if (!tag ||
                (tag->type != ObjectType::playerBullet && tag->type != ObjectType::enemyBullet))
                r.Error("needs an ArcadeObjectType of playerBullet or enemyBullet");
            if (!(b.maxTravel > 0)) r.Error("maxTravel must be above 0");
        });
}

PW_REGISTER_COMPONENT(ArcadeSpaceInvadersBullet)

}  // namespace pw
