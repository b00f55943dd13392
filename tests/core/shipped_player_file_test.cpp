// A damaged player file as a player meets it in the shipped game: the game starts afresh
// and every damaged file is kept for recovery, however many runs met one.
#include <filesystem>
#include <fstream>

#include "core/save/crypted_file_saver.h"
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

}  // namespace
}  // namespace pw
