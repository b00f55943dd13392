/*
 * Pure functions for the cabinet's rules: the components keep the state, pass in the present
 * values and apply what comes back.
 */
#include "riddles/arcade/arcade_rules.h"

#include <algorithm>

namespace pw::riddles {

GameState StateAfterCoin(GameState) {
    return GameState::waitingToStart;
}

FireResult JudgeFire(GameState current, bool shipDestroyed) {
    if (shipDestroyed) return FireResult::Nothing;
    if (current == GameState::playing) return FireResult::Shoot;
    if (current == GameState::waitingToStart) return FireResult::StartGame;
    return FireResult::Nothing;
}

bool ArrowsMoveShip(GameState current, bool shipDestroyed) {
    return !shipDestroyed && current == GameState::playing;
}

KillResult AfterEnemyKilled(ArcadeScore before, int scoreOnEnemyKill) {
    KillResult r;
    r.after.enemiesCount = before.enemiesCount - 1;
    r.after.score = before.score + scoreOnEnemyKill;
    // From 1 invader left a kill gives 0 and wins.
    r.won = r.after.enemiesCount <= 0;
    return r;
}

float ShipXAfterArrow(float x, bool left, float moveStep, float minX, float maxX) {
    return std::clamp(left ? x + moveStep : x - moveStep, minX, maxX);
}

EnemyStep StepEnemy(float x, int moveDirection, float moveStep, float minX, float maxX) {
    EnemyStep s;
    // With x 0.75, direction 1, step 0.5 and maxX 1, x stops at 1 and the direction becomes -1.
    // clamp returns the limit itself, so the exact comparisons below hold.
    s.x = std::clamp(x + moveStep * static_cast<float>(moveDirection), minX, maxX);
    s.moveDirection = moveDirection;
    if (s.x == minX)
        s.moveDirection = 1;
    else if (s.x == maxX)
        s.moveDirection = -1;
    return s;
}

}  // namespace pw::riddles
