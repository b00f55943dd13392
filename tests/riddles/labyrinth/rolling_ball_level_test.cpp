// The shipped rolling-ball labyrinth: gravity onto the board and back afterwards, the board
// tilted by the gyroscope and by a drag as the player sees the ball roll, and the goal.
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "riddles/labyrinth/labirint_ball.h"
#include "riddles/labyrinth/labirint_tilt.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

class RollingBallTest : public ShippedGameTest {
protected:
    void Start() {
        PlayScene("Lvl35", 10);
        ball = ObjectAt("Ball");
        tilt = ObjectAt("Board")->GetComponent<LabirintTilt>();
        ASSERT_TRUE(ball && tilt);
    }
    Vector2 BallOnScreen() {
        const Vector3 s = Camera::main()->WorldToScreenPoint(ball->transform()->position());
        return {s.x, s.y};
    }
    GameObject* ball = nullptr;
    LabirintTilt* tilt = nullptr;
};

TEST_F(RollingBallTest, GravityPointsOntoTheBoardAndComesBackWhenTheLevelGoes) {
    const Vector3 before = Physics::gravity();
    Start();
    EXPECT_EQ(Physics::gravity(), (Vector3{0, 0, -9.8f}));
    // The ball lies still on the level board.
    const Vector2 at = BallOnScreen();
    Frames(60);
    EXPECT_NEAR(BallOnScreen().x, at.x, 2);
    EXPECT_NEAR(BallOnScreen().y, at.y, 2);
    PlayScene("Lvl30", 10);
    EXPECT_EQ(Physics::gravity(), before);
}

TEST_F(RollingBallTest, TheGyroscopeTiltsTheBoardWithinItsLimitAndIsOffAfterwards) {
    Start();
    InputFeed& in = Input::Get().feed();
    in.SetGyroscopeSupported(true);
    Frames(2);
    EXPECT_TRUE(Input::Get().gyro().enabled);
    // The right arrow in the window: the ball rolls right, however far the phone tips.
    in.SetAttitude(Quaternion::Euler(0, 0, -40));
    const Vector2 at = BallOnScreen();
    Frames(90);
    EXPECT_FLOAT_EQ(tilt->tilt().y, -tilt->maxTilt);
    EXPECT_FLOAT_EQ(tilt->tilt().x, 0);
    EXPECT_GT(BallOnScreen().x, at.x + 60);
    EXPECT_NEAR(BallOnScreen().y, at.y, 15) << "the wall above keeps it in its corridor";
    PlayScene("Lvl30", 10);
    EXPECT_FALSE(Input::Get().gyro().enabled);
}

TEST_F(RollingBallTest, ADragTiltsTheBoardTheWayTheFingerGoes) {
    Start();
    InputFeed& in = Input::Get().feed();
    const Vector2 at = BallOnScreen();
    in.FingerDown(0, {270, 480});
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
        in.FingerMove(0, {270.0f + 20 * i, 480});
        Frames(1);
    }
    in.FingerUp(0);
    Frames(90);
    EXPECT_LT(tilt->tilt().y, -5) << "dragged right";
    EXPECT_GT(BallOnScreen().x, at.x + 40);
}

TEST_F(RollingBallTest, TheGoalReportsOnceAndLogsTrigger) {
    Start();
    int reached = 0;
    auto* ballComponent = ball->GetComponent<LabirintBall>();
    Subscription sub = ballComponent->OnMetaTrigger.Listen([&] { ++reached; });
    auto* body = ball->GetComponent<Rigidbody>();
    const Vector3 start = ball->transform()->position();
    const Vector3 goal = ObjectAt("Board/Goal/Sensor")->transform()->position();
    body->MovePosition(goal);
    Frames(10);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(log.count("trigger"), 1);
    // Out and in again: the goal is used up.
    body->MovePosition(start);
    Frames(10);
    body->MovePosition(goal);
    Frames(10);
    EXPECT_EQ(reached, 1);
}

}  // namespace
}  // namespace pw
