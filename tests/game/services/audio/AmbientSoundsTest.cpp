/*
 * Tests the sounds that belong to the scene rather than to the music: a pooled spatial sound, a
 * component that plays random clips at intervals, and the data that picks a random effect or clip.
 * The first two are taken through a pause, one by its volume and the other by its timer.
 */
#include "engine/scene/Scene.h"
#include "game/core/BrinkoPlayerPrefs.h"
#include "game/core/managers/GameManager.h"
#include "game/services/audio/BrinkoSpacialSound.h"
#include "game/services/audio/RandomSoundData.h"
#include "tests/game/services/audio/AudioTest.h"
#include "tests/support/BareGameManager.h"

namespace skerrow {
namespace {

using AmbientSounds = AudioTest;

TEST_F(AmbientSounds, ASpatialSoundWakesToPlayAndIsSilentDuringAPause) {
    auto& sound = Spawn("{base: Pools/SPATIAL_SOUND/FIRE_LOOP_SMALL, active: false}").Require<BrinkoSpacialSound>();
    sound.Play();
    RunSeconds(1);
    // A restart would set Elapsed back to 0, so more than 1 shows that the second Play left the
    // sound running.
    sound.Play();
    EXPECT_GT(sound.AudioSourceComponent->Elapsed(), 1);

    BrinkoPlayerPrefs::SetSFXVolume(0.9f);
    GameManager::OnPauseToggled.Raise(true, -1);
    EXPECT_EQ(sound.AudioSourceComponent->Volume, 0);
    GameManager::OnPauseToggled.Raise(false, -1);
    EXPECT_EQ(sound.AudioSourceComponent->Volume, 0.9f);
}

TEST_F(AmbientSounds, ARandomSoundsIntervalStandsStillDuringAPause) {
    SpawnWith<BareGameManager>();
    // Equal ends fix the interval at 3 seconds. Unpaused time reaches 2.9 at the first check and
    // 3.1 at the second; the 5 paused seconds must not count.
    Spawn("components: {PlayRandomSound: {RandomClips: [gulls], IntervalRange: [3, 3]}}");
    RunSeconds(2);
    GameManager::TogglePause(true);
    RunSeconds(5);
    GameManager::TogglePause(false);
    RunSeconds(0.9f);
    EXPECT_FALSE(Scene::FindNamed("Temp Source: gulls"));
    RunSeconds(0.2f);
    EXPECT_TRUE(Scene::FindNamed("Temp Source: gulls"));
}

TEST_F(AmbientSounds, RandomSoundDataPlaysFromWhicheverListItHas) {
    constexpr size_t Tries = 10;
    const RandomSoundData effects{.SFX = {E_GAME_SFX::WHALE}, .Clips = {}};
    const RandomSoundData clips{.SFX = {}, .Clips = {AudioClip::Named("gulls")}};
    for (size_t i = 0; i < Tries; ++i)
        EXPECT_TRUE(effects.PlayRandom(0) && clips.PlayRandom(0) && !clips.PlayRandom(1));
    // One channel for each effect played: the clips sounded too, but take no effect channel.
    EXPECT_EQ(BusyChannels().size(), Tries);

    EXPECT_FALSE(RandomSoundData().PlayRandom(0));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Sound clips not properly setup!"));
}

} // namespace
} // namespace skerrow
