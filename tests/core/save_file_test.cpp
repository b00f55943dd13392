/*
 * Checks how player records are written, read back and protected when something goes wrong, on
 * real files in a temporary folder made for each test. A save writes a temp file beside the target
 * and then replaces the target with it, so the tests look at both paths after a success, an
 * interruption and a failure. Unreadable files are moved to numbered names before a new save may
 * take their place. Expected log lines are compared as full text, including path and reason.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/save/crypted_file_saver.h"
#include "core/save/player_data_format.h"
#include "core/save/player_file.h"
#include "platform/log/log.h"
#include "support/nrbf_test_bytes.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters inside this buffer with the name it chose, so the
        // string must be writable and is used as the path afterwards.
        std::string pattern = (fs::temp_directory_path() / "pw-save-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = (dir_ / "userPreferences.dat").string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Read as binary so that the bytes come back untranslated. A file that cannot be opened gives
    // an empty vector, not an error.
    static std::vector<std::uint8_t> Contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        // Replaces any earlier content. The stream is a temporary that closes at the end of the
        // statement, so the bytes can be read by the next one.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    // Sets just the two fields that tell records apart in these tests; the others keep their
    // defaults.
    static PlayerData Record(int levels, std::string date) {
        PlayerData data;
        data.completedLevels = levels;
        data.saveDate = std::move(date);
        return data;
    }

    fs::path dir_;
    std::string path_;
};

TEST_F(SaveFileTest, SaveThenLoadGivesTheRecordBack) {
    LogCapture log;
    EXPECT_FALSE(CryptedFileSaver::IsFileExists(path_));
    EXPECT_EQ(CryptedFileSaver::LoadPlayerFile(path_).status, LoadStatus::Missing);
    EXPECT_FALSE(CryptedFileSaver::LoadFileWithBinaryFormater(path_));

    const PlayerData saved = Record(12, "12/23/2026 6:30:00 AM");
    SaveResult result = CryptedFileSaver::SaveFileWithBinaryFormater(path_, saved);
    ASSERT_TRUE(result) << result.reason;
    EXPECT_TRUE(CryptedFileSaver::IsFileExists(path_));
    EXPECT_EQ(CryptedFileSaver::LoadFileWithBinaryFormater(path_), saved);
    EXPECT_FALSE(fs::exists(TempPathFor(path_)));
    // The capture began before the first load, so this also shows that a missing file is not worth
    // a log line.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(CryptedFileSaver::IsFileExists(dir_.string()));  // a folder is no file
}

TEST_F(SaveFileTest, TwoSavesDifferOnlyInTheDate) {
    PlayerData data = Record(3, "12/23/2026 6:30:00 AM");
    ASSERT_TRUE(CryptedFileSaver::SaveFileWithBinaryFormater(path_, data));
    const auto first = Contents(path_);
    data.saveDate = "12/23/2026 6:30:07 AM";
    ASSERT_TRUE(CryptedFileSaver::SaveFileWithBinaryFormater(path_, data));
    const auto second = Contents(path_);
    // Both dates have 21 characters, so nothing after the text may shift and the files can be
    // compared byte by byte.
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // The date text sits at 280..300 (after its record type, id and length).
        if (i < 280 || i >= 301) {
            EXPECT_EQ(first[i], second[i]) << "byte " << i;
        }
    }
    // Without this, two identical files would pass too, for example if the second save had written
    // nothing.
    EXPECT_NE(first, second);
}

TEST_F(SaveFileTest, UnreadableFileIsReportedAndLogged) {
    Write(path_, test::ReadFixture("truncated.dat"));
    LogCapture log;
    LoadResult loaded = CryptedFileSaver::LoadPlayerFile(path_);
    EXPECT_EQ(loaded.status, LoadStatus::Unreadable);
    EXPECT_FALSE(loaded.data);
    // The warning joins the path with the parser's reason, which names the byte position where
    // reading stopped.
    EXPECT_EQ(
        log.texts(LogLevel::Warning),
        std::vector<std::string>{"Could not read player file " + path_ +
                                 ": at byte 187: string of 15 bytes runs past the end of data"});
    Write(path_, test::ReadFixture("other_class.dat"));
    EXPECT_FALSE(CryptedFileSaver::LoadFileWithBinaryFormater(path_));
    // Far too large for a player file: rejected before it is parsed.
    Write(path_, std::vector<std::uint8_t>(kMaxPlayerFileBytes + 1, 0));
    EXPECT_EQ(CryptedFileSaver::LoadPlayerFile(path_).reason, "larger than 1048576 bytes");
}

TEST_F(SaveFileTest, ASaveInterruptedAtAnyByteLeavesTheOldRecord) {
    const PlayerData old = Record(41, "23.12.2026 06:30:00");
    const PlayerData next = Record(42, "23.12.2026 06:31:00");
    const std::size_t size = SerializePlayerData(next).size();
    ASSERT_TRUE(CryptedFileSaver::SaveFileWithBinaryFormater(path_, old));
    // Includes cut == size: even with every byte written, the old record stays until the temp file
    // has replaced it.
    for (std::size_t cut = 0; cut <= size; ++cut) {
        SaveOptions crash;
        crash.stopAfterBytes = cut;
        EXPECT_FALSE(CryptedFileSaver::SaveFileWithBinaryFormater(path_, next, crash));
        // The size equals this cut and not a sum of the cuts so far, so each save starts the temp
        // file afresh instead of appending.
        ASSERT_EQ(fs::file_size(TempPathFor(path_)), cut);  // the partial temp file is left
        EXPECT_EQ(CryptedFileSaver::LoadFileWithBinaryFormater(path_), old) << "cut at " << cut;
    }
    // The next save goes through the stale temp file.
    ASSERT_TRUE(CryptedFileSaver::SaveFileWithBinaryFormater(path_, next));
    EXPECT_EQ(CryptedFileSaver::LoadFileWithBinaryFormater(path_), next);
    EXPECT_FALSE(fs::exists(TempPathFor(path_)));

    // A first save interrupted leaves no file rather than a damaged one.
    fs::remove(path_);
    SaveOptions crash;
    crash.stopAfterBytes = 100;
    CryptedFileSaver::SaveFileWithBinaryFormater(path_, next, crash);
    EXPECT_EQ(CryptedFileSaver::LoadPlayerFile(path_).status, LoadStatus::Missing);
}

TEST_F(SaveFileTest, AFailingWriteIsLoggedAndKeepsTheOldFile) {
    // Root is not stopped by permissions, so the failures come from the shape of the tree.
    const PlayerData old = Record(5, "old");
    ASSERT_TRUE(CryptedFileSaver::SaveFileWithBinaryFormater(path_, old));
    const auto oldBytes = Contents(path_);
    // A folder under the temp name makes opening it for writing fail with EISDIR, before the
    // player file is touched.
    fs::create_directory(TempPathFor(path_));  // the temp file cannot be created
    LogCapture log;
    SaveResult result = CryptedFileSaver::SaveFileWithBinaryFormater(path_, Record(6, "new"));
    EXPECT_FALSE(result);
    // The result names the player file the caller asked for, while the reason names the temp file
    // that failed.
    EXPECT_EQ(result.path, path_);
    EXPECT_EQ(result.reason, "cannot create " + TempPathFor(path_) + ": " + std::strerror(EISDIR));
    EXPECT_EQ(log.texts(LogLevel::Error), std::vector<std::string>{"Could not save player file " +
                                                                   path_ + ": " + result.reason});
    EXPECT_EQ(Contents(path_), oldBytes);

    // Once the obstacle is gone, the next save goes through.
    fs::remove(TempPathFor(path_));
    EXPECT_TRUE(CryptedFileSaver::SaveFileWithBinaryFormater(path_, Record(6, "new")));
    EXPECT_EQ(CryptedFileSaver::LoadFileWithBinaryFormater(path_), Record(6, "new"));

    struct Case {
        std::string path;
        std::string reason;
    };
    // Three obstacles: a regular file used as the parent folder (ENOTDIR), a parent that does not
    // exist (ENOENT), and a folder at the target itself. In the last case the temp file is written
    // and only the replacement fails.
    Write((dir_ / "file").string(), {1, 2, 3});
    fs::create_directory(dir_ / "folder.dat");
    const std::string underFile = (dir_ / "file" / "userPreferences.dat").string();
    const std::string missing = (dir_ / "missing" / "userPreferences.dat").string();
    const std::string folder = (dir_ / "folder.dat").string();
    const Case cases[] = {
        {underFile, "cannot create " + underFile + ".tmp: " + std::strerror(ENOTDIR)},
        {missing, "cannot create " + missing + ".tmp: " + std::strerror(ENOENT)},
        {folder, "cannot replace " + folder + ": " + std::strerror(EISDIR)},
    };
    for (const auto& c : cases) {
        log.clear();
        SaveResult failed = CryptedFileSaver::SaveFileWithBinaryFormater(c.path, old);
        EXPECT_FALSE(failed) << c.path;
        EXPECT_EQ(failed.reason, c.reason);
        EXPECT_EQ(
            log.texts(LogLevel::Error),
            std::vector<std::string>{"Could not save player file " + c.path + ": " + c.reason});
        // A save that fails removes its temp file, which matters for the folder case; only the
        // simulated interruption leaves one behind.
        EXPECT_FALSE(fs::exists(c.path + ".tmp")) << c.path;
    }
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(Contents((dir_ / "file").string()), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(SaveFileTest, MoveAsideKeepsEveryUnreadableFile) {
    LogCapture log;
    EXPECT_TRUE(MoveAsideUnreadable(path_));  // nothing to move
    EXPECT_TRUE(log.lines().empty());

    // Each move takes the first free name; a folder in the way counts as taken.
    fs::create_directories(fs::path(path_ + ".unreadable.2") / "x");
    // The names are tried in order: plain, then .1, .2, .3. As .2 is taken by the folder, the
    // third file goes to .3.
    const std::vector<std::pair<std::uint8_t, std::string>> moves{
        {1, ".unreadable"}, {2, ".unreadable.1"}, {3, ".unreadable.3"}};
    for (const auto& [byte, suffix] : moves) {
        log.clear();
        Write(path_, {byte});
        // The 5 limits how many names are tried, the plain one included, so the last is
        // .unreadable.4.
        EXPECT_TRUE(MoveAsideUnreadable(path_, 5));
        EXPECT_FALSE(fs::exists(path_));
        EXPECT_EQ(log.lines(),
                  (std::vector<LogLine>{
                      {LogLevel::Warning,
                       "Player file " + path_ + " is unreadable, moved it to " + path_ + suffix}}));
    }
    // Checked after all the moves, so a later move that overwrote an earlier file would show here.
    for (const auto& [byte, suffix] : moves)
        EXPECT_EQ(Contents(path_ + suffix), std::vector<std::uint8_t>{byte}) << suffix;

    // With every name taken the file stays where it is.
    Write(path_, {4});
    EXPECT_TRUE(MoveAsideUnreadable(path_, 5));  // the last free one
    Write(path_, {5});
    log.clear();
    // The five names are now taken, so the move is refused and the file keeps its content rather
    // than replacing one already kept.
    EXPECT_FALSE(MoveAsideUnreadable(path_, 5));
    EXPECT_EQ(Contents(path_), std::vector<std::uint8_t>{5});
    EXPECT_EQ(log.texts(LogLevel::Error),
              std::vector<std::string>{"Could not move unreadable player file " + path_ +
                                       ": 5 unreadable files are kept already"});
}

TEST_F(SaveFileTest, PlayerFileMovesAnUnreadableFileAsideBeforeItsFirstSave) {
    const auto damaged = test::ReadFixture("truncated.dat");
    Write(path_, damaged);
    PlayerFile file(path_);
    // Loading only notes that the file is unreadable; it is not moved until a save is about to
    // replace it.
    EXPECT_EQ(file.Load().status, LoadStatus::Unreadable);
    EXPECT_TRUE(file.unreadablePending());
    LogCapture log;
    ASSERT_TRUE(file.Save(Record(0, "first")));
    EXPECT_EQ(Contents(path_ + ".unreadable"), damaged);
    EXPECT_EQ(CryptedFileSaver::LoadFileWithBinaryFormater(path_), Record(0, "first"));
    ASSERT_TRUE(file.Save(Record(1, "second")));
    // After the first save the path holds a readable record. Moving again would put that record
    // aside under a further name.
    EXPECT_EQ(Contents(path_ + ".unreadable"), damaged);  // moved once, not again
    EXPECT_EQ(
        log.count("Player file " + path_ + " is unreadable, moved it to " + path_ + ".unreadable"),
        1);

    // A readable or missing file is never moved.
    PlayerFile again(path_);
    EXPECT_EQ(again.Load().status, LoadStatus::Loaded);
    fs::remove(path_ + ".unreadable");
    ASSERT_TRUE(again.Save(Record(2, "third")));
    EXPECT_FALSE(fs::exists(path_ + ".unreadable"));

    // When it cannot be moved aside, it is not overwritten either.
    Write(path_, damaged);
    // Fills every name the move may use, built by the same function, so the test follows the limit
    // if it changes.
    for (int n = 0; n < kMaxKeptUnreadableFiles; ++n) Write(UnreadablePathFor(path_, n), {0});
    PlayerFile stuck(path_);
    EXPECT_EQ(stuck.Load().status, LoadStatus::Unreadable);
    EXPECT_FALSE(stuck.Save(Record(3, "fourth")));
    EXPECT_EQ(Contents(path_), damaged);
    // The mark stays set after the refused save, so the damaged file is still known to need moving
    // before anything is written over it.
    EXPECT_TRUE(stuck.unreadablePending());
}

}  // namespace
}  // namespace pw
