#pragma once
// The sound library's device on SDL_mixer: music on the mixer's music stream (one at a
// time: the newest play wins), sounds and interface sounds on mixing channels. Pitch and
// spatial position are kept in the library's books only.
#include <map>
#include <memory>
#include <string>

#include "platform/audio/audio_backend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace pw::backend {

class SdlMixerAudio final : public AudioBackend {
public:
    // Opens the audio device; false (with `error`) when there is none.
    bool Open(std::string* error);
    ~SdlMixerAudio() override;

    void Play(const AudioPlayback& playback) override;
    void Stop(int id) override;
    void Pause(int id) override;
    void Resume(int id) override;
    void SetVolume(int id, float volume) override;
    void SetDevicePaused(bool paused) override;

private:
    Mix_Chunk* Chunk(const AudioClip& clip);
    Mix_Music* Music(const AudioClip& clip);
    int ChannelOf(int id) const;

    bool open_ = false;
    int musicId_ = -1;
    std::map<int, int> channels_;  // audio id -> channel
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, Mix_Music*> music_;
};

}  // namespace pw::backend
