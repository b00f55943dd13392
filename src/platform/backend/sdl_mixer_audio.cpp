/*
 * Plays audio through SDL_mixer, addressing each playback by the id its caller gave. Play loads
 * the clip's file through a cache keyed by file name, then starts it on the single music stream or
 * on a free channel, and records the id in musicId_ or channels_. The later calls on an id check
 * musicId_ first and otherwise look up the channel. Until Open has succeeded, these calls do
 * nothing.
 */
#include "platform/backend/sdl_mixer_audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/log/log.h"

namespace pw::backend {

namespace {
int MixVolume(float v) {
    // Clamping comes before scaling to the mixer's 0 to 128 range: 0.5 gives 64, and 1.7 gives
    // 128.
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

bool SdlMixerAudio::Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (error) *error = Mix_GetError();
        // The subsystem is released here because open_ stays false and the destructor then returns
        // early.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(32);
    open_ = true;
    return true;
}

SdlMixerAudio::~SdlMixerAudio() {
    if (!open_) return;
    // Playback stops before the chunks and music are freed, and they are freed before the device
    // closes, so the mixer never reads released samples.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [k, c] : chunks_) Mix_FreeChunk(c);
    for (auto& [k, m] : music_) Mix_FreeMusic(m);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerAudio::Chunk(const AudioClip& clip) {
    if (auto it = chunks_.find(clip.file); it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(clip.file.c_str());
    if (!c) Log::Warning("Sound " + clip.path + " cannot be played: " + Mix_GetError());
    // A failed load is stored as null too, so a bad file is tried and warned about once, not at
    // every play.
    chunks_[clip.file] = c;
    return c;
}

Mix_Music* SdlMixerAudio::Music(const AudioClip& clip) {
    if (auto it = music_.find(clip.file); it != music_.end()) return it->second;
    Mix_Music* m = Mix_LoadMUS(clip.file.c_str());
    if (!m) Log::Warning("Music " + clip.path + " cannot be played: " + Mix_GetError());
    music_[clip.file] = m;
    return m;
}

int SdlMixerAudio::ChannelOf(int id) const {
    auto it = channels_.find(id);
    if (it == channels_.end()) return -1;
    // A channel reused by a later sound no longer belongs to this one.
    for (auto& [other, ch] : channels_)
        if (ch == it->second && other > id) return -1;
    return it->second;
}

void SdlMixerAudio::Play(const AudioPlayback& p) {
    if (!open_ || !p.clip) return;
    if (p.group == AudioGroup::Music) {
        Mix_Music* m = Music(*p.clip);
        if (!m) return;
        Mix_VolumeMusic(MixVolume(p.volume));
        // The two loop counts differ: here 1 means play once, while Mix_PlayChannel counts extra
        // repeats, so 0 plays once there. In both, -1 loops until stopped.
        if (Mix_PlayMusic(m, p.loop ? -1 : 1) == 0) {
            musicId_ = p.id;
            // A position can only be set on music that is already playing, so this follows the
            // start.
            if (p.position > 0) Mix_SetMusicPosition(p.position);
        }
        return;
    }
    Mix_Chunk* c = Chunk(*p.clip);
    if (!c) return;
    const int ch = Mix_PlayChannel(-1, c, p.loop ? -1 : 0);
    if (ch < 0) return;  // every channel busy: the sound is dropped
    Mix_Volume(ch, MixVolume(p.volume));
    // A finished sound keeps its entry until its channel is reused. Dropping the old owner here
    // keeps one id per channel, so stopping the old id cannot silence the new sound.
    std::erase_if(channels_, [ch](const auto& e) { return e.second == ch; });
    channels_[p.id] = ch;
}

void SdlMixerAudio::Stop(int id) {
    if (!open_) return;
    if (id == musicId_) {
        Mix_HaltMusic();
        musicId_ = -1;
        return;
    }
    if (int ch = ChannelOf(id); ch >= 0) Mix_HaltChannel(ch);
    channels_.erase(id);
}

void SdlMixerAudio::Pause(int id) {
    if (!open_) return;
    if (id == musicId_)
        Mix_PauseMusic();
    else if (int ch = ChannelOf(id); ch >= 0)
        Mix_Pause(ch);
}

void SdlMixerAudio::Resume(int id) {
    if (!open_) return;
    if (id == musicId_)
        Mix_ResumeMusic();
    else if (int ch = ChannelOf(id); ch >= 0)
        Mix_Resume(ch);
}

void SdlMixerAudio::SetVolume(int id, float volume) {
    if (!open_) return;
    if (id == musicId_)
        Mix_VolumeMusic(MixVolume(volume));
    else if (int ch = ChannelOf(id); ch >= 0)
        Mix_Volume(ch, MixVolume(volume));
}

void SdlMixerAudio::SetDevicePaused(bool paused) {
    if (!open_) return;
    SDL_PauseAudio(paused ? 1 : 0);
}

}  // namespace pw::backend
