/*
 * Keeps the list of playing and paused audios and passes their changes on to the backend. The play
 * methods all go through Start, and Advance moves the positions each frame and ends what has run
 * out. Stopping takes two steps: StopAudio marks an audio and silences it, then Prune removes the
 * marked ones, so loops can stop audios while walking the list. Holders may keep an Audio after
 * its removal, and its cleared library pointer then keeps it away from the backend.
 */
#include "platform/audio/sound_library.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"

namespace pw {

void Audio::SetSpatialBlend(float blend) {
    spatialBlend_ = std::clamp(blend, 0.0f, 1.0f);
}

void Audio::SetPitch(float pitch) {
    // Stored even when the backend is not told, since Advance uses the pitch for its position.
    playback_.pitch = pitch;
    if (library_ && !isStopped()) library_->backend().SetPitch(id(), pitch);
}

void Audio::Stop() {
    if (isStopped() || !library_) {
        state_ = State::Stopped;
        return;
    }
    SoundLibrary* library = library_;
    library->StopAudio(*this);
    // Prune clears library_ and may release the last reference to this audio, so no member may be
    // touched after it.
    library->Prune();
}

void Audio::Pause() {
    // Only a playing audio can be paused and only a paused one resumed, so a stopped audio never
    // comes back to life.
    if (!isPlaying()) return;
    state_ = State::Paused;
    if (library_) library_->backend().Pause(id());
}

void Audio::Resume() {
    if (!isPaused()) return;
    state_ = State::Playing;
    if (library_) library_->backend().Resume(id());
}

float Audio::clipLength() const {
    return playback_.clip ? playback_.clip->length : 0.0f;
}

SoundLibrary::SoundLibrary(Engine& engine) : backend_(std::make_shared<SilentAudioBackend>()) {
    // At the start of a frame, so that a clip started in frame k has advanced by exactly the
    // time since then when a routine waiting for its end resumes.
    engine.AddFrameHook(FramePhase::Input, hook_order::kSoundAdvance, [this] { Advance(); });
    // Only music is handled here. Positioned sounds end in Advance once their source object is
    // gone.
    sceneLoaded_ = engine.sceneManager().sceneLoaded().Subscribe([this](const SceneInfo&) {
        for (auto& a : audios_)
            if (a->group() == AudioGroup::Music && !a->persist()) StopAudio(*a);
        Prune();
    });
}

SoundLibrary::~SoundLibrary() {
    for (auto& a : audios_) {
        backend_->Stop(a->id());
        a->state_ = Audio::State::Stopped;
        a->library_ = nullptr;
    }
}

void SoundLibrary::SetBackend(std::shared_ptr<AudioBackend> backend) {
    // The old device must be silenced before it is replaced, or it would go on sounding alongside
    // the new one.
    for (auto& a : audios_) backend_->Stop(a->id());
    backend_ = backend ? std::move(backend) : std::make_shared<SilentAudioBackend>();
    // What was playing carries on from where the books say it is.
    for (auto& a : audios_) {
        // A copy, so that the group's share never enters the books; playback_ keeps no combined
        // volume.
        AudioPlayback p = a->playback_;
        p.volume = a->volume_ * GroupVolume(a->group());
        backend_->Play(p);
        // Play makes the audio sound on the new device, so paused ones have to be paused again.
        if (a->isPaused()) backend_->Pause(a->id());
    }
}

int SoundLibrary::Start(AudioGroup group, const AudioClipPtr& clip, float volume, bool loop,
                        bool persist, GameObject* source) {
    if (!clip) return -1;
    auto a = std::make_shared<Audio>();
    a->library_ = this;
    // Ids count up from 0, so -1 is free to mean that nothing was started.
    a->playback_.id = nextId_++;
    a->playback_.group = group;
    a->playback_.clip = clip;
    a->playback_.loop = loop;
    a->volume_ = std::clamp(volume, 0.0f, 1.0f);
    a->persist_ = persist;
    // Remembered apart from the handle, which reads null both for a flat sound and for a destroyed
    // source.
    a->positioned_ = source != nullptr;
    if (source) a->source_ = Handle<GameObject>(source);
    AudioPlayback p = a->playback_;
    p.volume = a->volume_ * GroupVolume(group);
    audios_.push_back(a);
    backend_->Play(p);
    return p.id;
}

int SoundLibrary::PlayUISound(const AudioClipPtr& clip) {
    return Start(AudioGroup::UISound, clip, 1, false, false, nullptr);
}

int SoundLibrary::PlaySound(const AudioClipPtr& clip, float volume, bool loop, GameObject* source) {
    return Start(AudioGroup::Sound, clip, volume, loop, false, source);
}

int SoundLibrary::PlayMusic(const AudioClipPtr& clip, float volume, bool loop, bool persist) {
    return Start(AudioGroup::Music, clip, volume, loop, persist, nullptr);
}

AudioPtr SoundLibrary::GetAudio(int id) const {
    // The stopped check matters between StopAudio and Prune, when a finished audio is still in the
    // list.
    for (auto& a : audios_)
        if (a->id() == id && !a->isStopped()) return a;
    return nullptr;
}

void SoundLibrary::PauseAllMusic() {
    for (auto& a : audios_)
        if (a->group() == AudioGroup::Music) a->Pause();
}

// Resumes all paused music, including tracks that were paused one by one.
void SoundLibrary::ResumeAllMusic() {
    for (auto& a : audios_)
        if (a->group() == AudioGroup::Music) a->Resume();
}

void SoundLibrary::StopWhere(AudioGroup group) {
    for (auto& a : audios_)
        if (a->group() == group) StopAudio(*a);
    Prune();
}

void SoundLibrary::StopAllMusic() {
    StopWhere(AudioGroup::Music);
}
void SoundLibrary::StopAllSounds() {
    StopWhere(AudioGroup::Sound);
}
void SoundLibrary::StopAllUISounds() {
    StopWhere(AudioGroup::UISound);
}

void SoundLibrary::SetGroupVolume(AudioGroup group, float volume) {
    // The enum order is the array index, and the named volume getters rely on it: Music 0, Sound
    // 1, UISound 2.
    volumes_[static_cast<int>(group)] = std::clamp(volume, 0.0f, 1.0f);
    for (auto& a : audios_)
        if (a->group() == group) backend_->SetVolume(a->id(), a->volume_ * GroupVolume(group));
}

// Leaves the audio in the list; the caller must call Prune once it has finished walking.
void SoundLibrary::StopAudio(Audio& audio) {
    audio.state_ = Audio::State::Stopped;
    backend_->Stop(audio.id());
}

void SoundLibrary::Advance() {
    const float dt = Time::unscaledDeltaTime();
    bool stopped = false;
    for (auto& a : audios_) {
        // Comes before the playing check, so that a paused sound also ends with its source.
        if (a->positioned_ && !a->source_.get()) {
            StopAudio(*a);
            stopped = true;
            continue;
        }
        if (!a->isPlaying()) continue;
        const float length = a->clipLength();
        float& pos = a->playback_.position;
        // The absolute value makes a negative pitch move the position forward too.
        pos += dt * std::fabs(a->pitch());
        if (pos < length) continue;
        // Keeps the overshoot: 4.5 seconds into a 2 second loop becomes 0.5. The length check
        // avoids fmod by zero, which would give NaN.
        if (a->loop() && length > 0)
            pos = std::fmod(pos, length);
        else {
            // Holders of the finished audio read the clip's full length as its position.
            pos = length;
            StopAudio(*a);
            stopped = true;
        }
    }
    if (stopped) Prune();
}

void SoundLibrary::Prune() {
    std::erase_if(audios_, [](const AudioPtr& a) {
        if (!a->isStopped()) return false;
        a->library_ = nullptr;
        return true;
    });
}

}  // namespace pw
