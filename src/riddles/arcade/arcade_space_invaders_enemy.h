#pragma once
// One invader: swings between its own limits and shoots down at the ship while its cabinet
// is playing; out of play (hidden, no collider, loops stopped) otherwise.
#include "platform/events/notification.h"
#include "platform/scene/field_codec.h"
#include "platform/scene/registry.h"
#include "riddles/arcade/arcade_rules.h"

namespace pw {

class ArcadeSpaceInvadersController;
class Renderer;
class Collider;

class ArcadeSpaceInvadersEnemy : public Component {
public:
    float shotInterval = 1;
    float moveInterval = 0.25f;
    float minX = 0, maxX = 0;
    float moveStep = 0;
    Vector3 startPosition;
    AssetPath bulletTemplate;
    Vector3 bulletSpawnPlace;
    Handle<ArcadeSpaceInvadersController> gameController;
    RoutineHandle shotRoutine, moveRoutine;
    Renderer* spriteRenderer = nullptr;
    Collider* coll = nullptr;
    bool isDestroyed = false;
    int moveDirection = 1;

    void Awake() override;
    void OnDestroy() override;

    // Each starts its loop in place of one still running.
    void StartShooting();
    void StartMoving();
    void OnHitTaken();
    void Shot();
    void Move();

    static void Declare(TypeBuilder<ArcadeSpaceInvadersEnemy>& t);

private:
    void HandleGameStateChange(ArcadeSpaceInvadersController* cabinet, riddles::GameState oldState,
                               riddles::GameState newState);
    void ChangeEnemyState(bool enable);
    Routine ShootingLoop();
    Routine MovingLoop();
    Subscription subscription_;
};

}  // namespace pw
