#include "core/save/user_preferences.h"

#include "core/debug_util.h"
#include "core/save/crypted_file_saver.h"
#include "core/utilities.h"
#include "platform/device/culture_format.h"
#include "platform/device/device.h"
#include "platform/log/log.h"

namespace pw {
namespace {
Handle<UserPreferences> gInstance;
}  // namespace

PW_REGISTER_COMPONENT(UserPreferences)

void UserPreferences::Declare(TypeBuilder<UserPreferences>& t) {
    t.field("userPreferencesFile", &UserPreferences::userPreferencesFile)
        .op("Save", &UserPreferences::Save)
        .op("ResetSave", &UserPreferences::ResetSave)
        .op("InitializePlayerData", &UserPreferences::InitializePlayerData);
}

UserPreferences* UserPreferences::instance() {
    return UtilitiesInstance(gInstance);
}

void UserPreferences::Awake() {
    Load();
}

std::string UserPreferences::filePath() const {
    return Device::persistentDataPath() + userPreferencesFile;
}

void UserPreferences::Load() {
    const std::string path = filePath();
    Log::Info(path);
    if (CryptedFileSaver::IsFileExists(path)) {
        LoadResult r = CryptedFileSaver::LoadPlayerFile(path);
        if (r.status == LoadStatus::Loaded) {
            playerData = *r.data;
            loaded_ = true;
            unreadableOnDisk_ = false;
            return;
        }
        if (r.status == LoadStatus::Unreadable) {
            // Keep what we hold, else start afresh; the damaged file is kept for recovery.
            if (!loaded_) playerData = PlayerData{};
            loaded_ = true;
            unreadableOnDisk_ = true;
            return;
        }
    }
    DebugUtil::Log("User Preferences not exists");
    if (!loaded_) playerData = PlayerData{};
    loaded_ = true;
}

bool UserPreferences::Save() {
    const std::string path = filePath();
    playerData.saveDate = FormatGeneralDateTime(Device::LocalNow(), Device::cultureName());
    DebugUtil::Log("Saving Preferecens");
    if (unreadableOnDisk_) {
        // Saving over it would destroy whatever progress the damaged file still holds.
        if (!MoveAsideUnreadable(path)) return false;
        unreadableOnDisk_ = false;
    }
    return CryptedFileSaver::SaveFileWithBinaryFormater(path, playerData).ok;
}

void UserPreferences::ResetSave() {
    playerData = PlayerData{};
    Save();
}

void UserPreferences::InitializePlayerData() {
    Load();
}

}  // namespace pw
