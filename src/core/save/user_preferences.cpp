#include "core/save/user_preferences.h"

#include "core/debug_util.h"
#include "core/save/player_data_limits.h"
#include "core/save/player_file.h"
#include "core/utilities.h"
#include "platform/device/culture_format.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"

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
    // The record lives for the whole run, also when scene data placed it.
    GameObject::DontDestroyOnLoad(gameObject());
    Load();
}

std::string UserPreferences::filePath() const {
    return Device::persistentDataPath() + userPreferencesFile;
}

PlayerFile& UserPreferences::file() {
    // The data folder is the device's at the time of use (tests and tools may change it).
    const std::string path = filePath();
    if (!file_ || file_->path() != path) file_.emplace(path);
    return *file_;
}

void UserPreferences::Load() {
    Log::Info(filePath());
    LoadResult r = file().Load();
    if (r.status == LoadStatus::Loaded) {
        playerData = *r.data;
        for (const std::string& w : ClampForPlay(playerData)) Log::Warning(w);
    } else {
        if (r.status == LoadStatus::Missing) DebugUtil::Log("User Preferences not exists");
        // Keep what we hold, else start afresh; an unreadable file is kept aside at the
        // next save so that its progress can still be recovered.
        if (!loaded_) playerData = PlayerData{};
    }
    loaded_ = true;
}

bool UserPreferences::Save() {
    playerData.saveDate = FormatGeneralDateTime(Device::LocalNow(), Device::cultureName());
    DebugUtil::Log("Saving Preferecens");
    return file().SaveInBackground(playerData).ok;
}

bool UserPreferences::Flush() {
    return file().Flush().ok;
}

void UserPreferences::Update() {
    ReportPlayerFileFailures();
}

void UserPreferences::OnApplicationPause(bool paused) {
    // The app may be killed in the background without another word.
    if (paused) Flush();
}

void UserPreferences::OnDestroy() {
    Flush();
}

void UserPreferences::ResetSave() {
    playerData = PlayerData{};
    Save();
}

void UserPreferences::InitializePlayerData() {
    Load();
}

}  // namespace pw
