/*
 * Drives the save tool through RunSaveTool with argument lists and checks the exit code, the text
 * on two streams and the bytes on disk. SetUp gives each test a new folder in which path_ names a
 * file that does not exist yet; Put plants one and Contents reads it back. Run clears both streams
 * before a call, so an assertion on out_ or err_ concerns the latest call only. Morning fixes the
 * clock, which makes the stamped saveDate, and with it the whole file, predictable.
 */
#include "core/save/save_tool.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/save/crypted_file_saver.h"
#include "core/save/player_data_format.h"
#include "support/nrbf_test_bytes.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

// The tm fields count years from 1900 and months from 0, so 11 is December: 23 December 2026,
// 06:30:00, with the seconds left at zero.
std::tm Morning() {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 23;
    t.tm_hour = 6;
    t.tm_min = 30;
    return t;
}

class SaveToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "pw-tool-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so it needs the string's own writable
        // buffer, and pattern holds the real folder name only after the call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = (dir_ / "userPreferences.dat").string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    int Run(std::vector<std::string> args) {
        out_.str({});
        err_.str({});
        return RunSaveTool(args, out_, err_, Morning);
    }
    std::vector<std::uint8_t> Contents() const {
        std::ifstream in(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void Put(const std::vector<std::uint8_t>& bytes) const {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before the tool opens it.
        std::ofstream(path_, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    fs::path dir_;
    std::string path_;
    std::ostringstream out_, err_;
};

TEST_F(SaveToolTest, ShowPrintsTheRecordAsJson) {
    Put(test::ReadFixture("progress.dat"));
    ASSERT_EQ(Run({"show", path_}), kSaveToolOk) << err_.str();
    EXPECT_EQ(out_.str(),
              "{\n"
              "  \"sound\": false,\n"
              "  \"music\": true,\n"
              "  \"vibrations\": false,\n"
              "  \"userId\": \"\",\n"
              "  \"saveDate\": \"23.12.2026 06:30:00\",\n"
              "  \"completedLevels\": 42,\n"
              "  \"money\": -5,\n"
              "  \"currentHint\": 3,\n"
              "  \"adsDisabled_IAP\": true,\n"
              "  \"RODOAccepted\": true,\n"
              "  \"gameCompleted\": false,\n"
              "  \"gameRated\": true\n"
              "}\n");
    EXPECT_EQ(err_.str(), "");
    PlayerData quoted;
    // Quote and backslash get a backslash, the newline its short form and the control byte 1 the
    // four-digit hex form, while the two-byte ż passes through unescaped.
    quoted.userId = "a\"b\\c\n\x01ż";
    EXPECT_NE(PlayerDataToJson(quoted).find(R"("userId": "a\"b\\c\n\u0001ż")"), std::string::npos);
}

TEST_F(SaveToolTest, ShowFailsOnAMissingOrUnreadableFile) {
    EXPECT_EQ(Run({"show", path_}), kSaveToolFileError);
    EXPECT_EQ(err_.str(), "puzzlewright-save: " + path_ + ": no such file\n");
    Put(test::ReadFixture("other_class.dat"));
    EXPECT_EQ(Run({"show", path_}), kSaveToolFileError);
    EXPECT_TRUE(err_.str().starts_with("puzzlewright-save: " + path_ +
                                       " is not a readable player file: the root object is a "
                                       "System.Collections.Generic.List`1"))
        << err_.str();
    EXPECT_EQ(out_.str(), "");
}

TEST_F(SaveToolTest, AFifoInPlaceOfThePlayerFileIsRefusedWithoutWaitingForAWriter) {
    // Opening a FIFO for reading normally blocks until a writer appears, and none does here, so a
    // plain open would hang the test. The tool and LoadPlayerFile are both checked.
    ASSERT_EQ(::mkfifo(path_.c_str(), 0600), 0);
    EXPECT_EQ(Run({"show", path_}), kSaveToolFileError);
    EXPECT_NE(err_.str().find("it is not a regular file"), std::string::npos) << err_.str();
    LoadResult loaded = CryptedFileSaver::LoadPlayerFile(path_);
    EXPECT_EQ(loaded.status, LoadStatus::Unreadable);
    EXPECT_EQ(loaded.reason, "it is not a regular file");
}

TEST_F(SaveToolTest, SetCreatesChangesAndStampsTheFile) {
    ASSERT_EQ(Run({"set", path_, "money=250", "sound=false", "userId=Ola"}), kSaveToolOk)
        << err_.str();
    // With no file present, set starts from the defaults, so fields not named on the command line
    // are compared as defaults. Comparing serialized bytes covers the stamp too.
    PlayerData expected;
    expected.money = 250;
    expected.sound = false;
    expected.userId = "Ola";
    expected.saveDate = "12/23/2026 6:30:00 AM";
    EXPECT_EQ(Contents(), SerializePlayerData(expected));

    // The second set must build on the stored record: money, sound and userId from the first call
    // stay in expected. The stamp follows the culture, here in 24-hour form.
    ASSERT_EQ(Run({"set", "--culture", "de-DE", path_, "completedLevels=7", "currentHint=3"}),
              kSaveToolOk)
        << err_.str();
    expected.completedLevels = 7;
    expected.currentHint = 3;
    expected.saveDate = "23.12.2026 06:30:00";
    EXPECT_EQ(CryptedFileSaver::LoadFileWithBinaryFormater(path_), expected);

    // reset drops the earlier values and leaves the defaults with a new stamp. The option also
    // works after the file name and in its form with an equals sign.
    ASSERT_EQ(Run({"reset", path_, "--culture=invariant"}), kSaveToolOk) << err_.str();
    PlayerData defaults;
    defaults.saveDate = "12/23/2026 06:30:00";
    EXPECT_EQ(CryptedFileSaver::LoadFileWithBinaryFormater(path_), defaults);
}

TEST_F(SaveToolTest, BadArgumentsLeaveTheFileUntouched) {
    struct Case {
        std::vector<std::string> args;  // "FILE" stands for the player file
        std::string message;
    };
    // money=5 before the refused saveDate shows that one bad argument keeps the good ones from
    // being written too. 2147483648 is one past the largest Int32, and the 20-digit number exceeds
    // even 64 bits, yet both are reported as out of range with their digits, not as malformed.
    const std::vector<Case> cases = {
        {{"set", "FILE", "coins=5"},
         "unknown field 'coins' (fields: sound, music, vibrations, userId, saveDate, "
         "completedLevels, money, currentHint, adsDisabled_IAP, RODOAccepted, gameCompleted, "
         "gameRated)"},
        {{"set", "FILE", "sound=yes"}, "sound: 'yes' is not true or false"},
        {{"set", "FILE", "money=12abc"}, "money: '12abc' is not a whole number"},
        {{"set", "FILE", "money="}, "money: '' is not a whole number"},
        {{"set", "FILE", "money=2147483648"},
         "money: 2147483648 is out of range (-2147483648 to 2147483647)"},
        {{"set", "FILE", "money=99999999999999999999"},
         "money: 99999999999999999999 is out of range (-2147483648 to 2147483647)"},
        {{"set", "FILE", "currentHint=4"}, "currentHint: 4 is out of range (0 to 3)"},
        {{"set", "FILE", "completedLevels=-1"},
         "completedLevels: -1 is out of range (0 to 2147483647)"},
        {{"set", "FILE", "money=5", "saveDate=today"},
         "saveDate is stamped by every save and cannot be set"},
        {{"set", "FILE", "userId=\xFF"}, "userId: the text is not valid UTF-8"},
        {{"set", "FILE", "money"}, "expected field=value, got 'money'"},
        {{"set", "FILE"}, "set takes a FILE and at least one field=value"},
        {{"set", "--culture", "xx-YY", "FILE", "money=1"}, "unknown culture 'xx-YY'"},
        {{"set", "FILE", "money=1", "--culture"}, "--culture needs a name"},
        {{"reset", "FILE", "--force"}, "unknown option --force"},
        {{"show", "FILE", "extra"}, "show takes one FILE"},
    };
    // The pass without a file comes first because Put creates it. A refused command must neither
    // create the file nor change a byte of it.
    for (bool exists : {false, true}) {
        if (exists) Put(test::ReadFixture("progress.dat"));
        for (auto c : cases) {
            for (auto& arg : c.args) {
                if (arg == "FILE") arg = path_;
            }
            EXPECT_EQ(Run(c.args), kSaveToolUsageError) << c.message;
            EXPECT_EQ(err_.str(), "puzzlewright-save: " + c.message + "\n");
            if (exists) {
                EXPECT_EQ(Contents(), test::ReadFixture("progress.dat")) << c.message;
            } else {
                EXPECT_FALSE(fs::exists(path_)) << c.message;
            }
        }
    }
    EXPECT_EQ(Run({"frobnicate", path_}), kSaveToolUsageError);
    EXPECT_TRUE(err_.str().starts_with("puzzlewright-save: unknown command 'frobnicate'\nusage: "));
    EXPECT_EQ(Run({}), kSaveToolUsageError);
    EXPECT_EQ(Run({"--help"}), kSaveToolOk);
    EXPECT_TRUE(out_.str().starts_with("usage: puzzlewright-save show FILE\n"));
}

TEST_F(SaveToolTest, SetRefusesAnUnreadableFileAndReportsAFailedWrite) {
    const auto damaged = test::ReadFixture("truncated.dat");
    Put(damaged);
    EXPECT_EQ(Run({"set", path_, "money=5"}), kSaveToolFileError);
    EXPECT_EQ(err_.str(), "puzzlewright-save: " + path_ +
                              " is not a readable player file (left as it is): at byte 187: "
                              "string of 15 bytes runs past the end of data\n");
    EXPECT_EQ(Contents(), damaged);

    // The damaged file at path_ doubles as the obstacle: no .tmp file can be created below a
    // regular file, whatever the user's permissions, so the write fails even for root.
    const std::string underFile = path_ + "/userPreferences.dat";  // its parent is a file
    EXPECT_EQ(Run({"reset", underFile}), kSaveToolFileError);
    EXPECT_EQ(err_.str(), "puzzlewright-save: cannot write " + underFile + ": cannot create " +
                              underFile + ".tmp: Not a directory\n");
}

}  // namespace
}  // namespace pw
