// The shipped lamp level's data checks: a socket without its right bulb or light, and a
// panel without its text, are reported before anyone plays.
#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "riddles/bulbs_hexagons/bulb_manager.h"
#include "riddles/bulbs_hexagons/hexagon_manager.h"
#include "support/scene_edit.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

using BulbLevel = ShippedGameTest;

TEST_F(BulbLevel, TheChecksNameMissingBulbLightAndText) {
    struct Case {
        std::function<void(Scene&)> change;
        std::string error;
    } cases[] = {
        {[](Scene&) {}, ""},
        {[](Scene& s) { s.FindByPath("Lamp")->GetComponent<BulbManager>()->CorrectBulb.reset(); },
         "CorrectBulb is not set; "},
        {[](Scene& s) { s.FindByPath("Lamp")->GetComponent<BulbManager>()->light.reset(); },
         "light is not set; "},
        {[](Scene& s) {
             s.FindByPath("Panel")->GetComponent<HexagonManager>()->grandedText.reset();
         },
         "grandedText is not set; "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorMessages(ChecksOfChangedLevel("Lvl52", c.change)), c.error);
}

}  // namespace
}  // namespace pw
