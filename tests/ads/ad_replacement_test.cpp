/*
 * Plays the shipped game, uses up one rewarded video and checks the order of the network requests
 * that follow.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/shipped_game.h"

namespace pw {
namespace {

using AdReplacement = ShippedGameTest;

TEST_F(AdReplacement, AUsedVideoIsDestroyedBeforeItsSuccessorLoads) {
    PlayFromStart(5.0f);
    ASSERT_TRUE(AdsController::instance()->RewardedAdLoaded());
    AdsController::instance()->ShowRewardedAd("test");
    Frames(60 * 6);
    const std::vector<std::string>& r = SimulatedAdNetwork::Get().requests();
    std::vector<std::string> rewarded;
    // Keeps the first two words and drops the unit id, so "load Rewarded x" becomes "load
    // Rewarded". With no second space, find gives npos and the whole text stays.
    for (const std::string& s : r)
        if (s.find("Rewarded") != std::string::npos)
            rewarded.push_back(s.substr(0, s.find(' ', s.find(' ') + 1)));
    EXPECT_EQ(rewarded, (std::vector<std::string>{"load Rewarded", "show Rewarded",
                                                  "destroy Rewarded", "load Rewarded"}));
    EXPECT_TRUE(AdsController::instance()->RewardedAdLoaded());
}

}  // namespace
}  // namespace pw
