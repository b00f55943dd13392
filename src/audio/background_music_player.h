#pragma once
// The music of the whole run: a random first clip of the playlist, then the list in order,
// endlessly; paused and resumed with the player's music setting.
#include <functional>
#include <vector>

#include "core/singleton.h"
#include "platform/audio/sound_library.h"
#include "platform/scene/registry.h"

namespace pw {

class BackgroundMusicPlayer : public Singleton<BackgroundMusicPlayer> {
public:
    using EnableMusic = std::function<void()>;

    std::vector<AudioClipPtr> songClips;
    // Index into songClips of the clip playing or last played.
    int32_t currentClipId = 0;
    // None before the first clip.
    AudioPtr currentAudio;
    EnableMusic OnMusicEnabled;
    EnableMusic OnMusicDisabled;
    bool musicEnabled = false;

    BackgroundMusicPlayer();

    bool MusicEnabled() const { return musicEnabled; }
    // Runs the matching handler when the value changes.
    void SetMusicEnabled(bool enabled);
    // The clip at currentClipId; nullptr for an empty playlist.
    AudioClipPtr GetCurrentMusicClip() const;
    // The pending next-song routine, if any.
    bool nextSongPending() const { return static_cast<bool>(nextSong_); }

    void Awake() override;
    void Start() override;

    static void Declare(TypeBuilder<BackgroundMusicPlayer>& t);

private:
    void EnableMusicHandler();
    void DisableMusicHandler();
    void PlayRandomClip();
    void PlayClip(const AudioClipPtr& clip);
    void ScheduleNextSong();
    Routine NextSong(float wait);

    RoutineHandle nextSong_;
};

}  // namespace pw
