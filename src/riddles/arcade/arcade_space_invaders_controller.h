#pragma once
// The arcade cabinet: its game state, the score on its screen and the winning fireworks.
// The ship and the invaders of a cabinet follow its state through OnStateChanged.
#include "platform/events/notification.h"
#include "platform/scene/field_codec.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_event.h"
#include "platform/ui/graphic.h"
#include "riddles/arcade/arcade_rules.h"

namespace pw {

using riddles::GameState;

template <>
struct EnumNames<GameState> {
    static constexpr std::pair<std::string_view, GameState> values[] = {
        {"waitingForCoin", GameState::waitingForCoin},
        {"waitingToStart", GameState::waitingToStart},
        {"playing", GameState::playing},
        {"won", GameState::won},
        {"lost", GameState::lost}};
};

class ArcadeSpaceInvadersController : public Component {
public:
    int startScore = 0;
    int scoreOnEnemyKill = 10;
    int startEnemiesCount = 0;
    Handle<Text> scoreText;
    AssetPath explosionTemplate;
    float explosionIntervalOnWon = 0.5f;
    SceneEvent<> OnChangeToWaitingToStartStateEvent;
    SceneEvent<> OnChangeToPlayingStateEvent;
    SceneEvent<> OnChangeToWonStateEvent;
    SceneEvent<> OnChangeToLostStateEvent;
    int enemiesCount = 0;

    // Shared by every cabinet; each listener compares the cabinet with its own, so that two
    // cabinets in one scene do not drive each other's ships and invaders.
    static CallbackList<ArcadeSpaceInvadersController*, GameState, GameState>& OnStateChanged();

    GameState ArcadeGameState() const { return arcadeGameState_; }
    void SetArcadeGameState(GameState v);
    int Score() const { return score_; }
    void SetScore(int v);

    void Awake() override;
    void OnDestroy() override;

    void OnInsertCoin();
    void OnPlayerDestroyed();
    void OnEnemyDestroyed();
    // Starts the winning fireworks, in place of a stream still running.
    void SpawnExplosionsOnWon();
    bool fireworksRunning() const { return static_cast<bool>(fireworks_); }

    static void Declare(TypeBuilder<ArcadeSpaceInvadersController>& t);

private:
    void HandleGameStateChange(GameState oldState, GameState newState);
    Routine Fireworks();
    void StopFireworks();

    GameState arcadeGameState_ = GameState::waitingForCoin;
    int score_ = 0;
    RoutineHandle fireworks_;
    Subscription subscription_;
};

}  // namespace pw
