/*
 * Turns fire and arrow input into shots, moves and game starts, after asking the rules what the
 * cabinet's state allows. The ship does not keep a game state of its own: it reads the
 * controller's, and follows its changes through the shared listener list to show, hide and place
 * itself. A hit takes the same round trip, since OnHitTaken only tells the controller, and the
 * change to lost then puts the ship out of play.
 */
#include "riddles/arcade/arcade_space_invaders_player.h"

#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/component_check.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/transform.h"
#include "riddles/arcade/arcade_space_invaders_controller.h"

namespace pw {

void ArcadeSpaceInvadersPlayer::Awake() {
    spriteRenderer = GetComponent<Renderer>();
    col = GetComponent<Collider>();
    subscription_ = ArcadeSpaceInvadersController::OnStateChanged().Subscribe(
        [this](ArcadeSpaceInvadersController* cabinet, GameState oldState, GameState newState) {
            HandleGameStateChange(cabinet, oldState, newState);
        });
}

void ArcadeSpaceInvadersPlayer::OnDestroy() {
    // The listener holds a bare this, so it must end with the ship.
    subscription_.reset();
}

void ArcadeSpaceInvadersPlayer::HandleGameStateChange(ArcadeSpaceInvadersController* cabinet,
                                                      GameState oldState, GameState newState) {
    // Another cabinet's changes arrive here as well and must not move this ship.
    if (cabinet != gameController.get()) return;
    // The ship returns one state before the invaders, so it is already in view, at its start,
    // while the cabinet waits for fire. It must have isDestroyed cleared here, or JudgeFire would
    // refuse to start the game.
    if (newState == GameState::waitingToStart) {
        isDestroyed = false;
        if (spriteRenderer) spriteRenderer->SetEnabled(true);
        if (col) col->SetEnabled(true);
        transform()->SetLocalPosition(startPosition);
    } else if (oldState == GameState::playing) {
        // Reached on a win as well as a loss. A coin during play takes the branch above instead,
        // so the ship stays in view.
        isDestroyed = true;
        if (spriteRenderer) spriteRenderer->SetEnabled(false);
        if (col) col->SetEnabled(false);
    }
}

GameState ArcadeSpaceInvadersPlayer::CabinetState() const {
    const auto* c = gameController.get();
    // A ship without a cabinet counts as waiting for a coin, a state in which neither fire nor the
    // arrows do anything.
    return c ? c->ArcadeGameState() : GameState::waitingForCoin;
}

void ArcadeSpaceInvadersPlayer::HandleFireInput() {
    switch (riddles::JudgeFire(CabinetState(), isDestroyed)) {
        case riddles::FireResult::Shoot:
            Shot();
            break;
        case riddles::FireResult::StartGame:
            // get() is not null here: StartGame needs waitingToStart, and CabinetState returns
            // that only from a real cabinet.
            gameController.get()->SetArcadeGameState(GameState::playing);
            break;
        case riddles::FireResult::Nothing:
            break;
    }
}

void ArcadeSpaceInvadersPlayer::HandleLeftArrowInput() {
    if (riddles::ArrowsMoveShip(CabinetState(), isDestroyed)) MovePlayer(true);
}

void ArcadeSpaceInvadersPlayer::HandleRightArrowInput() {
    if (riddles::ArrowsMoveShip(CabinetState(), isDestroyed)) MovePlayer(false);
}

void ArcadeSpaceInvadersPlayer::MovePlayer(bool left) {
    Vector3 p = transform()->localPosition();
    // Left raises x: from 0.5 with a step of 0.25 the left arrow gives 0.75 and the right one
    // 0.25, each held within minX and maxX.
    p.x = riddles::ShipXAfterArrow(p.x, left, moveStep, minX, maxX);
    transform()->SetLocalPosition(p);
}

void ArcadeSpaceInvadersPlayer::Shot() {
    // One press fires a bullet for each offset, so two places give two bullets. They share the
    // ship's parent, and later moves of the ship do not carry them along.
    for (const Vector3& offset : bulletSpawnPlaces)
        if (GameObject* b = Instantiate(bulletTemplate.path, transform()->parent()))
            b->transform()->SetLocalPosition(transform()->localPosition() + offset);
}

void ArcadeSpaceInvadersPlayer::OnHitTaken() {
    // isDestroyed is not set here but by the state change. A further hit finds the cabinet already
    // lost, and setting the same state again does nothing.
    if (auto* c = gameController.get()) c->OnPlayerDestroyed();
}

void ArcadeSpaceInvadersPlayer::Declare(TypeBuilder<ArcadeSpaceInvadersPlayer>& t) {
    using P = ArcadeSpaceInvadersPlayer;
    t.field("minX", &P::minX)
        .field("maxX", &P::maxX)
        .field("moveStep", &P::moveStep)
        .field("startPosition", &P::startPosition)
        .field("bulletTemplate", &P::bulletTemplate)
        .field("bulletSpawnPlaces", &P::bulletSpawnPlaces)
        .field("gameController", &P::gameController)
        .field("isDestroyed", &P::isDestroyed)
        .op("HandleFireInput", &P::HandleFireInput)
        .op("HandleLeftArrowInput", &P::HandleLeftArrowInput)
        .op("HandleRightArrowInput", &P::HandleRightArrowInput)
        .check([](const P& p, CheckReport& r) {
            // std::clamp in ShipXAfterArrow needs minX not to be above maxX.
            if (p.minX > p.maxX) r.Error("minX is above maxX: the ship has nowhere to be");
            if (!p.gameController.get()) r.Error("gameController is not set");
            if (p.bulletTemplate.empty()) r.Error("bulletTemplate is not set");
            if (p.bulletSpawnPlaces.empty())
                r.Error("bulletSpawnPlaces is empty: fire would shoot nothing");
        });
}

PW_REGISTER_COMPONENT(ArcadeSpaceInvadersPlayer)

}  // namespace pw
