#pragma once
// The player file operations: exists, save (crash-safe), load, and keeping an unreadable
// file aside so that a fresh record's save does not destroy it.
#include <cstddef>
#include <optional>
#include <string>

#include "core/save/file_io.h"
#include "core/save/player_data.h"

namespace pw {

// A player file larger than this is damaged, whatever it holds.
inline constexpr std::size_t kMaxPlayerFileBytes = 1u << 20;

using SaveOptions = AtomicWriteOptions;

struct SaveResult {
    bool ok = false;
    std::string path;
    std::string reason;  // when not ok
    explicit operator bool() const { return ok; }
};

enum class LoadStatus { Loaded, Missing, Unreadable };

struct LoadResult {
    LoadStatus status = LoadStatus::Missing;
    std::optional<PlayerData> data;  // when Loaded
    std::string reason;              // when Unreadable
};

class CryptedFileSaver {
public:
    // Whether a file exists at the path.
    static bool IsFileExists(const std::string& path);
    // Replaces the file with the record atomically. Never throws: a failure is logged as
    // "Could not save player file <path>: <reason>" and returned; the old file stays intact.
    static SaveResult SaveFileWithBinaryFormater(const std::string& path, const PlayerData& data,
                                                 const SaveOptions& options = {});
    // Serialises the record now and leaves the durable write to the background writer, so
    // that the frame does not wait for the storage. A failed write is logged on the main
    // thread by ReportPlayerFileFailures (the same text as above).
    static void SaveFileInBackground(const std::string& path, const PlayerData& data,
                                     const SaveOptions& options = {});
    // The record in the file; none when the file is missing, unreadable or holds another
    // object (an unreadable file is logged, see LoadPlayerFile).
    static std::optional<PlayerData> LoadFileWithBinaryFormater(const std::string& path);
    // Same, telling a missing file from an unreadable one. An unreadable file is logged as
    // the warning "Could not read player file <path>: <reason>".
    static LoadResult LoadPlayerFile(const std::string& path);
};

// Waits until every player-file write handed to the background writer has landed, and
// reports the failed ones. Main thread only. Every read of a player file comes through
// here first, so that nobody reads a file older than the record that was saved.
void FlushPlayerFileWrites();
// Logs the background writes that failed since the last report as the error "Could not
// save player file <path>: <reason>". Main thread only (the log's sinks are not locked).
void ReportPlayerFileFailures();

// How many unreadable player files are kept beside the player file at most.
inline constexpr int kMaxKeptUnreadableFiles = 100;

// The n-th name an unreadable player file is kept under: path + ".unreadable" for 0, then
// path + ".unreadable.1", ".unreadable.2", ...
std::string UnreadablePathFor(const std::string& path, int n = 0);

// Moves the file at `path` to the first free name of UnreadablePathFor(path, 0, 1, ...), so
// every earlier unreadable file is kept too, and logs the warning "Player file <path> is
// unreadable, moved it to <target>". True when the file was moved or there was none; false
// (with the error "Could not move unreadable player file <path> to <target>: <reason>", or
// "Could not move unreadable player file <path>: <max> unreadable files are kept already")
// when it is still in place.
bool MoveAsideUnreadable(const std::string& path, int maxKept = kMaxKeptUnreadableFiles);

}  // namespace pw
