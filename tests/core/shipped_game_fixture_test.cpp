// The shared shipped-game fixture: a prepared player file decides where the game starts.
#include "support/shipped_game.h"

namespace pw {
namespace {

using ShippedGameFixture = ShippedGameTest;

TEST_F(ShippedGameFixture, PreparedPlayerFileTakesTheGameToTheReachedLevel) {
    SetPlayerFile({"completedLevels=2"});
    PlayFromStart(3.0f);
    EXPECT_EQ(activeScene(), build()[3]);
    EXPECT_EQ(record().completedLevels, 2);
}

}  // namespace
}  // namespace pw
