#pragma once
// Several sound effects per scene object, each a set with its own clip and flags.
#include <vector>

#include "platform/audio/sound_library.h"
#include "platform/scene/registry.h"

namespace pw {

class Transform;

struct SoundClipSet {
    AudioClipPtr clip;
    bool UISound = false;
    float spatialBlend = 0;
    AudioPtr audioObj;
    float minPitch = 1;
    float maxPitch = 1;
    float relativeClipVolume = 1;
    bool loop = false;

    static void Declare(RecordBuilder<SoundClipSet>& r);
};

class SoundClipPlayerMultiple : public Component {
public:
    std::vector<SoundClipSet> soundClipSets;

    // Plays the first set holding this clip unchanged, else appends a set for it (the
    // volume is not used) and plays that.
    static void PlaySound(const AudioClipPtr& clip, Transform* transform, bool UISound,
                          float volume, bool loop);
    void PlaySound(int id);
    void StopSound(int id);

    static void Declare(TypeBuilder<SoundClipPlayerMultiple>& t);

private:
    SoundClipSet* SetAt(int id, const char* operation);
};

}  // namespace pw
