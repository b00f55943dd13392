// The game from its first scene, on the real assets: the loading scene takes the player to
// the level they reached.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/level_manager.h"
#include "core/save/crypted_file_saver.h"
#include "localization/language_controller.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene_manager.h"
#include "support/engine_fixture.h"
#include "timers/persistent_timer.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

class GameStartTest : public EngineTest {
protected:
    GameStartTest() {
        dir = fs::path(::testing::TempDir()) /
              ("pw_start_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        Device::SetPersistentDataPath(dir.string());
        Resources::SetRoot(PW_SOURCE_DIR "/assets");
        EXPECT_TRUE(engine.sceneManager().LoadBuildList());
    }
    ~GameStartTest() override { fs::remove_all(dir); }
    void WritePlayerFile(int completedLevels) {
        PlayerData data;
        data.completedLevels = completedLevels;
        ASSERT_TRUE(CryptedFileSaver::SaveFileWithBinaryFormater(
            (dir / "userPreferences.dat").string(), data));
    }
    // Starts the game at build index 0 and runs `seconds` of frames.
    void Play(float seconds) {
        engine.sceneManager().LoadScene(0);
        Frames(static_cast<int>(seconds * 60));
    }
    SceneInfo active() { return engine.sceneManager().GetActiveScene(); }
    fs::path dir;
};

TEST_F(GameStartTest, EmptyDataFolderGoesToTheFirstLevelAfterTheLoadDelay) {
    Play(1.0f);
    EXPECT_EQ(active().buildIndex, 0);  // loadDelay is 1.5 s
    Frames(60);
    EXPECT_EQ(active().name, "Lvl1");
    EXPECT_EQ(active().buildIndex, 1);
    EXPECT_TRUE(log.contains(LogLevel::Info, "Język w którym wyświetlamy teksty: English"));
    EXPECT_TRUE(log.texts(LogLevel::Error).empty()) << log.texts(LogLevel::Error).front();
}

}  // namespace
}  // namespace pw
