// Saves written on the background writer: only the latest snapshot lands, nobody in the
// process reads a file older than the last save, and a failed write is reported on the
// main thread.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "core/save/background_file_writer.h"
#include "core/save/crypted_file_saver.h"
#include "core/save/player_data_format.h"
#include "core/save/save_tool.h"
#include "core/save/user_preferences.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string Contents(const fs::path& file) {
    FileRead read = ReadWholeFile(file.string(), 1 << 20);
    return {read.bytes.begin(), read.bytes.end()};
}

// The record on disk as it is now, read past every flush.
std::optional<PlayerData> OnDisk(const std::string& file) {
    return ParsePlayerData(ReadWholeFile(file, kMaxPlayerFileBytes).bytes).data;
}

// Holds the shared writer for one test, so that what a reader would see before the write
// lands can be seen.
struct HeldWriter {
    HeldWriter() { BackgroundFileWriter::Shared().SetHeld(true); }
    ~HeldWriter() { BackgroundFileWriter::Shared().SetHeld(false); }
};

TEST(BackgroundFileWriter, OnlyTheLatestSnapshotOfAPathIsWritten) {
    const fs::path dir = fs::temp_directory_path() / ("pw_writer_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        BackgroundFileWriter writer;
        writer.SetHeld(true);
        writer.Write((dir / "a").string(), Bytes("first"));
        writer.Write((dir / "b").string(), Bytes("other"));
        writer.Write((dir / "a").string(), Bytes("second"));
        writer.Write((dir / "a").string(), Bytes("third"));
        EXPECT_EQ(writer.pending(), 2u);
        EXPECT_FALSE(fs::exists(dir / "a"));
        writer.SetHeld(false);
        writer.Wait();
        EXPECT_EQ(writer.written(), 2u);
        EXPECT_EQ(Contents(dir / "a"), "third");
        EXPECT_EQ(Contents(dir / "b"), "other");

        // Going away (the process ending) still writes what waits.
        writer.SetHeld(true);
        writer.Write((dir / "a").string(), Bytes("last words"));
    }
    EXPECT_EQ(Contents(dir / "a"), "last words");
    EXPECT_FALSE(fs::exists(dir / "a.tmp"));
    fs::remove_all(dir);
}

class BackgroundSave : public EngineTest {
protected:
    std::string file() const { return (dataDir() / "userPreferences.dat").string(); }
};

TEST_F(BackgroundSave, EveryReaderSeesTheLastSaveEvenBeforeItLanded) {
    UserPreferences* prefs = UserPreferences::instance();
    struct Reader {
        const char* name;
        std::function<int()> money;
    };
    const Reader readers[] = {
        {"the player file loader",
         [&] {
             return CryptedFileSaver::LoadPlayerFile(file()).data.value_or(PlayerData{}).money;
         }},
        {"the game reloading its record",
         [&] {
             prefs->playerData.money = -1;
             prefs->InitializePlayerData();
             return prefs->playerData.money;
         }},
        {"the save tool",
         [&] {
             std::ostringstream out, err;
             const std::vector<std::string> args{"show", file()};
             EXPECT_EQ(RunSaveTool(args, out, err), kSaveToolOk) << err.str();
             const std::string json = out.str();
             const auto at = json.find("\"money\": ");
             return at == std::string::npos ? -1 : std::stoi(json.substr(at + 9));
         }},
    };
    int money = 200;
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.name);
        HeldWriter held;
        prefs->playerData.money = ++money;
        ASSERT_TRUE(prefs->Save());
        ASSERT_NE(OnDisk(file()).value_or(PlayerData{}).money, money) << "the write waits";
        EXPECT_EQ(reader.money(), money);
    }
}

TEST_F(BackgroundSave, TheSaveToolWritesAfterASaveStillWaiting) {
    UserPreferences* prefs = UserPreferences::instance();
    {
        HeldWriter held;
        prefs->playerData.money = 77;
        prefs->Save();
        std::ostringstream out, err;
        const std::vector<std::string> args{"set", file(), "money=5"};
        ASSERT_EQ(RunSaveTool(args, out, err), kSaveToolOk) << err.str();
    }
    BackgroundFileWriter::Shared().Wait();
    EXPECT_EQ(OnDisk(file()).value_or(PlayerData{}).money, 5);
}

TEST_F(BackgroundSave, AFailedWriteIsLoggedOnTheMainThreadInTheNextFrame) {
    UserPreferences* prefs = UserPreferences::instance();
    // A file in place of the data folder: nothing can be written below it, even as root.
    const std::string blocked = dataDir().string() + "/blocked";
    { std::ofstream(blocked) << "x"; }
    Device::SetPersistentDataPath(blocked);
    prefs->playerData.money = 9;
    ASSERT_TRUE(prefs->Save());
    BackgroundFileWriter::Shared().Wait();  // failed by now, and said nothing yet
    EXPECT_TRUE(log.texts(LogLevel::Error).empty());
    Frames(1);
    const std::string target = blocked + "/userPreferences.dat";
    EXPECT_EQ(log.texts(LogLevel::Error),
              std::vector<std::string>{"Could not save player file " + target + ": cannot create " +
                                       target + ".tmp: Not a directory"});
    Frames(1);
    EXPECT_FALSE(prefs->Flush()) << "the failure is known, but reported once";
    EXPECT_EQ(log.texts(LogLevel::Error).size(), 1u);
    EXPECT_EQ(prefs->playerData.money, 9);
}

}  // namespace
}  // namespace pw
