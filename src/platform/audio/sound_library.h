#pragma once
// The sound library: music, sounds and interface sounds in three volume groups, each play
// giving back an audio id. Audio positions advance on the engine clock (unscaled, times the
// pitch), so a run with the silent backend keeps the same books as one with a device.
// Finished audios are dropped from the library (GetAudio answers nullptr); holders of an
// Audio see it stopped. Non-persistent music stops when a scene is loaded; a positioned
// sound stops when its source object is destroyed.
#include <memory>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace pw {

class SoundLibrary;

class Audio {
public:
    enum class State { Playing, Paused, Stopped };

    int id() const { return playback_.id; }
    AudioGroup group() const { return playback_.group; }
    const AudioClipPtr& clip() const { return playback_.clip; }
    bool loop() const { return playback_.loop; }
    // Own volume (0..1), before the group's.
    float volume() const { return volume_; }
    bool persist() const { return persist_; }
    State state() const { return state_; }
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    // The object a positioned sound plays at (nullptr for flat ones or once it is gone).
    GameObject* source() const { return source_.get(); }

    // 0 = flat, 1 = fully positional; clamped.
    void SetSpatialBlend(float blend);
    float spatialBlend() const { return spatialBlend_; }
    void SetPitch(float pitch);
    float pitch() const { return playback_.pitch; }
    // Drops the audio from the library's list at once (do not call it while walking
    // audios()).
    void Stop();
    void Pause();
    void Resume();
    // The clip's length in seconds (0 without a clip).
    float clipLength() const;
    // Seconds into the clip.
    float playbackPosition() const { return playback_.position; }

private:
    friend class SoundLibrary;
    SoundLibrary* library_ = nullptr;  // cleared when the library goes
    AudioPlayback playback_;
    float volume_ = 1;
    float spatialBlend_ = 0;
    bool persist_ = false;
    State state_ = State::Playing;
    Handle<GameObject> source_;
    bool positioned_ = false;
};

using AudioPtr = std::shared_ptr<Audio>;

class SoundLibrary final : public EngineService {
public:
    explicit SoundLibrary(Engine& engine);
    ~SoundLibrary() override;
    static SoundLibrary& Get() { return Engine::Current().Service<SoundLibrary>(); }

    // The device (the silent one until a frontend sets its own).
    void SetBackend(std::shared_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

    // A flat interface sound. Returns its audio id, or -1 without a clip.
    int PlayUISound(const AudioClipPtr& clip);
    // A sound positioned at `source` (flat when null). Returns its id, or -1 without a clip.
    int PlaySound(const AudioClipPtr& clip, float volume, bool loop, GameObject* source);
    // Music; `persist` keeps it playing across scene loads. Returns its id, or -1.
    int PlayMusic(const AudioClipPtr& clip, float volume, bool loop, bool persist);
    // A playing or paused audio by id; nullptr when unknown or finished.
    AudioPtr GetAudio(int id) const;

    void PauseAllMusic();
    void ResumeAllMusic();
    void StopAllMusic();
    void StopAllSounds();
    void StopAllUISounds();

    // Group volumes, 0..1 (clamped), all 1 at start.
    float globalMusicVolume() const { return volumes_[0]; }
    float globalSoundsVolume() const { return volumes_[1]; }
    float globalUISoundsVolume() const { return volumes_[2]; }
    void SetGlobalMusicVolume(float v) { SetGroupVolume(AudioGroup::Music, v); }
    void SetGlobalSoundsVolume(float v) { SetGroupVolume(AudioGroup::Sound, v); }
    void SetGlobalUISoundsVolume(float v) { SetGroupVolume(AudioGroup::UISound, v); }
    float GroupVolume(AudioGroup group) const { return volumes_[static_cast<int>(group)]; }
    void SetGroupVolume(AudioGroup group, float volume);

    // Every audio still playing or paused, oldest first.
    const std::vector<AudioPtr>& audios() const { return audios_; }

private:
    friend class Audio;
    int Start(AudioGroup group, const AudioClipPtr& clip, float volume, bool loop, bool persist,
              GameObject* source);
    void StopAudio(Audio& audio);
    void StopWhere(AudioGroup group);
    void Advance();
    void Prune();

    std::shared_ptr<AudioBackend> backend_;
    std::vector<AudioPtr> audios_;
    float volumes_[3] = {1, 1, 1};
    int nextId_ = 0;
    Subscription sceneLoaded_;
};

}  // namespace pw
