#pragma once
// The device side of the sound library: what actually makes noise. The library keeps the
// books (which audio plays, where it is, at what volume) and tells the backend; the silent
// backend of headless runs and tests ignores it all.
#include "platform/audio/audio_clip.h"

namespace pw {

// The three volume groups.
enum class AudioGroup { Music, Sound, UISound };

// One audio as the backend is asked to play it.
struct AudioPlayback {
    int id = 0;
    AudioGroup group = AudioGroup::Sound;
    AudioClipPtr clip;
    bool loop = false;
    float volume = 1;    // own volume times its group's
    float position = 0;  // seconds into the clip to start from
    float pitch = 1;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Play(const AudioPlayback& playback) = 0;
    virtual void Stop(int id) = 0;
    virtual void Pause(int id) = 0;
    virtual void Resume(int id) = 0;
    virtual void SetVolume(int id, float volume) = 0;
    // Not every device can change pitch; the library's books keep it either way.
    virtual void SetPitch(int id, float pitch) {}
    // The whole device, while the app is hidden.
    virtual void SetDevicePaused(bool paused) {}
};

// Plays nothing: headless runs and tests.
class SilentAudioBackend final : public AudioBackend {
public:
    void Play(const AudioPlayback&) override {}
    void Stop(int) override {}
    void Pause(int) override {}
    void Resume(int) override {}
    void SetVolume(int, float) override {}
};

}  // namespace pw
