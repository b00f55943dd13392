/*
 * Declares the ship as a component whose input handlers can be called from the scene, while its
 * shots and moves stay private behind the cabinet's state.
 */
#pragma once
// The cabinet's ship: two arrows move it between its limits, fire shoots or starts the game.
#include <vector>

#include "platform/events/notification.h"
#include "platform/scene/field_codec.h"
#include "platform/scene/registry.h"
#include "riddles/arcade/arcade_rules.h"

namespace pw {

class ArcadeSpaceInvadersController;
class Renderer;
class Collider;

class ArcadeSpaceInvadersPlayer : public Component {
public:
    float minX = 0, maxX = 0;
    float moveStep = 0;
    Vector3 startPosition;
    AssetPath bulletTemplate;
    // Offsets from the ship's local position, one bullet for each.
    std::vector<Vector3> bulletSpawnPlaces;
    Handle<ArcadeSpaceInvadersController> gameController;
    // Follows the cabinet's state, not the hit alone: it is also set when the game is won.
    bool isDestroyed = false;
    // Found by Awake on the same object; either may stay null.
    Renderer* spriteRenderer = nullptr;
    Collider* col = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void HandleFireInput();
    void HandleLeftArrowInput();
    void HandleRightArrowInput();
    void OnHitTaken();

    static void Declare(TypeBuilder<ArcadeSpaceInvadersPlayer>& t);

private:
    void HandleGameStateChange(ArcadeSpaceInvadersController* cabinet, riddles::GameState oldState,
                               riddles::GameState newState);
    void MovePlayer(bool left);
    void Shot();
    riddles::GameState CabinetState() const;
    Subscription subscription_;
};

}  // namespace pw
