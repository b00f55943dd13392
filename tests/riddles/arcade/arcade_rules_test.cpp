// The arcade cabinet's state machine, score and steps.
#include <gtest/gtest.h>

#include "riddles/arcade/arcade_rules.h"

namespace pw::riddles {
namespace {

TEST(ArcadeRules, ControlsInEveryState) {
    struct Case {
        GameState state;
        bool shipDestroyed;
        FireResult fire;
        bool arrows;
    };
    const Case cases[] = {
        {GameState::waitingForCoin, true, FireResult::Nothing, false},
        {GameState::waitingToStart, false, FireResult::StartGame, false},
        {GameState::playing, false, FireResult::Shoot, true},
        // A destroyed ship neither shoots nor moves, whatever the state says.
        {GameState::playing, true, FireResult::Nothing, false},
        {GameState::waitingToStart, true, FireResult::Nothing, false},
        {GameState::won, true, FireResult::Nothing, false},
        {GameState::lost, true, FireResult::Nothing, false},
        {GameState::won, false, FireResult::Nothing, false},
    };
    for (const Case& c : cases) {
        const int s = static_cast<int>(c.state);
        EXPECT_EQ(JudgeFire(c.state, c.shipDestroyed), c.fire) << "state " << s;
        EXPECT_EQ(ArrowsMoveShip(c.state, c.shipDestroyed), c.arrows) << "state " << s;
        // A coin sets a new game up from any state, a running or a won one too.
        EXPECT_EQ(StateAfterCoin(c.state), GameState::waitingToStart) << "state " << s;
    }
}

TEST(ArcadeRules, ScoreRisesAndTheLastInvaderWins) {
    ArcadeScore s{3, 0};
    const int expectedScores[] = {10, 20, 30};
    for (int i = 0; i < 3; ++i) {
        const KillResult k = AfterEnemyKilled(s, 10);
        EXPECT_EQ(k.after.score, expectedScores[i]);
        EXPECT_EQ(k.won, i == 2) << "kill " << i + 1;
        s = k.after;
    }
    EXPECT_EQ(s.enemiesCount, 0);
}

TEST(ArcadeRules, ShipAndInvaderSteps) {
    // Left adds to x, right takes away; both stop at the limits.
    EXPECT_FLOAT_EQ(ShipXAfterArrow(0, true, 0.5f, -1, 1), 0.5f);
    EXPECT_FLOAT_EQ(ShipXAfterArrow(0, false, 0.5f, -1, 1), -0.5f);
    EXPECT_FLOAT_EQ(ShipXAfterArrow(0.8f, true, 0.5f, -1, 1), 1);
    EXPECT_FLOAT_EQ(ShipXAfterArrow(-0.8f, false, 0.5f, -1, 1), -1);

    struct Case {
        const char* what;
        float x;
        int direction;
        EnemyStep expected;
    };
    const Case cases[] = {
        {"inside", 0, 1, {0.25f, 1}},
        {"reaches max and turns on the same step", 0.75f, 1, {1, -1}},
        {"clamped at max", 0.9f, 1, {1, -1}},
        {"reaches min and turns", -0.75f, -1, {-1, 1}},
        {"leaves max", 1, -1, {0.75f, -1}},
    };
    for (const Case& c : cases) {
        const EnemyStep s = StepEnemy(c.x, c.direction, 0.25f, -1, 1);
        EXPECT_FLOAT_EQ(s.x, c.expected.x) << c.what;
        EXPECT_EQ(s.moveDirection, c.expected.moveDirection) << c.what;
    }
}

}  // namespace
}  // namespace pw::riddles
