/*
 * Puts an invader into play when its cabinet starts playing and takes it out when play ends or it
 * is hit. ChangeEnemyState does both: it switches the renderer and collider and starts or stops
 * two coroutines, one that shoots and one that steps sideways. A hit goes to the controller, which
 * counts it and may declare the game won; that change comes back here through the shared listener
 * list.
 */
#include "riddles/arcade/arcade_space_invaders_enemy.h"

#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/component_check.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/transform.h"
#include "riddles/arcade/arcade_space_invaders_controller.h"

namespace pw {

void ArcadeSpaceInvadersEnemy::Awake() {
    spriteRenderer = GetComponent<Renderer>();
    // The renderer and collider may be missing; ChangeEnemyState tests each before use.
    coll = GetComponent<Collider>();
    subscription_ = ArcadeSpaceInvadersController::OnStateChanged().Subscribe(
        [this](ArcadeSpaceInvadersController* cabinet, GameState oldState, GameState newState) {
            HandleGameStateChange(cabinet, oldState, newState);
        });
}

void ArcadeSpaceInvadersEnemy::OnDestroy() {
    // Ends the listener, which holds a bare this, before the invader is gone.
    subscription_.reset();
}

void ArcadeSpaceInvadersEnemy::HandleGameStateChange(ArcadeSpaceInvadersController* cabinet,
                                                     GameState oldState, GameState newState) {
    // The list is shared by all cabinets, so changes of another one are dropped here.
    if (cabinet != gameController.get()) return;
    // Changes that neither enter nor leave playing, such as won to waitingToStart, keep the
    // invader as it is.
    if (newState == GameState::playing)
        ChangeEnemyState(true);
    else if (oldState == GameState::playing)
        ChangeEnemyState(false);
}

void ArcadeSpaceInvadersEnemy::ChangeEnemyState(bool enable) {
    isDestroyed = !enable;
    if (coll) coll->SetEnabled(enable);
    if (spriteRenderer) spriteRenderer->SetEnabled(enable);
    if (enable) {
        transform()->SetLocalPosition(startPosition);
        StartShooting();
        // Each game begins with a step towards maxX when moveStep is positive, whichever way the
        // last one ended.
        moveDirection = 1;
        StartMoving();
    } else {
        if (shotRoutine) StopCoroutine(shotRoutine);
        if (moveRoutine) StopCoroutine(moveRoutine);
        // Cleared handles let this branch run twice in a row without stopping a routine again.
        shotRoutine = moveRoutine = {};
    }
}

void ArcadeSpaceInvadersEnemy::StartShooting() {
    if (shotRoutine) StopCoroutine(shotRoutine);
    shotRoutine = StartCoroutine(ShootingLoop());
}

void ArcadeSpaceInvadersEnemy::StartMoving() {
    if (moveRoutine) StopCoroutine(moveRoutine);
    moveRoutine = StartCoroutine(MovingLoop());
}

Routine ArcadeSpaceInvadersEnemy::ShootingLoop() {
    for (;;) {
        // The wait comes first: with shotInterval 1 the first shot falls a second after play
        // starts.
        co_await Wait::seconds(shotInterval);
        Shot();
    }
}

Routine ArcadeSpaceInvadersEnemy::MovingLoop() {
    for (;;) {
        co_await Wait::seconds(moveInterval);
        Move();
    }
}

void ArcadeSpaceInvadersEnemy::Shot() {
    // The bullet shares the invader's parent, so the two local positions are in the same space and
    // the bullet does not swing along with the invader.
    if (GameObject* b = Instantiate(bulletTemplate.path, transform()->parent()))
        b->transform()->SetLocalPosition(transform()->localPosition() + bulletSpawnPlace);
}

void ArcadeSpaceInvadersEnemy::Move() {
    Vector3 p = transform()->localPosition();
    const riddles::EnemyStep s = riddles::StepEnemy(p.x, moveDirection, moveStep, minX, maxX);
    p.x = s.x;
    moveDirection = s.moveDirection;
    transform()->SetLocalPosition(p);
}

void ArcadeSpaceInvadersEnemy::OnHitTaken() {
    // Without this a second bullet on the same invader would take another one off the cabinet's
    // count.
    if (isDestroyed) return;
    // For the last invader this call already leads to won, and the listener disables the invader
    // before the call returns. ChangeEnemyState below then runs a second time; for the others it
    // is the step that takes them out.
    if (auto* c = gameController.get()) c->OnEnemyDestroyed();
    ChangeEnemyState(false);
}

void ArcadeSpaceInvadersEnemy::Declare(TypeBuilder<ArcadeSpaceInvadersEnemy>& t) {
    using E = ArcadeSpaceInvadersEnemy;
    t.field("shotInterval", &E::shotInterval)
        .field("moveInterval", &E::moveInterval)
        .field("minX", &E::minX)
        .field("maxX", &E::maxX)
        .field("moveStep", &E::moveStep)
        .field("startPosition", &E::startPosition)
        .field("bulletTemplate", &E::bulletTemplate)
        .field("bulletSpawnPlace", &E::bulletSpawnPlace)
        .field("gameController", &E::gameController)
        .field("isDestroyed", &E::isDestroyed)
        .field("moveDirection", &E::moveDirection)
        .op("StartShooting", &E::StartShooting)
        .op("StartMoving", &E::StartMoving)
        .check([](const E& e, CheckReport& r) {
            // StepEnemy passes both limits to std::clamp, which is undefined when the lower one is
            // above the upper.
            if (e.minX > e.maxX) r.Error("minX is above maxX: the invader has nowhere to be");
            if (!e.gameController.get()) r.Error("gameController is not set");
            if (e.bulletTemplate.empty()) r.Error("bulletTemplate is not set");
            // Each loop has just one wait, so its interval alone paces it.
            if (!(e.shotInterval > 0) || !(e.moveInterval > 0))
                r.Error("shotInterval and moveInterval must be above 0");
        });
}

PW_REGISTER_COMPONENT(ArcadeSpaceInvadersEnemy)

}  // namespace pw
