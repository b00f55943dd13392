#pragma once
// Owner of the one player record: loads it from the player file when created and writes
// the whole record back after every change. The write itself runs on the background
// writer; pausing the app and tearing the engine down wait for it.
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
    // Reports background writes that failed, on the main thread.
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
    // Reads the player file. A missing file keeps a held record (or starts from defaults);
    // an unreadable one starts from defaults too, and is kept aside at the next save.
    void Load();
    // Stamps saveDate and hands the record to the background writer. Returns false when it
    // cannot be written at all (an unreadable file that cannot be moved aside). A failed
    // write is logged; the record stays in memory, the old file intact, and the next save
    // tries again.
    bool Save();
    // Waits until the saved record is on disk. Returns false when its write failed.
    bool Flush();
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
