/*
 * Saves, loads, checks and sets aside player files on top of the atomic file functions and the
 * shared background writer. Direct saves, loads, existence checks and moves first flush that
 * writer, so they act after the snapshots queued before them; the background save just queues its
 * bytes and returns. Failures of queued writes come back through the writer's list and are logged
 * here with the same text as those of a direct save.
 */
#include "core/save/crypted_file_saver.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/save/background_file_writer.h"
#include "core/save/player_data_format.h"
#include "platform/log/log.h"

namespace pw {

namespace {
std::string SaveFailureText(const std::string& path, const std::string& reason) {
    return "Could not save player file " + path + ": " + reason;
}
}  // namespace

void FlushPlayerFileWrites() {
    BackgroundFileWriter::Shared().Wait();
    ReportPlayerFileFailures();
}

void ReportPlayerFileFailures() {
    BackgroundFileWriter& writer = BackgroundFileWriter::Shared();
    // The flag is read without the mutex, so a call with nothing to report does not wait for the
    // writer.
    if (!writer.hasFailures()) return;
    for (const auto& failure : writer.TakeFailures())
        Log::Error(SaveFailureText(failure.path, failure.reason));
}

bool CryptedFileSaver::IsFileExists(const std::string& path) {
    FlushPlayerFileWrites();
    return FileExists(path);
}

SaveResult CryptedFileSaver::SaveFileWithBinaryFormater(const std::string& path,
                                                        const PlayerData& data,
                                                        const SaveOptions& options) {
    const std::vector<std::uint8_t> bytes = SerializePlayerData(data);
    // A snapshot still waiting would land after this one and undo it.
    FlushPlayerFileWrites();
    FileResult written = WriteFileAtomically(path, bytes, options);
    if (!written.ok) {
        Log::Error(SaveFailureText(path, written.reason));
        return {false, path, std::move(written.reason)};
    }
    return {true, path, {}};
}

void CryptedFileSaver::SaveFileInBackground(const std::string& path, const PlayerData& data,
                                            const SaveOptions& options) {
    BackgroundFileWriter::Shared().Write(path, SerializePlayerData(data), options);
}

LoadResult CryptedFileSaver::LoadPlayerFile(const std::string& path) {
    FlushPlayerFileWrites();
    FileRead file = ReadWholeFile(path, kMaxPlayerFileBytes);
    // A missing file is an ordinary answer and is not logged; read errors and parse errors share
    // the warning below.
    if (file.missing) return {LoadStatus::Missing, std::nullopt, {}};
    std::string reason;
    if (file.ok) {
        PlayerDataParse parsed = ParsePlayerData(file.bytes);
        if (parsed.data) return {LoadStatus::Loaded, std::move(parsed.data), {}};
        reason = std::move(parsed.error);
    } else {
        reason = std::move(file.reason);
    }
    Log::Warning("Could not read player file " + path + ": " + reason);
    return {LoadStatus::Unreadable, std::nullopt, std::move(reason)};
}

std::optional<PlayerData> CryptedFileSaver::LoadFileWithBinaryFormater(const std::string& path) {
    return LoadPlayerFile(path).data;
}

std::string UnreadablePathFor(const std::string& path, int n) {
    return path + ".unreadable" + (n == 0 ? "" : "." + std::to_string(n));
}

bool MoveAsideUnreadable(const std::string& path, int maxKept) {
    // A snapshot landing after the move would put a file back at the path, so the queue is emptied
    // first.
    FlushPlayerFileWrites();
    std::error_code ec;
    // symlink_status looks at a link itself, so a link to nothing still counts as a file to move.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return true;
    // rename replaces an existing file without an error, hence the check of each name first. With
    // maxKept 3 the names tried end in .unreadable, .unreadable.1 and .unreadable.2.
    for (int n = 0; n < maxKept; ++n) {
        const std::string target = UnreadablePathFor(path, n);
        // Anything already under that name is an earlier unreadable file: never replace it.
        if (std::filesystem::exists(std::filesystem::symlink_status(target, ec))) continue;
        if (std::rename(path.c_str(), target.c_str()) != 0) {
            // errno is copied before the string building and logging below can change it. ENOENT
            // means the file went away after the check above, which leaves nothing to move.
            const int error = errno;
            if (error == ENOENT) return true;
            Log::Error("Could not move unreadable player file " + path + " to " + target + ": " +
                       std::strerror(error));
            return false;
        }
        Log::Warning("Player file " + path + " is unreadable, moved it to " + target);
        return true;
    }
    Log::Error("Could not move unreadable player file " + path + ": " + std::to_string(maxKept) +
               " unreadable files are kept already");
    return false;
}

}  // namespace pw
