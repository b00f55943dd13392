#include "core/save/player_file.h"

namespace pw {

LoadResult PlayerFile::Load() {
    LoadResult result = CryptedFileSaver::LoadPlayerFile(path_);
    unreadablePending_ = result.status == LoadStatus::Unreadable;
    return result;
}

SaveResult PlayerFile::Save(const PlayerData& data) {
    if (unreadablePending_) {
        if (!MoveAsideUnreadable(path_)) {
            return {false, path_, "the unreadable player file could not be moved aside"};
        }
        unreadablePending_ = false;
    }
    return CryptedFileSaver::SaveFileWithBinaryFormater(path_, data, options_);
}

}  // namespace pw
