// The three sound player components and their mends.
#include "audio/background_music_player.h"
#include "audio/sound_clip_player.h"
#include "audio/sound_clip_player_based_on_background_music.h"
#include "audio/sound_clip_player_multiple.h"
#include "support/audio_fixture.h"

#include <set>
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace pw {
namespace {

using SoundPlayersTest = AudioTest;

// The second call finds the component that the first one added to the panel and overwrites its
// clip and flags instead of adding another.
TEST_F(SoundPlayersTest, StaticPlayReusesOnePlayerPerObjectWithTheLatestClip) {
    auto first = Clip("Sounds_UI/a", 1), second = Clip("Sounds_UI/b", 1);
    GameObject* panel = GameObject::Create("Panel");
    SoundClipPlayer::PlaySound(first, panel->transform(), true, 0.3f, false);
    SoundClipPlayer::PlaySound(second, panel->transform(), false, 0.7f, true);
    auto players = panel->GetComponents<SoundClipPlayer>();
    ASSERT_EQ(players.size(), 1u);
    SoundClipPlayer* p = players[0];
    EXPECT_EQ(p->clip, second);
    EXPECT_FLOAT_EQ(p->relativeClipVolume, 0.7f);
    EXPECT_FALSE(p->UISound);
    EXPECT_TRUE(p->loop);
    ASSERT_TRUE(p->audioObj);
    EXPECT_EQ(p->audioObj->clip(), second);
    EXPECT_EQ(p->audioObj->group(), AudioGroup::Sound);
    EXPECT_EQ(p->audioObj->source(), panel);
    EXPECT_TRUE(p->audioObj->loop());
    EXPECT_FLOAT_EQ(p->audioObj->volume(), 1);  // the relative volume is not applied
    // Both sounds are still in the library: playing the second does not remove the first, although
    // the component now refers only to the second.
    EXPECT_EQ(library().audios().size(), 2u);
    // The first audio keeps the group it was played with; the new UISound value affects only the
    // later one.
    EXPECT_EQ(library().audios()[0]->group(), AudioGroup::UISound);
}

TEST_F(SoundPlayersTest, BlendAndPitchRangeApplyToTheAudio) {
    GameObject* go = GameObject::Create("Bell");
    auto* p = go->AddComponent<SoundClipPlayer>();
    p->clip = Clip("Sounds/bell", 1);
    p->spatialBlend = 0.8f;
    p->minPitch = 1.5f;
    p->maxPitch = 0.5f;  // reversed ends still give a range
    std::set<float> pitches;
    // The pitch is drawn again on each play, so twenty plays test the bounds many times and should
    // give more than one value.
    for (int i = 0; i < 20; ++i) {
        p->PlaySound();
        EXPECT_FLOAT_EQ(p->audioObj->spatialBlend(), 0.8f);
        EXPECT_GE(p->audioObj->pitch(), 0.5f);
        EXPECT_LE(p->audioObj->pitch(), 1.5f);
        pitches.insert(p->audioObj->pitch());
    }
    EXPECT_GT(pitches.size(), 1u);
    // With equal ends the range shrinks to a single value and the pitch is exact.
    p->minPitch = p->maxPitch = 1;
    p->PlaySound();
    EXPECT_FLOAT_EQ(p->audioObj->pitch(), 1);
    // A handle of its own, so the check after StopSound does not depend on what the component
    // keeps in audioObj.
    AudioPtr last = p->audioObj;
    p->StopSound();
    EXPECT_TRUE(last->isStopped());
}

// The warnings are compared in order, so each call here matches one expected entry: six calls that
// cannot play or stop anything, six warnings.
TEST_F(SoundPlayersTest, StoppingOrPlayingWithNothingToPlayWarns) {
    GameObject* go = GameObject::Create("Quiet");
    auto* p = go->AddComponent<SoundClipPlayer>();
    p->StopSound();
    p->PlaySound();
    auto* multi = go->AddComponent<SoundClipPlayerMultiple>();
    // One set exists but was never played. That separates StopSound(0), a valid index without
    // audio, from 4 and -1, which are outside the list.
    multi->soundClipSets.push_back({Clip("Sounds/x", 1)});
    multi->StopSound(0);
    multi->StopSound(4);
    multi->PlaySound(-1);
    auto* matched = go->AddComponent<SoundClipPlayerBasedOnBackgroundMusic>();
    matched->PlaySound();
    EXPECT_EQ(log.texts(LogLevel::Warning),
              (std::vector<std::string>{
                  "[SoundClipPlayer] StopSound on 'Quiet' before any sound was played",
                  "[SoundClipPlayer] No clip to play on 'Quiet'",
                  "[SoundClipPlayerMultiple] StopSound(0) on 'Quiet' before any sound of that set "
                  "was played",
                  "[SoundClipPlayerMultiple] StopSound: no sound set 4 on 'Quiet'",
                  "[SoundClipPlayerMultiple] PlaySound: no sound set -1 on 'Quiet'",
                  "[SoundClipPlayerBasedOnBackgroundMusic] No sound sets on 'Quiet': nothing to "
                  "play"}));
    // None of the refused calls left an audio behind in the library.
    EXPECT_TRUE(library().audios().empty());
}

TEST_F(SoundPlayersTest, MultipleReplaysAnExistingSetInsteadOfAddingOne) {
    auto clip = Clip("Sounds/key", 1), other = Clip("Sounds/other", 1);
    GameObject* go = GameObject::Create("Keypad");
    // No component exists yet, so this call adds one together with its first set.
    SoundClipPlayerMultiple::PlaySound(clip, go->transform(), true, 0.2f, false);
    auto* multi = go->GetComponent<SoundClipPlayerMultiple>();
    ASSERT_TRUE(multi);
    ASSERT_EQ(multi->soundClipSets.size(), 1u);
    EXPECT_TRUE(multi->soundClipSets[0].UISound);
    // The 0.2 passed above is not kept in the set; its relative volume stays 1.
    EXPECT_FLOAT_EQ(multi->soundClipSets[0].relativeClipVolume, 1);
    AudioPtr firstPlay = multi->soundClipSets[0].audioObj;

    // Same clip with other flags: the set plays unchanged.
    SoundClipPlayerMultiple::PlaySound(clip, go->transform(), false, 1, true);
    ASSERT_EQ(multi->soundClipSets.size(), 1u);
    EXPECT_TRUE(multi->soundClipSets[0].UISound);
    EXPECT_FALSE(multi->soundClipSets[0].loop);
    // Replaying makes a new audio object even though the set is the same. It is a UI sound again,
    // because the set's stored flag wins over the one passed.
    EXPECT_NE(multi->soundClipSets[0].audioObj, firstPlay);
    EXPECT_EQ(multi->soundClipSets[0].audioObj->group(), AudioGroup::UISound);

    SoundClipPlayerMultiple::PlaySound(other, go->transform(), false, 1, true);
    // Sets are found by clip: an unknown clip is appended with the flags of its own call, hence
    // the Sound group here.
    ASSERT_EQ(multi->soundClipSets.size(), 2u);
    EXPECT_EQ(multi->soundClipSets[1].audioObj->group(), AudioGroup::Sound);
    multi->StopSound(1);
    EXPECT_TRUE(multi->soundClipSets[1].audioObj->isStopped());
}

TEST_F(SoundPlayersTest, SoundMatchingTheMusicElseTheFirstEntry) {
    auto a = Clip("Music/a", 5), b = Clip("Music/b", 5);
    auto forA = Clip("Sounds/forA", 1), forB = Clip("Sounds/forB", 1);
    auto* music = BackgroundMusicPlayer::instance();
    music->songClips = {a, b};
    // One frame lets the music player start and choose a clip, which the matching below depends
    // on.
    Frames(1);
    GameObject* go = GameObject::Create("Jingle");
    auto* matched = go->AddComponent<SoundClipPlayerBasedOnBackgroundMusic>();
    matched->soundSets = {{a, forA}, {b, forB}};
    matched->PlaySound();
    // Nobody added this component by hand: the matching player puts it on its own object and plays
    // through it.
    auto* player = go->GetComponent<SoundClipPlayer>();
    ASSERT_TRUE(player);
    // The first music clip is random, so the expected sound is worked out from the id instead of
    // being fixed.
    EXPECT_EQ(player->clip, music->currentClipId == 0 ? forA : forB);
    EXPECT_TRUE(player->UISound);

    // The first entry holds forB and the second forA, so getting forB below shows the fallback
    // takes the first entry, although its music is not playing either.
    matched->soundSets = {{Clip("Music/none", 1), forB}, {a, forA}};
    music->currentClipId = 1;  // b: in no set
    matched->PlaySound();
    EXPECT_EQ(player->clip, forB);
}

}  // namespace
}  // namespace pw
