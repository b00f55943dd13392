/*
 * Follows the player record through start, save, flush and the next run, using UserPreferences on
 * a test engine with a fixed clock and the de-DE culture. Save stamps the held record and hands it
 * over, while Flush gets the write through and reports whether it succeeded, so the file size
 * check and the removal of the file come after a Flush. LoadFileWithBinaryFormater reads back what
 * was saved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/save/crypted_file_saver.h"
#include "core/save/user_preferences.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

class UserPreferencesTest : public EngineTest {
protected:
    // Culture and clock are set before a test body can ask for instance(), so its saves are
    // stamped in this form: 23.12.2026 06:30:00.
    UserPreferencesTest() {
        Device::SetCultureName("de-DE");
        Device::SetClock([] {
            std::tm t{};
            t.tm_year = 126, t.tm_mon = 11, t.tm_mday = 23, t.tm_hour = 6, t.tm_min = 30;
            return t;
        });
    }
    std::string file() const { return (dataDir() / "userPreferences.dat").string(); }
};

TEST_F(UserPreferencesTest, FirstStartHasDefaultsAndWritesNothingUntilASave) {
    UserPreferences* prefs = UserPreferences::instance();
    EXPECT_EQ(prefs->gameObject()->name, "Utilities");
    EXPECT_EQ(prefs->playerData, PlayerData{});
    EXPECT_EQ(prefs->playerData.money, 100);
    EXPECT_TRUE(log.contains(file()));  // the path is always logged
    EXPECT_FALSE(fs::exists(file()));
    prefs->playerData.completedLevels = 4;
    EXPECT_TRUE(prefs->Save());
    ASSERT_TRUE(prefs->Flush());
    // 297 bytes are the file with an empty date; the 19 characters of the stamp bring it to 316.
    EXPECT_EQ(fs::file_size(file()), 297u + 19u);  // "23.12.2026 06:30:00"
}

TEST_F(UserPreferencesTest, AUtilitiesObjectOfTheSceneIsKeptForTheWholeRun) {
    GameObject* utilities = GameObject::Create("Utilities");
    UserPreferences* prefs = UserPreferences::instance();
    EXPECT_EQ(prefs->gameObject(), utilities);
    // instance() adopts the existing object by its name and moves it out of its scene, so loading
    // another scene does not destroy it.
    EXPECT_EQ(utilities->scene(), engine.dontDestroyOnLoadScene());
}

TEST_F(UserPreferencesTest, SavedRecordComesBackInTheNextRun) {
    PlayerData expected;
    {
        Engine run;
        auto* prefs = UserPreferences::instance();
        prefs->playerData.completedLevels = 12;
        prefs->playerData.money = 7;
        prefs->playerData.sound = false;
        prefs->Save();
        // Copied after Save so that it includes the stamp. No Flush follows: the end of this
        // scope, where run is destroyed, has to leave the record on disk.
        expected = prefs->playerData;
    }
    Engine next;
    auto* prefs = UserPreferences::instance();
    EXPECT_EQ(prefs->playerData, expected);
    EXPECT_EQ(prefs->playerData.saveDate, "23.12.2026 06:30:00");
}

TEST_F(UserPreferencesTest, LoadingAgainWithoutAFileKeepsTheHeldRecord) {
    auto* prefs = UserPreferences::instance();
    prefs->playerData.money = 55;
    prefs->Save();
    ASSERT_TRUE(prefs->Flush());
    fs::remove(file());
    // A missing file must not reset the held record: 55 stays, where a reset would give the
    // default 100.
    prefs->InitializePlayerData();
    EXPECT_EQ(prefs->playerData.money, 55);
}

TEST_F(UserPreferencesTest, ResetSaveWritesAFreshRecordWithTodaysDate) {
    auto* prefs = UserPreferences::instance();
    prefs->playerData.completedLevels = 9;
    prefs->playerData.money = 3;
    prefs->playerData.music = false;
    prefs->playerData.RODOAccepted = true;
    prefs->Save();
    Device::SetClock([] {
        std::tm t{};
        t.tm_year = 126, t.tm_mon = 11, t.tm_mday = 24, t.tm_hour = 8;
        return t;
    });
    prefs->ResetSave();
    PlayerData fresh;
    fresh.saveDate = "24.12.2026 08:00:00";
    EXPECT_EQ(prefs->playerData, fresh);
    EXPECT_EQ(CryptedFileSaver::LoadFileWithBinaryFormater(file()), fresh) << "and on disk";
}

TEST_F(UserPreferencesTest, UnreadableFileIsKeptAsideBeforeTheFreshRecordIsSaved) {
    { std::ofstream(file(), std::ios::binary) << "not a player file"; }
    auto* prefs = UserPreferences::instance();
    EXPECT_EQ(prefs->playerData, PlayerData{});
    EXPECT_EQ(log.texts(LogLevel::Warning).size(), 1u);  // the unreadable file, named
    EXPECT_TRUE(fs::exists(file()));                     // untouched until the first save
    prefs->playerData.money = 130;
    ASSERT_TRUE(prefs->Save());
    // No Flush stands before this read, so the old file has to be moved aside by the time Save
    // returns.
    std::ifstream aside(file() + ".unreadable", std::ios::binary);
    std::string kept((std::istreambuf_iterator<char>(aside)), {});
    EXPECT_EQ(kept, "not a player file");
    EXPECT_TRUE(log.contains(
        LogLevel::Warning,
        "Player file " + file() + " is unreadable, moved it to " + file() + ".unreadable"));
    EXPECT_EQ(CryptedFileSaver::LoadFileWithBinaryFormater(file())->money, 130);
}

TEST_F(UserPreferencesTest, FailingWriteKeepsTheRecordAndTheOldFileAndRetries) {
    auto* prefs = UserPreferences::instance();
    prefs->playerData.money = 1;
    ASSERT_TRUE(prefs->Save());
    // Make the folder unwritable even for root: replace the data folder by a file.
    const std::string real = dataDir().string();
    // This name lies beside the data folder, so the folder and its saved file stay intact; it is
    // removed by hand at the end.
    const std::string blocked = real + "_blocked";
    { std::ofstream(blocked) << "x"; }
    Device::SetPersistentDataPath(blocked);
    prefs->playerData.money = 2;
    EXPECT_TRUE(prefs->Save());  // handed over; the write fails later
    EXPECT_FALSE(prefs->Flush());
    ASSERT_EQ(log.texts(LogLevel::Error).size(), 1u);
    EXPECT_NE(log.texts(LogLevel::Error)[0].find(blocked + "/userPreferences.dat"),
              std::string::npos);
    EXPECT_EQ(prefs->playerData.money, 2);
    // file() is built from dataDir() and still names the original folder, where the record with
    // money 1 must have survived.
    EXPECT_EQ(CryptedFileSaver::LoadFileWithBinaryFormater(file())->money, 1);
    Device::SetPersistentDataPath(real);
    // The held record still has money 2, so a second Save with a usable folder is the whole retry.
    EXPECT_TRUE(prefs->Save());
    EXPECT_TRUE(prefs->Flush());
    EXPECT_EQ(CryptedFileSaver::LoadFileWithBinaryFormater(file())->money, 2);
    fs::remove(blocked);
}

}  // namespace
}  // namespace pw
