/*
 * Plays the whole game from the loading scene to the second level by recorded input, once by the
 * normal button and once by the video button. The replay runs first and counts completions and
 * scenes as it goes; the saved record, the log and the analytics clients are read only afterwards.
 * Both ways must report the same level events and differ only in the coins paid.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ads/ads_controller.h"
#include "core/save/user_preferences.h"
#include "levels/level_completion.h"
#include "platform/input/replay_player.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene_manager.h"
#include "platform/sdk/ad_network.h"
#include "platform/sdk/analytics_clients.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

// The shipped game from the loading scene and an empty data folder, driven by a replay.
class LoopReplayTest : public EngineTest {
protected:
    LoopReplayTest() {
        Resources::SetRoot(PW_SOURCE_DIR "/assets");
        AdsController::SetSettings({AdsMode::Simulated, true});
        SimulatedAdNetwork::SetDefaultScript({});
    }

    // A failed assertion here ends only this function, so the checks of the test still run and
    // report as well.
    void Play(const std::string& replay) {
        ASSERT_TRUE(engine.sceneManager().LoadBuildList());
        // Both subscriptions are made before the first scene loads, otherwise the loading scene
        // would be missing from the list. They are local and last only for this run.
        Subscription counting = LevelCompletedNotification().Subscribe([this] { ++completions; });
        Subscription scenes = engine.sceneManager().sceneLoaded().Subscribe(
            [this](const SceneInfo& s) { visited.push_back(s.name); });
        ReplayPlayer player;
        // The first error is read only if loading failed, so an empty error list is not indexed on
        // success.
        ASSERT_TRUE(player.LoadFile(PW_SOURCE_DIR "/replays/" + replay)) << player.errors()[0];
        engine.sceneManager().LoadScene(0);
        player.Attach(engine);
        // The limit of 5000 steps, about 83 seconds of game time, turns a replay that never ends
        // into a failure instead of a hang.
        for (int i = 0; i < 5000 && !player.finished(); ++i) player.Step(1.0f / 60.0f);
        ASSERT_TRUE(player.finished());
        ASSERT_FALSE(player.failed());
    }
    // The player file as a fresh start would read it.
    PlayerData SavedRecord() {
        UserPreferences* prefs = UserPreferences::instance();
        // Loading drops what is in memory, so a value that was changed but not saved does not
        // pass. The caller gets a copy.
        prefs->Load();
        return prefs->playerData;
    }
    void ExpectLevelEventsInEveryVocabulary() {
        auto& fb = FacebookClient::Get().events();
        // Protects the indexing below. Only the first two events and the last are compared, which
        // leaves room for others in between.
        ASSERT_GE(fb.size(), 3u);
        EXPECT_EQ(fb[0], (FacebookClient::AppEvent{"LevelStarted", 3.0f, {{"levelId", 3}}}));
        EXPECT_EQ(fb[1], (FacebookClient::AppEvent{"LevelCompleted", 3.0f, {{"levelId", 3}}}));
        EXPECT_EQ(fb.back(), (FacebookClient::AppEvent{"LevelStarted", 4.0f, {{"levelId", 4}}}));
        std::vector<std::string> progression;
        // Design and other kinds of event are left out, so the two replays can share this list
        // although they send different ones.
        for (auto& e : GameAnalyticsClient::Get().events())
            if (e.kind == GameAnalyticsClient::Kind::Progression)
                progression.push_back(std::string(GAName(e.progression)) + " " + e.text);
        EXPECT_EQ(progression, (std::vector<std::string>{"Start 3", "Complete 3", "Start 4"}));
        std::vector<std::string> metrica;
        // Looking up the level number throws if it is absent, so each event sent to this client
        // must carry one.
        for (auto& e : AppMetricaClient::Get().events())
            metrica.push_back(e.name + " " + e.parameters.at("level_number"));
        EXPECT_EQ(metrica,
                  (std::vector<std::string>{"level_start 3", "level_finish 3", "level_start 4"}));
        using K = BrevikClient::Call::Kind;
        // The complete list is compared, so an extra, missing or reordered call fails.
        EXPECT_EQ(BrevikClient::Get().calls(),
                  (std::vector<BrevikClient::Call>{
                      {K::StartStage, -1}, {K::CompleteStage, -1, 1, -1}, {K::StartStage, -1}}));
    }

    int completions = 0;
    std::vector<std::string> visited;
};

TEST_F(LoopReplayTest, NextButtonPaysThirtyAndLoadsLevelTwo) {
    Play("loop-next.json");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(visited, (std::vector<std::string>{"Loading", "Lvl3", "Lvl4"}));
    // Build index 0 is the loading scene and 1 the first level, so the second level is 2.
    EXPECT_EQ(engine.sceneManager().GetActiveScene().buildIndex, 2);
    EXPECT_TRUE(log.contains("Levels completed: 1"));
    // The first level end found an interstitial due and showed it.
    EXPECT_EQ(std::count(SimulatedAdNetwork::Get().requests().begin(),
                         SimulatedAdNetwork::Get().requests().end(), "show Interstitial"),
              1);
    const PlayerData saved = SavedRecord();
    EXPECT_EQ(saved.completedLevels, 1);
    // The starting 100 coins and the normal reward of 30.
    EXPECT_EQ(saved.money, 130);
    EXPECT_EQ(saved.currentHint, 0);
    ExpectLevelEventsInEveryVocabulary();
}

TEST_F(LoopReplayTest, WatchedVideoPaysOneHundredFiftyInsteadAndLoadsLevelTwo) {
    Play("loop-video.json");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(visited, (std::vector<std::string>{"Loading", "Lvl3", "Lvl4"}));
    const PlayerData saved = SavedRecord();
    EXPECT_EQ(saved.completedLevels, 1);
    // The starting 100 coins and 150 for the video, without the normal 30.
    EXPECT_EQ(saved.money, 250);
    // The event names level 3, the one just completed, although level 4 is active by the time of
    // this check.
    EXPECT_TRUE(log.contains(
        "[GameAnalytics] NewDesignEvent \"RewardedAd:LevelCoinsMultiplyAdReward:ID_3\""));
    ExpectLevelEventsInEveryVocabulary();
}

}  // namespace
}  // namespace pw
