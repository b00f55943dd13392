#pragma once
// What the desktop consent plug-in remembers between runs: the player's last answer, one
// line in a small file beside the player file ("agreed personalised", "agreed
// non-personalised" or "withdrawn").
#include <string>

namespace pw {

struct StoredConsent {
    bool agreed = false;
    bool personalised = true;  // with `agreed`: the player allowed personalised ads
};

class ConsentMemory {
public:
    // The file's name in the data folder.
    static constexpr const char* kFileName = "consent.txt";

    explicit ConsentMemory(std::string path) : path_(std::move(path)) {}

    // The stored answer. No file is no answer; an unreadable or damaged one is no answer
    // too, with an error naming the file, so the player is simply asked again.
    StoredConsent Read() const;
    // Replaces the file (through a temporary beside it, so a crash leaves the old answer);
    // false, with an error, when it could not be written.
    bool Write(const StoredConsent& answer) const;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace pw
