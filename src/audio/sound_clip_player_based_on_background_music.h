#pragma once
// A sound chosen to match the music that is playing.
#include <vector>

#include "platform/audio/sound_library.h"
#include "platform/scene/registry.h"

namespace pw {

struct SoundBasedOnMusic {
    AudioClipPtr musicClip;
    AudioClipPtr sound;
    static void Declare(RecordBuilder<SoundBasedOnMusic>& r) {
        r.field("musicClip", &SoundBasedOnMusic::musicClip)
            .field("sound", &SoundBasedOnMusic::sound);
    }
};

class SoundClipPlayerBasedOnBackgroundMusic : public Component {
public:
    std::vector<SoundBasedOnMusic> soundSets;
    bool UISound = true;
    float soundVolume = 1;
    bool loop = false;

    // The sound of the first set whose music is playing, else of set 0.
    void PlaySound();

    static void Declare(TypeBuilder<SoundClipPlayerBasedOnBackgroundMusic>& t) {
        t.field("soundSets", &SoundClipPlayerBasedOnBackgroundMusic::soundSets)
            .field("UISound", &SoundClipPlayerBasedOnBackgroundMusic::UISound)
            .field("soundVolume", &SoundClipPlayerBasedOnBackgroundMusic::soundVolume)
            .field("loop", &SoundClipPlayerBasedOnBackgroundMusic::loop)
            .op("PlaySound", &SoundClipPlayerBasedOnBackgroundMusic::PlaySound);
    }
};

}  // namespace pw
