/*
 * Plays a playlist as a chain of timed coroutines instead of polling the audio each frame. Start
 * applies the stored setting through SetMusicEnabled, whose handlers begin a random clip, resume
 * the held one or pause. PlayClip keeps the audio and schedules NextSong, which waits out the rest
 * of the clip and calls PlayClip for the next index. nextSong_ holds the one pending wait, and
 * currentAudio tells a first start from a resume.
 */
#include "audio/background_music_player.h"

#include "core/save/user_preferences.h"
#include "platform/device/random.h"
#include "platform/scene/game_object.h"

namespace pw {

PW_REGISTER_COMPONENT(BackgroundMusicPlayer)

namespace {
constexpr const char* kEmptyPlaylist =
    "[BackgroundMusicPlayer] The playlist has no music clips: no music is played";
}

BackgroundMusicPlayer::BackgroundMusicPlayer() {
    // Both members are public and may be replaced or emptied from outside, which is why
    // SetMusicEnabled tests them before calling.
    OnMusicEnabled = [this] { EnableMusicHandler(); };
    OnMusicDisabled = [this] { DisableMusicHandler(); };
}

void BackgroundMusicPlayer::Declare(TypeBuilder<BackgroundMusicPlayer>& t) {
    t.field("songClips", &BackgroundMusicPlayer::songClips);
}

void BackgroundMusicPlayer::Awake() {
    GameObject::DontDestroyOnLoad(gameObject());
}

void BackgroundMusicPlayer::Start() {
    // musicEnabled begins as false, so a stored true counts as a change and starts playback, while
    // a stored false returns early and leaves the player silent.
    SetMusicEnabled(UserPreferences::instance()->playerData.music);
}

void BackgroundMusicPlayer::SetMusicEnabled(bool enabled) {
    if (enabled == musicEnabled) return;
    musicEnabled = enabled;
    if (enabled) {
        if (OnMusicEnabled) OnMusicEnabled();
    } else if (OnMusicDisabled) {
        OnMusicDisabled();
    }
}

AudioClipPtr BackgroundMusicPlayer::GetCurrentMusicClip() const {
    if (currentClipId < 0 || currentClipId >= static_cast<int32_t>(songClips.size()))
        return nullptr;
    return songClips[currentClipId];
}

void BackgroundMusicPlayer::EnableMusicHandler() {
    // DisableMusicHandler dropped the pending wait, so a resume has to schedule a new one or the
    // playlist would end with this clip.
    if (currentAudio) {
        SoundLibrary::Get().ResumeAllMusic();
        ScheduleNextSong();
    } else {
        PlayRandomClip();
    }
}

void BackgroundMusicPlayer::DisableMusicHandler() {
    // The wait would run on while the music is paused and start the next clip in the middle of the
    // pause, so it is dropped first.
    if (nextSong_) StopCoroutine(nextSong_);
    nextSong_ = {};
    SoundLibrary::Get().PauseAllMusic();
}

void BackgroundMusicPlayer::PlayRandomClip() {
    // An empty list would index past its end.
    if (songClips.empty()) {
        Log::Warning(kEmptyPlaylist);
        return;
    }
    currentClipId = Random::Range(0, static_cast<int>(songClips.size()));
    PlayClip(songClips[currentClipId]);
}

void BackgroundMusicPlayer::PlayClip(const AudioClipPtr& clip) {
    SoundLibrary& library = SoundLibrary::Get();
    const int id = library.PlayMusic(clip, library.globalMusicVolume(), false, true);
    currentAudio = library.GetAudio(id);
    if (!currentAudio) {
        // A missing clip would otherwise be "played" again every frame.
        Log::Warning("[BackgroundMusicPlayer] Music clip " + std::to_string(currentClipId) +
                     " is missing: the music stops");
        return;
    }
    ScheduleNextSong();
}

void BackgroundMusicPlayer::ScheduleNextSong() {
    if (nextSong_) StopCoroutine(nextSong_);
    nextSong_ = {};
    if (!currentAudio) return;
    // Only the unplayed part is waited for: a 180 s clip resumed at 50 s gives a wait of 130 s.
    nextSong_ =
        StartCoroutine(NextSong(currentAudio->clipLength() - currentAudio->playbackPosition()));
}

Routine BackgroundMusicPlayer::NextSong(float wait) {
    co_await Wait::seconds(wait);
    // Cleared before PlayClip is called, because ScheduleNextSong would otherwise stop the very
    // routine it is running in.
    nextSong_ = {};  // this routine is ending; the next play schedules a new one
    // Its time has run out; what is left is rounding between the two clocks.
    if (currentAudio) currentAudio->Stop();
    if (songClips.empty()) {
        Log::Warning(kEmptyPlaylist);
        co_return;
    }
    // Wraps at the end of the list: with 3 clips, index 2 gives (2 + 1) % 3 = 0. A single clip
    // follows itself.
    currentClipId = (currentClipId + 1) % static_cast<int32_t>(songClips.size());
    PlayClip(songClips[currentClipId]);
}

}  // namespace pw
