/*
 * Runs the cabinet's state machine: a coin leads to waitingToStart, the ship's fire to playing,
 * the last kill to won and a hit on the ship to lost. Changes go through SetArcadeGameState, which
 * stores the state, tells the code listeners through the shared list and then invokes the scene
 * event for that state. The controller listens to the same list itself, and there resets the score
 * and the invader count and starts or stops the fireworks.
 */
#include "riddles/arcade/arcade_space_invaders_controller.h"

#include <string>

#include "platform/device/random.h"
#include "platform/scene/component_check.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/transform.h"
#include "riddles/arcade/arcade_space_invaders_enemy.h"

namespace pw {

CallbackList<ArcadeSpaceInvadersController*, GameState, GameState>&
ArcadeSpaceInvadersController::OnStateChanged() {
    // Built on the first call, so the cabinet, ship and invaders can subscribe in whatever order
    // their Awake runs.
    static CallbackList<ArcadeSpaceInvadersController*, GameState, GameState> list;
    return list;
}

void ArcadeSpaceInvadersController::Awake() {
    // The field already starts as waitingForCoin, so on a fresh cabinet this returns early and
    // raises nothing.
    SetArcadeGameState(GameState::waitingForCoin);
    subscription_ = OnStateChanged().Subscribe(
        [this](ArcadeSpaceInvadersController* cabinet, GameState oldState, GameState newState) {
            if (cabinet == this) HandleGameStateChange(oldState, newState);
        });
}

void ArcadeSpaceInvadersController::OnDestroy() {
    // The listener holds a bare this, so the subscription must not outlive the component.
    subscription_.reset();
}

void ArcadeSpaceInvadersController::SetArcadeGameState(GameState v) {
    // Setting the same state again is silent: a second coin while waitingToStart does not repeat
    // the reset or the event.
    if (v == arcadeGameState_) return;
    const GameState old = arcadeGameState_;
    // Stored before Raise, so a listener that asks ArcadeGameState gets the new state.
    arcadeGameState_ = v;
    OnStateChanged().Raise(this, old, v);
    switch (v) {
        case GameState::waitingToStart:
            OnChangeToWaitingToStartStateEvent.Invoke();
            break;
        case GameState::playing:
            OnChangeToPlayingStateEvent.Invoke();
            break;
        case GameState::won:
            OnChangeToWonStateEvent.Invoke();
            break;
        case GameState::lost:
            OnChangeToLostStateEvent.Invoke();
            break;
        case GameState::waitingForCoin:
            break;
    }
}

void ArcadeSpaceInvadersController::SetScore(int v) {
    score_ = v;
    if (Text* t = scoreText.get()) t->text = std::to_string(v);
}

void ArcadeSpaceInvadersController::HandleGameStateChange(GameState, GameState newState) {
    // One stream per win: it ends when the cabinet leaves the won state.
    if (newState != GameState::won) StopFireworks();
    // The score goes back at waitingToStart, so the last game's result stays on the screen until
    // the next coin. The invader count is refilled only when play begins, which is also when the
    // invaders come back.
    if (newState == GameState::won)
        SpawnExplosionsOnWon();
    else if (newState == GameState::playing)
        enemiesCount = startEnemiesCount;
    else if (newState == GameState::waitingToStart)
        SetScore(startScore);
}

void ArcadeSpaceInvadersController::OnInsertCoin() {
    // A coin in the middle of a game also leads to waitingToStart: the invaders leave play and the
    // ship returns to its start.
    SetArcadeGameState(riddles::StateAfterCoin(arcadeGameState_));
}

void ArcadeSpaceInvadersController::OnPlayerDestroyed() {
    SetArcadeGameState(GameState::lost);
}

void ArcadeSpaceInvadersController::OnEnemyDestroyed() {
    // With 1 invader left, a score of 90 and 10 points a kill, this gives 0 left, a score of 100
    // and a win. The count and score are stored before the state changes, so listeners to the win
    // see the final score.
    const riddles::KillResult k =
        riddles::AfterEnemyKilled({enemiesCount, score_}, scoreOnEnemyKill);
    enemiesCount = k.after.enemiesCount;
    SetScore(k.after.score);
    if (k.won) SetArcadeGameState(GameState::won);
}

void ArcadeSpaceInvadersController::SpawnExplosionsOnWon() {
    StopFireworks();
    fireworks_ = StartCoroutine(Fireworks());
}

void ArcadeSpaceInvadersController::StopFireworks() {
    if (fireworks_) StopCoroutine(fireworks_);
    // An empty handle is what fireworksRunning reports as not running.
    fireworks_ = {};
}

Routine ArcadeSpaceInvadersController::Fireworks() {
    // Has no end of its own; StopFireworks stops it. Each round puts one explosion in each of two
    // bands of the cabinet's local z, 0.3 to 0.45 and -0.55 to -0.4, and keeps the middle free.
    for (;;) {
        if (GameObject* a = Instantiate(explosionTemplate.path, transform()))
            a->transform()->SetLocalPosition(
                {Random::Range(-0.8f, 0.8f), -0.01f, Random::Range(0.3f, 0.45f)});
        if (GameObject* b = Instantiate(explosionTemplate.path, transform()))
            b->transform()->SetLocalPosition(
                {Random::Range(-0.8f, 0.8f), -0.01f, Random::Range(-0.55f, -0.4f)});
        co_await Wait::seconds(explosionIntervalOnWon);
    }
}

static void CheckController(const ArcadeSpaceInvadersController& c, CheckReport& r) {
    int invaders = 0;
    // Counts just the invaders that name this cabinet, as their kills are the ones reported here
    // and taken off enemiesCount.
    for (const auto* e : c.gameObject()->GetComponentsInChildren<ArcadeSpaceInvadersEnemy>(true))
        if (e->gameController.get() == &c) ++invaders;
    if (invaders != c.startEnemiesCount)
        r.Error("startEnemiesCount is " + std::to_string(c.startEnemiesCount) + " but " +
                std::to_string(invaders) +
                " invaders on its screen name this cabinet: the game would never be won or "
                "would be won early");
    if (c.explosionTemplate.empty()) r.Error("explosionTemplate is not set");
    // This interval is the only pause in the endless fireworks loop.
    if (!(c.explosionIntervalOnWon > 0)) r.Error("explosionIntervalOnWon must be above 0");
}

void ArcadeSpaceInvadersController::Declare(TypeBuilder<ArcadeSpaceInvadersController>& t) {
    using C = ArcadeSpaceInvadersController;
    t.field("startScore", &C::startScore)
        .field("scoreOnEnemyKill", &C::scoreOnEnemyKill)
        .field("startEnemiesCount", &C::startEnemiesCount)
        .field("scoreText", &C::scoreText)
        .field("explosionTemplate", &C::explosionTemplate)
        .field("explosionIntervalOnWon", &C::explosionIntervalOnWon)
        .event("OnChangeToWaitingToStartStateEvent", &C::OnChangeToWaitingToStartStateEvent)
        .event("OnChangeToPlayingStateEvent", &C::OnChangeToPlayingStateEvent)
        .event("OnChangeToWonStateEvent", &C::OnChangeToWonStateEvent)
        .event("OnChangeToLostStateEvent", &C::OnChangeToLostStateEvent)
        .op("OnInsertCoin", &C::OnInsertCoin)
        .op("OnPlayerDestroyed", &C::OnPlayerDestroyed)
        .op("SpawnExplosionsOnWon", &C::SpawnExplosionsOnWon)
        .check(CheckController);
}

PW_REGISTER_COMPONENT(ArcadeSpaceInvadersController)

}  // namespace pw
