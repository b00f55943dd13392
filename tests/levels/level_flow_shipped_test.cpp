// The level flow of the shipped game, seen from those who listen to it.
#include "levels/level_manager.h"
#include "support/shipped_game.h"
#include "ui/ui_win_panel_controller.h"

namespace pw {
namespace {

using ShippedLevelFlow = ShippedGameTest;

TEST_F(ShippedLevelFlow, ListenersOfTheCompletionHearOfItAfterTheOverlayHasCountedIt) {
    SetPlayerFile({"completedLevels=1", "currentHint=2"});
    PlayFromStart(3.0f);
    ASSERT_EQ(activeScene(), "Lvl4");
    int heard = 0, completedThen = -1, hintThen = -1;
    bool panelThen = false;
    Subscription s = LevelManager::instance()->OnLevelCompletedEvent.Subscribe([&] {
        ++heard;
        completedThen = record().completedLevels;
        hintThen = record().currentHint;
        panelThen = UIWinPanelController::panelOpened();
    });
    // The riddle's solved event reaches the level flow through the scene's relay.
    ObjectAt("LevelEvents")->GetComponent<LevelManagerEvents>()->ExecuteOnLevelCompleted();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(completedThen, 2);
    EXPECT_EQ(hintThen, 0);
    EXPECT_TRUE(panelThen) << "the overlay's completion brought up the panel first";
}

}  // namespace
}  // namespace pw
