// The level manager over a small build of its own (a temporary assets folder).
#include "levels/level_manager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/save/user_preferences.h"
#include "levels/level_flow_links.h"
#include "localization/language_controller.h"
#include "platform/resources/asset_checks.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene_manager.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/tweens.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

// Takes the place of the game's overlay in a scene and counts the completions the level manager
// hands to it. Tests create it after the scene has loaded, since it goes away with its scene.
class FakeOverlay : public Component, public ILevelOverlay {
public:
    int completions = 0;
    void OnLevelCompleted() override { ++completions; }
};

// Both interfaces write to one list, so a test can check the order between the analytics call and
// the reminders call as well as their number.
struct Recorder : IGameCompletedAnalytics, IGameCompletionReminders {
    std::vector<std::string> calls;
    void OnGameCompleted() override { calls.push_back("analytics"); }
    void CancelNotificationsOnGameCompletion() override { calls.push_back("reminders"); }
};

// Runs the level manager on a private assets folder that holds valid English texts from the start.
// A test that needs other data writes it before it first asks for the LevelManager, so that the
// manager reads the changed files. The player's record is kept under the same folder, so it does
// not carry over between tests.
class LevelManagerTest : public EngineTest {
protected:
    LevelManagerTest() {
        // The process id and the test name keep test processes running at the same time out of
        // each other's folders.
        root = fs::path(::testing::TempDir()) /
               ("pw_lm_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left under the same name, then starts from an
        // empty folder.
        fs::remove_all(root);
        fs::create_directories(root / "scenes");
        fs::create_directories(root / "data");
        Resources::SetRoot(root.string());
        Device::SetPersistentDataPath((root / "data").string());
        Write("DataFiles/Hints_English.json", Hints(3, "en"));
        Write("DataFiles/Goals_English.json", Goals(3, "en"));
        Write("Languages/Strings_English.ini", "[A]\ntext = a\n");
    }
    ~LevelManagerTest() override {
        // The links are global and a test may have set them to lambdas that refer to its local
        // recorder. Left in place, they would lead the next test to an object that no longer
        // exists.
        LevelFlowLinks::analytics = nullptr;
        LevelFlowLinks::reminders = nullptr;
        fs::remove_all(root);
    }
    // Takes a path relative to the root and replaces a file that is already there. The stream is a
    // temporary, so it is closed, and the text is on disk, when the call returns.
    void Write(const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file, std::ios::binary) << text;
    }
    // n entries, entry i with hints "<tag>-i-a", "<tag>-i-b".
    static std::string Hints(int n, const std::string& tag) {
        // The key is in lower case here while the loader's errors call it 'HintsData', so these
        // texts load only if case is ignored. The "extra" member shows that unknown members are
        // accepted.
        std::string s = "{\"hintsdata\": [";
        for (int i = 0; i < n; ++i)
            s += std::string(i ? "," : "") + "{\"ID\": \"" + std::to_string(i) +
                 "\", \"Hints\": [\"" + tag + "-" + std::to_string(i) + "-a\", \"" + tag + "-" +
                 std::to_string(i) + "-b\"], \"extra\": 1}";
        return s + "]}";
    }
    static std::string Goals(int n, const std::string& tag) {
        std::string s = "{\"GoalsData\": [";
        // The comma goes in front of each entry but the first, so n = 0 still gives a valid empty
        // list.
        for (int i = 0; i < n; ++i)
            s += std::string(i ? "," : "") + "{\"id\": \"" + std::to_string(i) +
                 "\", \"goal\": \"" + tag + "-goal-" + std::to_string(i) + "\"}";
        return s + "]}";
    }
    // A build of the loading scene and levels "Lvl1".."Lvl<n-1>".
    void Build(int n) {
        // n counts the loading scene too: Build(3) gives Loading, Lvl1 and Lvl2 with build indices
        // 0, 1 and 2. The number in a level's name is therefore its build index.
        std::vector<std::string> names{"Loading"};
        for (int i = 1; i < n; ++i) names.push_back("Lvl" + std::to_string(i));
        for (auto& name : names)
            Write("scenes/" + name + ".json", "{\"name\": \"" + name + "\", \"objects\": []}");
        engine.sceneManager().SetBuildList(names);
    }
    // Creates an empty scene by name, with no need for a scene file or a build list. That is
    // enough for whatever depends on the level id, which comes from the scene's name.
    void Enter(const std::string& sceneName) { engine.CreateScene(sceneName); }
    // Looks the record up again at each call, so after a test starts another Engine this gives the
    // record of that run.
    PlayerData& player() { return UserPreferences::instance()->playerData; }
    fs::path root;
};

// The id from the scene name is used as a position counted from 0. 13 hint entries reach up to
// Lvl12 and 10 goals up to Lvl9. One past the end gives an empty result and logs no error.
TEST_F(LevelManagerTest, HintsAndGoalsByPosition) {
    Write("DataFiles/Hints_English.json", Hints(13, "en"));
    Write("DataFiles/Goals_English.json", Goals(10, "en"));
    LevelManager* lm = LevelManager::instance();
    EXPECT_EQ(lm->gameObject()->name, "LevelManager");
    Enter("Lvl12");
    EXPECT_EQ(LevelManager::GetIdForCurrentLevel(), 12);
    EXPECT_EQ(lm->GetHintsForCurrentLevel(), (std::vector<std::string>{"en-12-a", "en-12-b"}));
    EXPECT_EQ(lm->GetGoalForCurrentLevel(), "");  // the goals list has 10
    Enter("Lvl9");
    EXPECT_EQ(lm->GetGoalForCurrentLevel(), "en-goal-9");
    Enter("Lvl13");
    EXPECT_TRUE(lm->GetHintsForCurrentLevel().empty());
    EXPECT_TRUE(log.texts(LogLevel::Error).empty());
}

TEST_F(LevelManagerTest, EachFileFallsBackOnEnglishByItself) {
    // Only the goals exist in Polish. The hints must come from the English file without pulling
    // the goals back to English with them.
    Write("DataFiles/Goals_Polish.json", Goals(3, "pl"));
    Device::SetSystemLanguage(SystemLanguage::Polish);
    LevelManager* lm = LevelManager::instance();
    EXPECT_EQ(LanguageController::instance()->gameLanguageString, "Polish");
    Enter("Lvl2");
    EXPECT_EQ(lm->GetHintsForCurrentLevel(), (std::vector<std::string>{"en-2-a", "en-2-b"}));
    EXPECT_EQ(lm->GetGoalForCurrentLevel(), "pl-goal-2");
}

TEST_F(LevelManagerTest, DamagedFilesAreNamedAndGiveEmptyTexts) {
    struct Case {
        std::string hints, goals, hintsError, goalsError;
    };
    const Case cases[] = {
        {"{\"HintsData\": [", Goals(3, "en"), "DataFiles/Hints_English.json: /: malformed JSON",
         ""},
        {"{\"HintsData\": {}}", "[1, 2]",
         "DataFiles/Hints_English.json: /HintsData: expected a list, found an object",
         "DataFiles/Goals_English.json: /: expected an object, found a list"},
        {"{\"Hints\": []}", "{\"GoalsData\": [1, {\"goal\": 5}, {\"goal\": \"g\"}]}",
         "DataFiles/Hints_English.json: /: no member 'HintsData'",
         "DataFiles/Goals_English.json: /GoalsData/1: expected an object with a text 'goal'"},
    };
    // The expected error has to be among those logged but need not be the only one. An empty
    // goalsError means that the case has valid goals and makes no check on them.
    for (const Case& c : cases) {
        Engine run;  // a fresh level manager reading the files again
        LogCapture capture;
        Write("DataFiles/Hints_English.json", c.hints);
        Write("DataFiles/Goals_English.json", c.goals);
        LevelManager* lm = LevelManager::instance();
        run.CreateScene("Lvl1");
        EXPECT_TRUE(lm->GetHintsForCurrentLevel().empty()) << c.hints;
        // Taken after the hints were asked for, so errors logged at any point up to then are
        // included.
        auto errors = capture.texts(LogLevel::Error);
        auto has = [&](const std::string& prefix) {
            for (auto& e : errors)
                if (e.rfind(prefix, 0) == 0) return true;
            return false;
        };
        EXPECT_TRUE(has(c.hintsError)) << c.hintsError;
        if (!c.goalsError.empty()) {
            EXPECT_TRUE(has(c.goalsError)) << c.goalsError;
        }
    }
}

TEST_F(LevelManagerTest, TheDataCheckNamesADamagedFileAndItsPathOnce) {
    Write("DataFiles/Hints_English.json", "{\"HintsData\": {}}");
    Write("DataFiles/Goals_English.json", "{\"GoalsData\": [");
    AssetCheckInput input;
    input.buildScenes = {"Boot", "Lvl1"};
    std::vector<std::string> texts;
    // Other checks may report on the scenes named in the input, which have no files here, so just
    // the errors about the data files are kept.
    for (const LoadError& e : AssetChecks::RunAll(input))
        if (e.file.starts_with("DataFiles/")) texts.push_back(e.text());
    // Comparing the whole list shows that each file is reported once, hints before goals. The
    // goals text is 15 characters long and breaks off after "[", so the parser fails at column 16,
    // just past its end.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "DataFiles/Hints_English.json: /HintsData: expected a list, found an "
                         "object",
                         "DataFiles/Goals_English.json: /: malformed JSON: Invalid value. at line "
                         "1, column 16"}));
}

TEST_F(LevelManagerTest, MissingEnglishFileLogsWhatIsLostAndGoesOn) {
    // Each file missing by itself: the other one still gives its texts.
    fs::remove(root / "DataFiles/Hints_English.json");
    {
        // This engine ends with the block. The second half then runs on the fixture's engine, with
        // a level manager that has to read the files itself.
        Engine run;
        LogCapture capture;
        LevelManager* lm = LevelManager::instance();
        run.CreateScene("Lvl1");
        EXPECT_TRUE(lm->GetHintsForCurrentLevel().empty());
        EXPECT_EQ(lm->GetGoalForCurrentLevel(), "en-goal-1");
        EXPECT_EQ(capture.texts(LogLevel::Error),
                  std::vector<std::string>{"Level data file DataFiles/Hints_English not found; "
                                           "levels will have no hints"});
    }
    // The hints are put back first, so that the goals are the one file missing in this half.
    Write("DataFiles/Hints_English.json", Hints(3, "en"));
    fs::remove(root / "DataFiles/Goals_English.json");
    // Drops whatever the first half logged, because the comparison below is on the full list of
    // errors.
    log.clear();
    LevelManager* lm = LevelManager::instance();
    Enter("Lvl1");
    EXPECT_EQ(lm->GetHintsForCurrentLevel(), (std::vector<std::string>{"en-1-a", "en-1-b"}));
    EXPECT_EQ(lm->GetGoalForCurrentLevel(), "");
    EXPECT_EQ(log.texts(LogLevel::Error),
              std::vector<std::string>{
                  "Level data file DataFiles/Goals_English not found; levels will have no goals"});
}

// Fixes the order inside a completion: levelCompleted is raised first, then the overlay is called,
// then OnLevelCompletedEvent is raised. Without an overlay the first has been heard once and the
// last not at all.
TEST_F(LevelManagerTest, CompletionWithoutOverlayStopsAtTheError) {
    Build(3);
    // The load is asked for here and carried out during the frame that follows.
    engine.sceneManager().LoadScene(1);
    Frames(1);
    int accepted = 0;
    Subscription s = LevelManager::levelCompleted().Subscribe([&] { ++accepted; });
    int finished = 0;
    Subscription e = LevelManager::instance()->OnLevelCompletedEvent.Subscribe([&] { ++finished; });
    GameObject::Create("Events")->AddComponent<LevelManagerEvents>()->ExecuteOnLevelCompleted();
    EXPECT_EQ(log.count("Game overlay controller not found"), 1);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(finished, 0);
}

// The first completion blocks further ones until another scene has loaded. The overlay and both
// events are counted, so a repeat that got through to any of them would show.
TEST_F(LevelManagerTest, SecondCompletionInOneSceneIsIgnoredUntilTheNextSceneLoads) {
    Build(3);
    engine.sceneManager().LoadScene(1);
    Frames(1);
    int accepted = 0;
    Subscription s = LevelManager::levelCompleted().Subscribe([&] { ++accepted; });
    LevelManager* lm = LevelManager::instance();
    int finished = 0;
    Subscription e = lm->OnLevelCompletedEvent.Subscribe([&] { ++finished; });
    auto* overlay = GameObject::Create("UI_GameOverlay")->AddComponent<FakeOverlay>();
    lm->OnLevelCompleted();
    lm->OnLevelCompleted();  // the riddle raised its solved event again
    EXPECT_EQ(overlay->completions, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(accepted, 1);

    engine.sceneManager().LoadScene(2);
    Frames(1);
    auto* next = GameObject::Create("UI_GameOverlay")->AddComponent<FakeOverlay>();
    // The subscriptions from the first scene still hear this completion, because the level manager
    // lives on across the load.
    lm->OnLevelCompleted();
    EXPECT_EQ(next->completions, 1);  // the cached overlay went with its scene
    EXPECT_EQ(accepted, 2);
    EXPECT_EQ(finished, 2);
}

TEST_F(LevelManagerTest, LoadNextLevelTargetsAndDelay) {
    struct Case {
        int completed, index;
    };
    // With 50 scenes the last index is 49. 3 completed levels lead to index 4, while 49 and 60
    // would lead past the end and stay at 49.
    for (const Case c : {Case{3, 4}, Case{49, 49}, Case{60, 49}}) {
        Engine run;
        Build(50);
        // Build sets the list on the fixture's engine, but the load runs on the inner one, so the
        // list is copied over.
        run.sceneManager().SetBuildList(engine.sceneManager().buildList());
        player().completedLevels = c.completed;
        LevelManager* lm = LevelManager::instance();
        lm->LoadNextLevel(false);
        run.Run(149, 1 / 60.f);  // 2.48 s: still waiting
        EXPECT_EQ(run.sceneManager().GetActiveScene().buildIndex, -1) << c.completed;
        EXPECT_TRUE(lm->loadingNewScene());
        // Three more frames make 152, about 2.53 s, just past the 2.5 s delay.
        run.Run(3, 1 / 60.f);
        EXPECT_EQ(run.sceneManager().GetActiveScene().buildIndex, c.index) << c.completed;
        run.Run(1, 1 / 60.f);
        EXPECT_FALSE(lm->loadingNewScene());
    }
}

// A request made while another is waiting is dropped. At frame 180 the first request is 3 s old
// and the second only 2 s, so the one load seen belongs to the first.
TEST_F(LevelManagerTest, OneLoadAtATimeAndOldTweensAreDiscarded) {
    Build(5);
    player().completedLevels = 1;
    LevelManager* lm = LevelManager::instance();
    int loads = 0;
    Subscription s = engine.sceneManager().sceneLoaded().Subscribe([&](auto&) { ++loads; });
    GameObject* mover = GameObject::Create("Mover");
    bool completed = false;
    // The 10 s move is far from done when the scene changes. It has to be discarded without its
    // completion callback, which could otherwise act on objects of the old scene.
    Tweens::Move(mover->transform(), Vector3{5, 0, 0}, 10.0f).OnComplete([&] { completed = true; });
    lm->LoadNextLevel(false);
    Frames(60);
    lm->LoadNextLevel(false);  // within the 2.5 s
    Frames(120);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(engine.sceneManager().GetActiveScene().buildIndex, 2);
    EXPECT_EQ(TweenManager::Get().activeCount(), 0);
    EXPECT_FALSE(completed);
    // completedLevels is still 1, so this loads index 2 again, which counts as a load of its own.
    lm->LoadNextLevel(true);  // fast: no delay
    Frames(2);
    EXPECT_EQ(loads, 2);
}

TEST_F(LevelManagerTest, EndOfLevelsIsRecordedOnce) {
    Recorder recorder;
    LevelFlowLinks::analytics = [&]() -> IGameCompletedAnalytics* { return &recorder; };
    LevelFlowLinks::reminders = [&]() -> IGameCompletionReminders* { return &recorder; };
    LevelManager* lm = LevelManager::instance();
    Enter("End100000");
    EXPECT_TRUE(lm->CheckIfEndOfLevels());
    EXPECT_TRUE(player().gameCompleted);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"analytics", "reminders"}));
    // A second check in the final scene still answers true, but it must not notify the analytics
    // or the reminders again.
    EXPECT_TRUE(lm->CheckIfEndOfLevels());
    EXPECT_EQ(recorder.calls.size(), 2u);
    // Entering an ordinary level and checking there takes the completed mark back, so a player for
    // whom levels were added counts as unfinished again.
    Enter("Lvl3");
    EXPECT_FALSE(lm->CheckIfEndOfLevels());
    EXPECT_FALSE(player().gameCompleted);
    // Saved: the next run reads it back.
    Engine next;
    EXPECT_FALSE(UserPreferences::instance()->playerData.gameCompleted);
}

TEST_F(LevelManagerTest, AdFlagThroughThePlayerRecord) {
    LevelManager* lm = LevelManager::instance();
    lm->SetShowAdOnLevelEnd(true);
    player().completedLevels = 4;
    EXPECT_TRUE(lm->ShowAdOnLevelEnd());
    player().completedLevels = 5;
    EXPECT_FALSE(lm->ShowAdOnLevelEnd());
    // At 6 an ad would be due again, so the refusal below comes from the purchase flag alone.
    player().completedLevels = 6;
    player().adsDisabled_IAP = true;
    EXPECT_FALSE(lm->ShowAdOnLevelEnd());
    // Worlds have 6 levels: 13 % 6 = 1 is the position in the world, and 13 / 6 + 1 = 3 is the
    // next world's number.
    player().completedLevels = 13;
    EXPECT_EQ(lm->GetLevelInWorld(), 1);
    EXPECT_EQ(lm->GetNextWorldNumber(), 3);
}

}  // namespace
}  // namespace pw
