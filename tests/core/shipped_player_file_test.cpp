// A damaged player file as a player meets it in the shipped game: the game starts afresh
// and every damaged file is kept for recovery, however many runs met one.
#include <filesystem>
#include <fstream>

#include "core/save/background_file_writer.h"
#include "core/save/crypted_file_saver.h"
#include "core/save/player_data_format.h"
#include "levels/level_manager.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

class ShippedPlayerFile : public ShippedGameTest {
protected:
    std::string path() const { return (dataDir() / "userPreferences.dat").string(); }
    void WriteDamaged(const std::string& bytes) const {
        std::ofstream(path(), std::ios::binary) << bytes;
    }
    static std::string Contents(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // On the first level (reached from the loading scene): skips it with a watched video,
    // which saves.
    void SkipTheFirstLevel(Engine& game) {
        ASSERT_EQ(game.sceneManager().GetActiveScene().name, build()[1]);
        Button* skip = ButtonAt("UI_GameOverlay/Content/SkipButton");
        ASSERT_NE(skip, nullptr);
        skip->Press();
        game.Run(240, 1.0f / 60.0f);
        ASSERT_EQ(game.sceneManager().GetActiveScene().name, build()[2]);
    }
};

TEST_F(ShippedPlayerFile, EveryDamagedFileIsKeptAndNamedInTheLog) {
    {
        // The first run, gone with everything it made before the second starts.
        WriteDamaged("first damaged file");
        auto first = StartRun(5.0f);
        SkipTheFirstLevel(*first);
    }
    WriteDamaged("second damaged file");
    log.clear();
    PlayFromStart(5.0f);
    SkipTheFirstLevel(engine);
    EXPECT_TRUE(log.contains("Player file " + path() + " is unreadable, moved it to " + path() +
                             ".unreadable.1"));
    EXPECT_EQ(Contents(path() + ".unreadable"), "first damaged file");
    EXPECT_EQ(Contents(path() + ".unreadable.1"), "second damaged file");
    auto saved = CryptedFileSaver::LoadFileWithBinaryFormater(path());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->completedLevels, 1);  // a fresh record, one level skipped
    EXPECT_EQ(saved->money, 100);
}

// A level's completion is saved in the background; the app going to the background or
// quitting at once after it still leaves the whole record on disk.
TEST_F(ShippedPlayerFile, PausingOrQuittingRightAfterACompletionLeavesItOnDisk) {
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit" : "pause");
        SetPlayerFile({"completedLevels=1"});
        auto run = StartRun(3.0f);
        ASSERT_EQ(run->sceneManager().GetActiveScene().name, "Lvl4");
        const auto onDisk = [&] {
            return ParsePlayerData(ReadWholeFile(path(), kMaxPlayerFileBytes).bytes).data;
        };
        // The write waits, as on a slow disk; only a flush gets it through.
        struct Held {
            Held() { BackgroundFileWriter::Shared().SetHeld(true); }
            ~Held() { BackgroundFileWriter::Shared().SetHeld(false); }
        } held;
        ObjectAt("LevelEvents")->GetComponent<LevelManagerEvents>()->ExecuteOnLevelCompleted();
        ASSERT_EQ(onDisk()->completedLevels, 1) << "not written yet";
        if (quit) {
            Device::Quit();
            run->Step(1.0f / 60.0f);
            run.reset();
        } else {
            run->SetPaused(true);
        }
        ASSERT_TRUE(onDisk().has_value());
        EXPECT_EQ(onDisk()->completedLevels, 2);
        EXPECT_FALSE(fs::exists(path() + ".tmp"));
    }
}

}  // namespace
}  // namespace pw
