#pragma once
// The player file of one run: loads it, and keeps an unreadable file from being overwritten
// by moving it aside before the first save after such a load.
#include <string>

#include "core/save/crypted_file_saver.h"

namespace pw {

class PlayerFile {
public:
    explicit PlayerFile(std::string path, SaveOptions options = {})
        : path_(std::move(path)), options_(options) {}

    const std::string& path() const { return path_; }

    // Reads the file. After an Unreadable result the next Save first moves the file aside.
    LoadResult Load();
    // Writes the record. When the unreadable file cannot be moved aside, nothing is written
    // (it would be lost) and the next save tries again.
    SaveResult Save(const PlayerData& data);
    // Same, leaving the durable write to the background writer: ok means handed over.
    SaveResult SaveInBackground(const PlayerData& data);
    // Waits for the background writes and answers how the latest one of this file went.
    SaveResult Flush();

    // Whether the next save will first move an unreadable file aside.
    bool unreadablePending() const { return unreadablePending_; }

private:
    // Moves an unreadable file aside before the first save after its load.
    bool KeepUnreadableAside();

    std::string path_;
    SaveOptions options_;
    bool unreadablePending_ = false;
};

}  // namespace pw
