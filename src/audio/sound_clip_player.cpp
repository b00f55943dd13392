/*
 * Plays a clip for a scene object and keeps the resulting audio so that it can be stopped later.
 * The static PlaySound writes clip and flags into the object's player and ends in the member
 * PlaySound, which hands its fields to PlayClipAt. That free function starts the sound in the
 * sound library, looks up the audio by the returned id and sets blend and pitch on it.
 */
#include "audio/sound_clip_player.h"

#include <algorithm>

#include "platform/device/random.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace pw {

PW_REGISTER_COMPONENT(SoundClipPlayer)

AudioPtr PlayClipAt(const AudioClipPtr& clip, bool uiSound, bool loop, float spatialBlend,
                    float minPitch, float maxPitch, GameObject* at) {
    if (!clip) return nullptr;
    SoundLibrary& library = SoundLibrary::Get();
    const int id = uiSound ? library.PlayUISound(clip) : library.PlaySound(clip, 1, loop, at);
    AudioPtr audio = library.GetAudio(id);
    // An id without audio is passed on as null, so callers must be ready for an empty result even
    // when they gave a clip.
    if (!audio) return nullptr;
    audio->SetSpatialBlend(spatialBlend);
    // The two pitches may come in either order: 1.2 and 0.8 still draw between 0.8 and 1.2, and
    // equal values give a fixed pitch.
    audio->SetPitch(Random::Range(std::min(minPitch, maxPitch), std::max(minPitch, maxPitch)));
    return audio;
}

void SoundClipPlayer::Declare(TypeBuilder<SoundClipPlayer>& t) {
    // PlaySound needs the cast because the name also belongs to a static function; the cast
    // selects the one without arguments.
    t.field("clip", &SoundClipPlayer::clip)
        .field("UISound", &SoundClipPlayer::UISound)
        .field("spatialBlend", &SoundClipPlayer::spatialBlend)
        .field("minPitch", &SoundClipPlayer::minPitch)
        .field("maxPitch", &SoundClipPlayer::maxPitch)
        .field("relativeClipVolume", &SoundClipPlayer::relativeClipVolume)
        .field("loop", &SoundClipPlayer::loop)
        .op("PlaySound", static_cast<void (SoundClipPlayer::*)()>(&SoundClipPlayer::PlaySound))
        .op("StopSound", &SoundClipPlayer::StopSound);
}

void SoundClipPlayer::PlaySound(const AudioClipPtr& clip, Transform* transform, bool UISound,
                                float volume, bool loop) {
    if (!transform) {
        Log::Warning("[SoundClipPlayer] PlaySound without an object: nothing played");
        return;
    }
    GameObject* go = transform->gameObject();
    auto* player = go->GetComponent<SoundClipPlayer>();
    if (!player) player = go->AddComponent<SoundClipPlayer>();
    // These values stay on the player for later plays, while its spatial blend and pitch range are
    // left as they were.
    player->clip = clip;
    player->relativeClipVolume = volume;
    player->UISound = UISound;
    player->loop = loop;
    player->PlaySound();
}

void SoundClipPlayer::PlaySound() {
    if (!clip) {
        Log::Warning("[SoundClipPlayer] No clip to play on '" + gameObject()->name + "'");
        return;
    }
    // Overwritten by each play that has a clip, even with null, so StopSound acts on the latest
    // play only.
    audioObj = PlayClipAt(clip, UISound, loop, spatialBlend, minPitch, maxPitch, gameObject());
}

void SoundClipPlayer::StopSound() {
    // Stopping before the first play has no audio to stop.
    if (!audioObj) {
        Log::Warning("[SoundClipPlayer] StopSound on '" + gameObject()->name +
                     "' before any sound was played");
        return;
    }
    audioObj->Stop();
}

}  // namespace pw
