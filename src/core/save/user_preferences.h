#pragma once
// Owner of the one player record: loads it from the player file when created and writes
// the whole record back after every change.
#include <string>

#include <optional>

#include "core/save/player_data.h"
#include "core/save/player_file.h"
#include "platform/scene/registry.h"

namespace pw {

class UserPreferences : public Component {
public:
    std::string userPreferencesFile = "/userPreferences.dat";
    // The record of the run: everyone reads and writes its fields directly, then Save().
    PlayerData playerData;

    // The one UserPreferences, found or made on the Utilities object (loading the file).
    static UserPreferences* instance();

    void Awake() override;
    // Reads the player file. A missing file keeps a held record (or starts from defaults);
    // an unreadable one starts from defaults too, and is kept aside at the next save.
    void Load();
    // Stamps saveDate and writes the file. Returns false when the write failed (the
    // record stays in memory and the old file intact; the next save tries again).
    bool Save();
    // A record with all defaults, saved.
    void ResetSave();
    // Reads the file again.
    void InitializePlayerData();

    std::string filePath() const;

    static void Declare(TypeBuilder<UserPreferences>& t);

private:
    PlayerFile& file();
    bool loaded_ = false;
    std::optional<PlayerFile> file_;
};

}  // namespace pw
