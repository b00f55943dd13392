#pragma once
// One sound effect per scene object, played flat (interface) or positioned at the object.
#include "platform/audio/sound_library.h"
#include "platform/scene/registry.h"

namespace pw {

class Transform;

// Plays a clip the way every sound player does: flat in the interface group, or at volume 1
// positioned at `at`; then the spatial blend and a pitch drawn from [min, max] of the two
// pitches. Returns the audio, or nullptr without a clip.
AudioPtr PlayClipAt(const AudioClipPtr& clip, bool uiSound, bool loop, float spatialBlend,
                    float minPitch, float maxPitch, GameObject* at);

class SoundClipPlayer : public Component {
public:
    AudioClipPtr clip;
    bool UISound = false;
    float spatialBlend = 0;
    // The audio of the last play.
    AudioPtr audioObj;
    float minPitch = 1;
    float maxPitch = 1;
    // Kept, not used by playback: every sound plays at volume 1 within its group.
    float relativeClipVolume = 1;
    bool loop = false;

    // Takes (or adds) the player on the transform's object, sets its clip and flags, plays.
    static void PlaySound(const AudioClipPtr& clip, Transform* transform, bool UISound,
                          float volume, bool loop);
    void PlaySound();
    void StopSound();

    static void Declare(TypeBuilder<SoundClipPlayer>& t);
};

}  // namespace pw
