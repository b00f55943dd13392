#pragma once
// Applies the player's sound setting to the sound library: sounds and interface sounds
// at full volume or silent.
#include <functional>

#include "core/singleton.h"
#include "platform/scene/registry.h"

namespace pw {

class SoundManager : public Singleton<SoundManager> {
public:
    using EnableSounds = std::function<void()>;

    bool soundEnabled = false;
    EnableSounds OnSoundEnabled;
    EnableSounds OnSoundDisabled;

    SoundManager();

    bool SoundEnabled() const { return soundEnabled; }
    // Runs the matching handler when the value changes.
    void SetSoundEnabled(bool enabled);

    void Awake() override;
    // Applies the stored setting, so a player who turned sound off stays unheard after a
    // restart.
    void Start() override;

    static void Declare(TypeBuilder<SoundManager>& t);

private:
    void EnableSoundsHandler();
    void DisableSoundsHandler();
};

}  // namespace pw
