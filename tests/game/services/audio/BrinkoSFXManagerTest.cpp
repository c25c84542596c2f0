/*
 * Tests the effects manager: its limited pool of channels, the ids it refuses, volume kept across
 * a restart, and sounds that fade, loop or get a source of their own. Play calls return 0 when
 * nothing sounds and a positive number otherwise, which is what most checks rest on. The last test
 * kills the player's ship to see which calls still get through.
 */
#include "tests/game/services/audio/AudioTest.h"
#include "tests/support/SeaTest.h"

#include "engine/scene/Scene.h"
#include "game/core/BrinkoPlayerPrefs.h"

namespace skerrow {
namespace {

using SoundEffects = AudioTest;

TEST_F(SoundEffects, ASecondAudioObjectGivesWayToTheFirst) {
    const Ref<BrinkoSFXManager> first = Effects();
    StartAudio();
    EXPECT_EQ(BrinkoAudioManager::SFXManager, first);
    EXPECT_EQ(Scene::FindAll<BrinkoAudioManager>().size(), 1u);
}

TEST_F(SoundEffects, AFullPoolDropsASoundUnlessItIsForced) {
    for (int i = 0; i < Effects().Channels; ++i)
        ASSERT_GT(Effects().PlaySFX(E_GAME_SFX::ROCKET), 0);
    EXPECT_EQ(Effects().PlaySFX(E_GAME_SFX::ROCKET), 0);
    EXPECT_THAT(Messages, testing::Contains("SFX Manager: Ran out of channels!"));
    // The third argument forces the sound, which then plays although every channel is taken.
    EXPECT_GT(Effects().PlaySFX(E_GAME_SFX::ROCKET, 1, true), 0);

    // Channels free themselves as their clips end, the forced one included.
    RunSeconds(2);
    EXPECT_THAT(BusyChannels(), testing::IsEmpty());
}

TEST_F(SoundEffects, MissingIdsPlayNothing) {
    EXPECT_EQ(Effects().PlaySFX(E_GAME_SFX::NONE), 0);
    EXPECT_EQ(Effects().PlaySingleClip(AudioClip()), 0);
    EXPECT_EQ(Effects().PlayDedicatedSFX(E_DEDICATED_GAME_SFX::NONE), 0);
    EXPECT_EQ(Effects().PlayBountySFX(E_BOUNTY_SFX::NONE), 0);
    // Asking for NONE or an empty clip is an ordinary way to play nothing, so it is silent.
    // Unknown ids, tried below, return 0 as well but are reported.
    EXPECT_THAT(Messages, testing::IsEmpty());

    EXPECT_EQ(Effects().PlaySFX(static_cast<E_GAME_SFX>(247)), 0);
    EXPECT_THAT(Messages, testing::ElementsAre("SFX Manager: Failed to play SFX, clip not found!"));
    EXPECT_EQ(Effects().PlayBountySFX(static_cast<E_BOUNTY_SFX>(21)), 0);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(SoundEffects, AGameStartedMutedIsHeardOnceTheVolumeIsRaised) {
    BrinkoPlayerPrefs::SetSFXVolume(0);
    // Acts as a new launch: the saved volume outlives the reset, and the new audio object starts
    // from it.
    Engine::Reset();
    StartAudio();
    // Must reach channels that were set up at volume 0, the bounty one as well as the pool.
    BrinkoPlayerPrefs::SetSFXVolume(0.8f);
    Effects().PlayButtonPush();
    Effects().PlayBountySFX(E_BOUNTY_SFX::ROYAL_QUEEN);

    ASSERT_EQ(BusyChannels().size(), 2u);
    for (const AudioSource* channel : BusyChannels())
        EXPECT_EQ(channel->Volume, 0.8f);
}

// The options lower the effects' mixers as well as their sources; a launch starts the mixers at the level they left.
TEST_F(SoundEffects, TheOptionsEffectsLevelHoldsAfterARestart) {
    BrinkoPlayerPrefs::SetSFXVolume(0.5f);
    Engine::Reset();
    StartAudio();
    EXPECT_EQ(Effects().SFXMixer->Decibels, -15);
    EXPECT_EQ(Effects().BountyMixer->Decibels, -15);
}

TEST_F(SoundEffects, ADedicatedSoundFadesInAfterItsDelayAndIsNotRestarted) {
    // The clip runs from the start but is held at volume 0 during the delay. It is halfway to 0.5
    // at 0.75 seconds and there by 1.5.
    Effects().PlayDedicatedSFX(E_DEDICATED_GAME_SFX::LEVEL_UP, 0.5f, false, true);
    const Ref<AudioSource> channel = BusyChannels().at(0);
    RunSeconds(0.2f);
    EXPECT_EQ(channel->Volume, 0);
    RunSeconds(0.55f);
    EXPECT_NEAR(channel->Volume, 0.25, 0.03);
    RunSeconds(0.75f);
    EXPECT_EQ(channel->Volume, 0.5f);

    Effects().PlayDedicatedSFX(E_DEDICATED_GAME_SFX::LEVEL_UP, 1, true);
    // Elapsed goes on from the first call. The second call's loop flag still takes effect, as the
    // sound is playing 4 seconds later and ends only when stopped.
    EXPECT_NEAR(channel->Elapsed(), 1.5, 0.06);
    RunSeconds(4);
    EXPECT_TRUE(channel->IsPlaying());
    Effects().StopDedicatedSFX(E_DEDICATED_GAME_SFX::LEVEL_UP);
    EXPECT_FALSE(channel->IsPlaying());
}

TEST_F(SoundEffects, ASingleClipsSourceLastsTwiceItsLength) {
    // The return value is the clip's length; the source must exist at 1.9 times that and be gone
    // at 2.1.
    const float length = Effects().PlaySingleClip(E_GAME_SFX::ROCKET);
    RunSeconds(1.9f * length);
    EXPECT_TRUE(Scene::FindNamed("Temp Source: rocket"));
    RunSeconds(0.2f * length);
    EXPECT_FALSE(Scene::FindNamed("Temp Source: rocket"));
}

using EffectsAtSea = SeaTest;

TEST_F(EffectsAtSea, OnceTheShipIsDeadOnlyForcedSingleAndBountySoundsPlay) {
    // Taken from the audio object directly, since this fixture is not an AudioTest and has no
    // Effects().
    BrinkoSFXManager& effects = *BrinkoAudioManager::SFXManager;
    Player().Kill();
    EXPECT_EQ(effects.PlaySFX(E_GAME_SFX::ROCKET), 0);
    EXPECT_EQ(effects.PlayDedicatedSFX(E_DEDICATED_GAME_SFX::LEVEL_UP), 0);
    EXPECT_GT(effects.PlaySFX(E_GAME_SFX::ROCKET, 1, true), 0);
    EXPECT_GT(effects.PlaySingleClip(E_GAME_SFX::ROCKET), 0);
    EXPECT_GT(effects.PlayBountySFX(E_BOUNTY_SFX::ROYAL_QUEEN), 0);
}

} // namespace
} // namespace skerrow
