/*
 * Switches the sounds and interface sounds of the sound library between full volume and silence.
 * Start reads the stored setting and sets both volumes directly, while later changes go through
 * SetSoundEnabled, which calls a replaceable handler only when the value differs.
 */
#include "audio/sound_manager.h"

#include "core/save/user_preferences.h"
#include "platform/audio/sound_library.h"

namespace pw {

PW_REGISTER_COMPONENT(SoundManager)

SoundManager::SoundManager() {
    OnSoundEnabled = [this] { EnableSoundsHandler(); };
    OnSoundDisabled = [this] { DisableSoundsHandler(); };
}

void SoundManager::Declare(TypeBuilder<SoundManager>& t) {}

void SoundManager::Awake() {
    GameObject::DontDestroyOnLoad(gameObject());
}

void SoundManager::Start() {
    // Written without SetSoundEnabled on purpose of order: a stored false equals the initial
    // value, so the setter would return early and leave the volumes unset.
    soundEnabled = UserPreferences::instance()->playerData.sound;
    const float volume = soundEnabled ? 1.0f : 0.0f;
    SoundLibrary& library = SoundLibrary::Get();
    library.SetGlobalSoundsVolume(volume);
    library.SetGlobalUISoundsVolume(volume);
}

void SoundManager::SetSoundEnabled(bool enabled) {
    if (enabled == soundEnabled) return;
    soundEnabled = enabled;
    if (enabled) {
        if (OnSoundEnabled) OnSoundEnabled();
    } else if (OnSoundDisabled) {
        OnSoundDisabled();
    }
}

void SoundManager::EnableSoundsHandler() {
    SoundLibrary& library = SoundLibrary::Get();
    library.SetGlobalSoundsVolume(1);
    library.SetGlobalUISoundsVolume(1);
}

void SoundManager::DisableSoundsHandler() {
    SoundLibrary& library = SoundLibrary::Get();
    library.SetGlobalSoundsVolume(0);
    library.SetGlobalUISoundsVolume(0);
    // Volume 0 alone would leave a running sound to become audible again once the volume is
    // raised, so sounds are stopped as well.
    library.StopAllSounds();
    library.StopAllUISounds();
}

}  // namespace pw
