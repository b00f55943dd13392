// The game from its first scene, on the real assets: the loading scene takes the player to
// the level they reached.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "audio/background_music_player.h"
#include "core/save/crypted_file_saver.h"
#include "levels/level_data.h"
#include "levels/level_manager.h"
#include "localization/language_controller.h"
#include "platform/resources/asset_checks.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/graphic.h"
#include "support/engine_fixture.h"
#include "timers/persistent_timer.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

class GameStartTest : public EngineTest {
protected:
    GameStartTest() {
        Resources::SetRoot(PW_SOURCE_DIR "/assets");
        EXPECT_TRUE(engine.sceneManager().LoadBuildList());
    }
    void WritePlayerFile(int completedLevels) {
        PlayerData data;
        data.completedLevels = completedLevels;
        ASSERT_TRUE(CryptedFileSaver::SaveFileWithBinaryFormater(
            (dataDir() / "userPreferences.dat").string(), data));
    }
    // Starts the game at build index 0 and runs `seconds` of frames.
    void Play(float seconds) {
        engine.sceneManager().LoadScene(0);
        Frames(static_cast<int>(seconds * 60));
    }
    SceneInfo active() { return engine.sceneManager().GetActiveScene(); }
    // The shipped build, whatever levels it holds: loading scene first, end scene last.
    const std::vector<std::string>& build() { return engine.sceneManager().buildList(); }
};

TEST_F(GameStartTest, EmptyDataFolderGoesToTheFirstLevelAfterTheLoadDelay) {
    Play(1.0f);
    EXPECT_EQ(active().buildIndex, 0);  // loadDelay is 1.5 s
    Frames(60);
    EXPECT_EQ(active().name, build()[1]);
    EXPECT_EQ(active().buildIndex, 1);
    EXPECT_TRUE(log.contains(LogLevel::Info, "Język w którym wyświetlamy teksty: English"));
    // The music started in the loading scene plays on into the level.
    auto* music = GameObject::Find("Music");
    ASSERT_NE(music, nullptr);
    auto* player = music->GetComponent<BackgroundMusicPlayer>();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->currentAudio, nullptr);
    EXPECT_TRUE(player->currentAudio->isPlaying());
    EXPECT_TRUE(log.texts(LogLevel::Error).empty()) << log.texts(LogLevel::Error).front();
}

TEST_F(GameStartTest, PlayerFileChoosesTheLevelAndALongerBuildsFileTheLastScene) {
    struct Case {
        int completedLevels;
        std::string scene;
    };
    const int count = static_cast<int>(build().size());
    ASSERT_GE(count, 4);
    for (const Case& c :
         {Case{1, build()[2]}, Case{count - 2, build().back()}, Case{count + 3, build().back()}}) {
        Engine run;
        ASSERT_TRUE(run.sceneManager().LoadBuildList());
        WritePlayerFile(c.completedLevels);
        run.sceneManager().LoadScene(0);
        run.Run(100, 1 / 60.f);
        EXPECT_EQ(run.sceneManager().GetActiveScene().name, c.scene) << c.completedLevels;
    }
    EXPECT_EQ(log.count("Player file has " + std::to_string(count + 3) +
                        " completed levels but the build has " + std::to_string(count) +
                        " scenes; loading build index " + std::to_string(count - 1)),
              1);
}

TEST_F(GameStartTest, PolishDeviceShowsThePolishTexts) {
    Device::SetSystemLanguage(SystemLanguage::Polish);
    Play(0.5f);
    EXPECT_EQ(log.count("Język w którym wyświetlamy teksty: Polish"), 1);
    GameObject* text = GameObject::Find("LoadingText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetComponent<Text>()->text, "Wczytywanie...");
    // The level data of the same language.
    Frames(90);
    EXPECT_EQ(active().name, build()[1]);
    auto polish = ParseGoalsFile(*Resources::LoadText("DataFiles/Goals_Polish"));
    const std::string expected = GoalAt(polish.root, LevelManager::GetIdForCurrentLevel());
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(LevelManager::instance()->GetGoalForCurrentLevel(), expected);
}

TEST_F(GameStartTest, AdsTimerRunsFromTheLoadingSceneAndSurvivesIt) {
    Play(2.0f);
    ASSERT_EQ(active().name, build()[1]);
    TimerTask ads = PersistentTimer::instance()->GetTimerForTask("AdsTimer");
    ASSERT_NE(ads, nullptr);
    EXPECT_FALSE(ads->timerIsRunning);  // ran out at the first tick
    EXPECT_TRUE(LevelManager::instance()->showAdOnLevelEnd);
}

TEST_F(GameStartTest, ShippedDataPassesTheDataChecks) {
    AssetCheckInput input;
    input.buildScenes = engine.sceneManager().buildList();
    for (auto& name : input.buildScenes) {
        auto text = Resources::ReadFile("scenes/" + name + ".json");
        ASSERT_TRUE(text) << name;
        input.dataFiles.emplace_back("scenes/" + name + ".json", *text);
    }
    std::vector<LoadError> errors = AssetChecks::RunAll(input);
    for (auto& e : errors) ADD_FAILURE() << e.text();
    // A scene naming a section no language file has, and a level beyond the hint lists.
    input.buildScenes.push_back("Lvl100");
    input.dataFiles.emplace_back(
        "scenes/Extra.json",
        R"({"objects": [{"components": [{"type": "GetTranslatedText", "sectionName": "Nope"}]}]})");
    errors = AssetChecks::RunAll(input);
    int sections = 0, hints = 0;
    for (auto& e : errors) {
        if (e.file == "scenes/Extra.json" && e.path == "/objects/0/components/0/sectionName")
            ++sections;
        if (e.message.find("no entry at position 100 for level 100") != std::string::npos) ++hints;
    }
    EXPECT_EQ(sections, 7);  // once per language
    EXPECT_EQ(hints, 14);    // hints and goals of every language
}

}  // namespace
}  // namespace pw
