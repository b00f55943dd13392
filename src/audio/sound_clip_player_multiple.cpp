/*
 * Holds a list of sound sets on one scene object and plays or stops them by index. The static
 * PlaySound finds or adds the component, turns a clip into an index by searching or appending, and
 * then calls the indexed PlaySound. Both indexed operations get their set through SetAt, which
 * refuses bad ids. The audio of a play is stored in its set, where StopSound finds it.
 */
#include "audio/sound_clip_player_multiple.h"

#include "audio/sound_clip_player.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace pw {

PW_REGISTER_COMPONENT(SoundClipPlayerMultiple)

void SoundClipSet::Declare(RecordBuilder<SoundClipSet>& r) {
    // audioObj is not declared here, as it is filled at run time by PlaySound.
    r.field("clip", &SoundClipSet::clip)
        .field("UISound", &SoundClipSet::UISound)
        .field("spatialBlend", &SoundClipSet::spatialBlend)
        .field("minPitch", &SoundClipSet::minPitch)
        .field("maxPitch", &SoundClipSet::maxPitch)
        .field("relativeClipVolume", &SoundClipSet::relativeClipVolume)
        .field("loop", &SoundClipSet::loop);
}

void SoundClipPlayerMultiple::Declare(TypeBuilder<SoundClipPlayerMultiple>& t) {
    // The cast selects the PlaySound that takes an index, since the name is shared with the static
    // function.
    t.field("soundClipSets", &SoundClipPlayerMultiple::soundClipSets)
        .op("PlaySound", static_cast<void (SoundClipPlayerMultiple::*)(int)>(
                             &SoundClipPlayerMultiple::PlaySound))
        .op("StopSound", &SoundClipPlayerMultiple::StopSound);
}

void SoundClipPlayerMultiple::PlaySound(const AudioClipPtr& clip, Transform* transform,
                                        bool UISound, float volume, bool loop) {
    if (!transform) {
        Log::Warning("[SoundClipPlayerMultiple] PlaySound without an object: nothing played");
        return;
    }
    GameObject* go = transform->gameObject();
    auto* player = go->GetComponent<SoundClipPlayerMultiple>();
    if (!player) player = go->AddComponent<SoundClipPlayerMultiple>();
    auto& sets = player->soundClipSets;
    for (size_t i = 0; i < sets.size(); ++i) {
        // A repeated call with the same clip finds the set added earlier, so the list does not
        // grow with each play.
        if (sets[i].clip == clip) {
            player->PlaySound(static_cast<int>(i));
            return;
        }
    }
    SoundClipSet set;
    set.clip = clip;
    set.UISound = UISound;
    set.loop = loop;
    sets.push_back(std::move(set));
    // The list has already grown, so the new set sits at size - 1: after two existing sets, index
    // 2 is played.
    player->PlaySound(static_cast<int>(sets.size()) - 1);
}

// The returned pointer leads into the vector and is valid only until the list is resized, so use
// it at once and do not store it. `operation` only names the caller in the warning.
SoundClipSet* SoundClipPlayerMultiple::SetAt(int id, const char* operation) {
    if (id < 0 || id >= static_cast<int>(soundClipSets.size())) {
        Log::Warning(std::string("[SoundClipPlayerMultiple] ") + operation + ": no sound set " +
                     std::to_string(id) + " on '" + gameObject()->name + "'");
        return nullptr;
    }
    return &soundClipSets[id];
}

void SoundClipPlayerMultiple::PlaySound(int id) {
    SoundClipSet* set = SetAt(id, "PlaySound");
    if (!set) return;
    if (!set->clip) {
        Log::Warning("[SoundClipPlayerMultiple] No clip in sound set " + std::to_string(id) +
                     " on '" + gameObject()->name + "'");
        return;
    }
    // The result may be null when the library has no audio for the play; StopSound then ends in
    // its warning instead of using it.
    set->audioObj = PlayClipAt(set->clip, set->UISound, set->loop, set->spatialBlend, set->minPitch,
                               set->maxPitch, gameObject());
}

void SoundClipPlayerMultiple::StopSound(int id) {
    SoundClipSet* set = SetAt(id, "StopSound");
    if (!set) return;
    if (!set->audioObj) {
        Log::Warning("[SoundClipPlayerMultiple] StopSound(" + std::to_string(id) + ") on '" +
                     gameObject()->name + "' before any sound of that set was played");
        return;
    }
    set->audioObj->Stop();
}

}  // namespace pw
