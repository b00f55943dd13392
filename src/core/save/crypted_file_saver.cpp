#include "core/save/crypted_file_saver.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/save/player_data_format.h"
#include "platform/log/log.h"

namespace pw {

bool CryptedFileSaver::IsFileExists(const std::string& path) {
    return FileExists(path);
}

SaveResult CryptedFileSaver::SaveFileWithBinaryFormater(const std::string& path,
                                                        const PlayerData& data,
                                                        const SaveOptions& options) {
    const std::vector<std::uint8_t> bytes = SerializePlayerData(data);
    FileResult written = WriteFileAtomically(path, bytes, options);
    if (!written.ok) {
        Log::Error("Could not save player file " + path + ": " + written.reason);
        return {false, path, std::move(written.reason)};
    }
    return {true, path, {}};
}

LoadResult CryptedFileSaver::LoadPlayerFile(const std::string& path) {
    FileRead file = ReadWholeFile(path, kMaxPlayerFileBytes);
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
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return true;
    for (int n = 0; n < maxKept; ++n) {
        const std::string target = UnreadablePathFor(path, n);
        // Anything already under that name is an earlier unreadable file: never replace it.
        if (std::filesystem::exists(std::filesystem::symlink_status(target, ec))) continue;
        if (std::rename(path.c_str(), target.c_str()) != 0) {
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
