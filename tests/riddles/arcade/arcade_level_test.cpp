// The shipped arcade cabinet: its replays, the fireworks, shots that miss, a second
// cabinet's states, and the data checks.
#include <gtest/gtest.h>

#include <functional>

#include "platform/input/replay_player.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_checks.h"
#include "platform/scene/scene_loader.h"
#include "riddles/arcade/arcade_object_type.h"
#include "riddles/arcade/arcade_space_invaders_bullet.h"
#include "riddles/arcade/arcade_space_invaders_controller.h"
#include "riddles/arcade/arcade_space_invaders_enemy.h"
#include "riddles/arcade/arcade_space_invaders_player.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

// Plays the shipped cabinet in a running engine and checks it from outside, through its state, its
// score and the bullets and explosions alive. Tests that play call Load first, since it fills the
// cabinet, ship and invader pointers they work on. From there they run a replay or call the
// components directly, inserting the coin before firing, and step frames so that the timed loops
// can act. The last test plays nothing: it edits loaded scene data and reads the errors the
// component checks report.
class ArcadeLevel : public ShippedGameTest {
protected:
    void Load() {
        PlayScene("Lvl45", 5);
        cabinet = engine.FindObjectOfType<ArcadeSpaceInvadersController>();
        ship = engine.FindObjectOfType<ArcadeSpaceInvadersPlayer>();
        ASSERT_NE(cabinet, nullptr);
        ASSERT_NE(ship, nullptr);
        invaders = engine.FindObjectsOfType<ArcadeSpaceInvadersEnemy>();
        ASSERT_EQ(invaders.size(), 3u);
    }
    // Steps the replay at a fixed 60 frames a second, and asserts that it did not fail before the
    // caller looks at how the game ended.
    void Play(const std::string& name) {
        ReplayPlayer player;
        ASSERT_TRUE(player.LoadFile(PW_SOURCE_DIR "/replays/" + name));
        player.Attach(engine);
        player.Run(1.0f / 60.0f, 5000);
        ASSERT_FALSE(player.failed());
    }
    size_t Count(const std::function<bool(GameObject*)>& what) {
        size_t n = 0;
        for (auto* t : engine.FindObjectsOfType<ArcadeObjectType>(false))
            if (what(t->gameObject())) ++n;
        return n;
    }
    size_t Explosions() { return engine.FindObjectsOfType<ArcadeExplosion>(false).size(); }
    size_t Bullets() { return engine.FindObjectsOfType<ArcadeSpaceInvadersBullet>(false).size(); }

    ArcadeSpaceInvadersController* cabinet = nullptr;
    ArcadeSpaceInvadersPlayer* ship = nullptr;
    std::vector<ArcadeSpaceInvadersEnemy*> invaders;
};

TEST_F(ArcadeLevel, SolveReplayWinsWithEveryInvaderAndWrongOneLoses) {
    Load();
    Play("Lvl45.solve.json");
    EXPECT_EQ(cabinet->ArcadeGameState(), GameState::won);
    EXPECT_EQ(cabinet->Score(), 30);
    EXPECT_EQ(TextAt("Cabinet/Score/Text"), "30");
    for (auto* e : invaders) EXPECT_TRUE(e->isDestroyed);

    // Loading again points the members at the newly loaded objects, so the loss is not judged on
    // the cabinet that has just won.
    Load();
    Play("Lvl45.wrong.json");
    EXPECT_EQ(cabinet->ArcadeGameState(), GameState::lost);
    EXPECT_TRUE(ship->isDestroyed);
}

TEST_F(ArcadeLevel, OneFireworksStreamPerWinEndingWhenTheWinEnds) {
    Load();
    cabinet->OnInsertCoin();
    // The coin only brings the game to waitingToStart; fire in that state starts it.
    ship->HandleFireInput();
    ASSERT_EQ(cabinet->ArcadeGameState(), GameState::playing);
    EXPECT_EQ(Bullets(), 0u);  // the fire that starts the game shoots nothing
    // Direct hits stand in for bullets, so the win needs no aiming; the third one ends the game.
    for (auto* e : invaders) e->OnHitTaken();
    ASSERT_EQ(cabinet->ArcadeGameState(), GameState::won);
    // A second start replaces the stream: two explosions a round, not four. A round comes
    // every 0.3 s and lives 0.4 s, so half a second on only the last round is left.
    cabinet->SpawnExplosionsOnWon();
    Frames(30);
    EXPECT_EQ(Explosions(), 2u);

    cabinet->OnInsertCoin();  // a new game: the old win's fireworks end
    EXPECT_FALSE(cabinet->fireworksRunning());
    // Forty frames, about 0.67 s, outlast the 0.4 s an explosion lives and span two 0.3 s rounds,
    // so zero shows both that the old ones are gone and that no new ones came.
    Frames(40);
    EXPECT_EQ(Explosions(), 0u);
    EXPECT_EQ(cabinet->Score(), 0);
}

TEST_F(ArcadeLevel, ShotsThatMissAreGone) {
    Load();
    cabinet->OnInsertCoin();
    ship->HandleFireInput();
    // The middle invader, straight above the ship, is already down: the shot flies on.
    invaders[1]->OnHitTaken();
    // The first fire started the game, so this second one is the shot.
    ship->HandleFireInput();
    Frames(2);
    EXPECT_EQ(Bullets(), 1u);
    Frames(60);
    EXPECT_EQ(Bullets(), 0u);
    EXPECT_EQ(cabinet->ArcadeGameState(), GameState::playing);
}

TEST_F(ArcadeLevel, RestartingALoopReplacesIt) {
    Load();
    cabinet->OnInsertCoin();
    ship->HandleFireInput();
    auto* left = invaders[0];
    const float start = left->transform()->localPosition().x;
    // The started game already runs both loops for this invader. An old loop left beside the new
    // one would move it by twice moveStep here and raise the bullet count below to four.
    left->StartMoving();
    left->StartShooting();
    Frames(50);  // one move interval: a single step, not two
    EXPECT_FLOAT_EQ(left->transform()->localPosition().x, start + left->moveStep);
    Frames(110);  // past the first shot of every invader: one bullet each
    EXPECT_EQ(Count([](GameObject* o) {
                  return o->GetComponent<ArcadeObjectType>()->type == ObjectType::enemyBullet;
              }),
              3u);
}

TEST_F(ArcadeLevel, AnotherCabinetsStatesLeaveThisOneAlone) {
    Load();
    cabinet->OnInsertCoin();
    ship->HandleFireInput();
    ASSERT_FALSE(ship->isDestroyed);
    // This controller is not part of the scene and serves only as the sender. The event is static,
    // shared by all controllers, so listeners have to tell by the sender whether a change is
    // theirs.
    ArcadeSpaceInvadersController other;
    ArcadeSpaceInvadersController::OnStateChanged().Raise(&other, GameState::playing,
                                                          GameState::lost);
    EXPECT_FALSE(ship->isDestroyed);
    for (auto* e : invaders) EXPECT_FALSE(e->isDestroyed);
    ArcadeSpaceInvadersController::OnStateChanged().Raise(&other, GameState::lost,
                                                          GameState::waitingToStart);
    EXPECT_EQ(cabinet->Score(), 0);
    EXPECT_TRUE(cabinet->fireworksRunning() == false);
}

// Loads the level again for each case, so that changes do not add up, and applies the change
// before the checks run.
CheckReport Checked(const std::function<void(Scene&)>& change) {
    SceneLoadResult r = SceneLoader::FromBuild("Lvl45", 0);
    EXPECT_TRUE(r.scene && r.errors.empty());
    change(*r.scene);
    return RunComponentChecks(*r.scene);
}

TEST_F(ArcadeLevel, DataChecksNameWhatIsWrong) {
    // The unchanged level must report nothing, or the single error expected of each case below
    // could not be put down to its change.
    auto clean = Checked([](Scene&) {});
    EXPECT_TRUE(clean.errors().empty());
    auto at = [](Scene& s, const char* path) { return s.FindByPath(path); };
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        const char* error;
    } cases[] = {
        {"count",
         [&](Scene& s) {
             at(s, "Cabinet/Screen")
                 ->GetComponent<ArcadeSpaceInvadersController>()
                 ->startEnemiesCount = 2;
         },
         "startEnemiesCount is 2 but 3 invaders"},
        {"ship limits",
         [&](Scene& s) {
             at(s, "Cabinet/Screen/Ship")->GetComponent<ArcadeSpaceInvadersPlayer>()->minX = 2;
         },
         "minX is above maxX: the ship"},
        {"invader limits",
         [&](Scene& s) {
             at(s, "Cabinet/Screen/Invader0")->GetComponent<ArcadeSpaceInvadersEnemy>()->maxX = -2;
         },
         "minX is above maxX: the invader"},
    };
    for (const Case& c : cases) {
        auto r = Checked(c.change);
        // Exactly one error, as the change must upset no other check; the assert also keeps
        // errors()[0] from being read on an empty list.
        ASSERT_EQ(r.errors().size(), 1u) << c.what;
        EXPECT_NE(r.errors()[0].message.find(c.error), std::string::npos)
            << c.what << ": " << r.errors()[0].message;
    }
}

}  // namespace
}  // namespace pw
