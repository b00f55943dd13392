#pragma once
// The arcade cabinet apart from its scene: which state a control or a hit leads to, the
// score, and how the ship and the invaders step between their limits.
namespace pw::riddles {

enum class GameState { waitingForCoin = 0, waitingToStart = 1, playing = 2, won = 3, lost = 4 };

// A coin sets a new game up from whatever state the cabinet is in.
GameState StateAfterCoin(GameState current);

enum class FireResult { Nothing, StartGame, Shoot };
// Fire starts a game that waits for it, shoots while playing, and does nothing else (nor
// ever while the ship is out of play).
FireResult JudgeFire(GameState current, bool shipDestroyed);

// The arrows move the ship only while playing with the ship in play.
bool ArrowsMoveShip(GameState current, bool shipDestroyed);

struct ArcadeScore {
    int enemiesCount = 0;
    int score = 0;
};
struct KillResult {
    ArcadeScore after;
    bool won = false;
};
// One invader shot: one fewer left, its points added; the last one wins.
KillResult AfterEnemyKilled(ArcadeScore before, int scoreOnEnemyKill);

// The ship's next local x: the left arrow adds the step, the right one takes it away.
float ShipXAfterArrow(float x, bool left, float moveStep, float minX, float maxX);

struct EnemyStep {
    float x = 0;
    int moveDirection = 1;
};
// One sideways step of an invader; it turns round on the step that reaches a limit.
EnemyStep StepEnemy(float x, int moveDirection, float moveStep, float minX, float maxX);

}  // namespace pw::riddles
