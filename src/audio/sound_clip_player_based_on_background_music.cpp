/*
 * Picks a sound by the clip that the background music player currently reports and plays it on
 * this object. PlaySound searches soundSets for that clip and passes the entry's sound to the
 * static SoundClipPlayer::PlaySound, which adds a player to the object when it has none.
 */
#include "audio/sound_clip_player_based_on_background_music.h"

#include "audio/background_music_player.h"
#include "audio/sound_clip_player.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"

namespace pw {

PW_REGISTER_COMPONENT(SoundClipPlayerBasedOnBackgroundMusic)

void SoundClipPlayerBasedOnBackgroundMusic::PlaySound() {
    // Without sets there is no entry 0 to fall back on.
    if (soundSets.empty()) {
        Log::Warning("[SoundClipPlayerBasedOnBackgroundMusic] No sound sets on '" +
                     gameObject()->name + "': nothing to play");
        return;
    }
    AudioClipPtr music;
    if (auto* player = BackgroundMusicPlayer::instance()) music = player->GetCurrentMusicClip();
    const SoundBasedOnMusic* entry = &soundSets[0];
    for (auto& set : soundSets) {
        // The null test keeps a set without a musicClip from matching when there is no current
        // music.
        if (music && set.musicClip == music) {
            entry = &set;
            break;
        }
    }
    SoundClipPlayer::PlaySound(entry->sound, transform(), UISound, soundVolume, loop);
}

}  // namespace pw
