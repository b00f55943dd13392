/*
 * Guards saves with one flag: Load sets it from the latest result, and both kinds of save call
 * KeepUnreadableAside before they write to the same path.
 */
#include "core/save/player_file.h"

#include "core/save/background_file_writer.h"

namespace pw {

LoadResult PlayerFile::Load() {
    LoadResult result = CryptedFileSaver::LoadPlayerFile(path_);
    unreadablePending_ = result.status == LoadStatus::Unreadable;
    return result;
}

namespace {
constexpr const char* kNotMovedAside = "the unreadable player file could not be moved aside";
}  // namespace

bool PlayerFile::KeepUnreadableAside() {
    if (!unreadablePending_) return true;
    if (!MoveAsideUnreadable(path_)) return false;
    // Cleared only once the move has succeeded, so a failed move blocks this save and is retried
    // by the next.
    unreadablePending_ = false;
    return true;
}

SaveResult PlayerFile::Save(const PlayerData& data) {
    if (!KeepUnreadableAside()) return {false, path_, kNotMovedAside};
    return CryptedFileSaver::SaveFileWithBinaryFormater(path_, data, options_);
}

SaveResult PlayerFile::SaveInBackground(const PlayerData& data) {
    if (!KeepUnreadableAside()) return {false, path_, kNotMovedAside};
    CryptedFileSaver::SaveFileInBackground(path_, data, options_);
    return {true, path_, {}};
}

SaveResult PlayerFile::Flush() {
    FlushPlayerFileWrites();
    // Asked only after the wait, and for this path only, so failures of other files are not
    // reported here.
    if (auto reason = BackgroundFileWriter::Shared().LastFailure(path_))
        return {false, path_, std::move(*reason)};
    return {true, path_, {}};
}

}  // namespace pw
