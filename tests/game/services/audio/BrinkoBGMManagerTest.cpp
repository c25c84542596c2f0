/*
 * Tests how background music changes, pauses, resumes and follows the locale. Most tests order a
 * track, run game time past or into the fade, and then look at the current source. A bare game
 * manager stands for a run without a ship, and a main menu controller is added where sea tracks
 * must still play.
 */
#include "tests/game/services/audio/AudioTest.h"
#include "tests/support/BareGameManager.h"

#include "game/core/BrinkoPlayerPrefs.h"
#include "game/core/managers/GameManager.h"
#include "game/menus/mainmenu/MainMenuController.h"

namespace skerrow {
namespace {

using enum E_GAME_MUSIC;

class BackgroundMusic : public AudioTest {
protected:
    static AudioSource& Main() { return *Music().MAIN_SOURCE(); }

    // Wants the full saved volume, so it also fails while a fade is under way.
    static void ExpectAudible(E_GAME_MUSIC music) {
        EXPECT_EQ(Music().CurrentSource.Music, music);
        EXPECT_TRUE(Main().IsPlaying());
        EXPECT_EQ(Main().Volume, BrinkoPlayerPrefs::BGMVolume());
    }
};

TEST_F(BackgroundMusic, AChangeFadesOutThenInAndAnAudibleTrackIsLeftAlone) {
    BrinkoPlayerPrefs::SetBGMVolume(0.8f);
    Music().PlayBGM_Instant(HUMAN_0);
    // Held on to because the change moves to another source, after which Main() no longer returns
    // this one.
    const Ref<AudioSource> sea = Main();
    // Two seconds are split evenly: 0.8 falls to 0.4 at 0.5 seconds, the old track is gone after
    // 1, and the new one is back at 0.4 at 1.5.
    Music().PlayBGM(SHOP, 2, false, true);
    RunSeconds(0.5f);
    EXPECT_NEAR(sea->Volume, 0.4, 0.03);
    RunSeconds(1);
    EXPECT_FALSE(sea->IsPlaying());
    EXPECT_NEAR(Main().Volume, 0.4, 0.03);
    RunSeconds(0.6f);

    Music().PlayBGM(SHOP);
    RunSeconds(0.25f);
    ExpectAudible(SHOP);
}

TEST_F(BackgroundMusic, ASavedSeaTrackComesBackWhereItWas) {
    Music().PlayBGM_Instant(ELF_0);
    RunSeconds(7);
    Music().PlayBGM(SHOP, 1, true, true);
    RunSeconds(3);
    Music().UnPauseBGM(true);
    ExpectAudible(ELF_0);
    // The position is the one at the moment of the change; neither the fade nor the 3 seconds of
    // shop music are added to it.
    EXPECT_NEAR(Main().Elapsed(), 7, 0.05);
}

TEST_F(BackgroundMusic, ASavedTrackIsToldFromOthersThatShareItsClip) {
    // The test only means something while both ids share a clip, since a lookup by clip could then
    // return the wrong id.
    ASSERT_EQ(Music().GetClip(DRAGON_WATER).Clip, Music().GetClip(BOUNTY_KRAKEN).Clip);
    Music().PlayBGM_Instant(DRAGON_WATER);
    Music().PauseBGM(true, true);
    EXPECT_FALSE(Music().IsPlaying());
    Music().UnPauseBGM(true);
    ExpectAudible(DRAGON_WATER);
}

TEST_F(BackgroundMusic, ASeaTrackTakesOverItsSourcesPositionUnlessThatIsPastItsEnd) {
    const float shortLength = Music().GetClip(ELF_0).Clip.Length();
    // At 20 seconds the shorter track carries on from there; 5 seconds past its end it has no such
    // position and starts at 0.
    for (const auto [from, expected] : {std::pair(20.f, 20.f), std::pair(shortLength + 5, 0.f)}) {
        Music().PlayBGM_Instant(VIKING_0);
        Main().PlayFrom(from);
        ASSERT_EQ(Main().Elapsed(), from);
        Music().PlayBGM(ELF_0, 0);
        EXPECT_EQ(Main().Elapsed(), expected);
    }
}

TEST_F(BackgroundMusic, UnpausingWithNothingSavedFadesTheSameTrackBackIn) {
    Music().PlayBGM_Instant(THEME);
    // Covers an unpause well after the pause and one that follows it by only a tenth of a second.
    for (const float pausedFor : {1.f, 0.1f}) {
        Music().PauseBGM();
        RunSeconds(pausedFor);
        Music().UnPauseBGM();
        RunSeconds(0.6f);
        ExpectAudible(THEME);
    }
}

TEST_F(BackgroundMusic, WithoutARunATrackThatEndsKeepsLooping) {
    Music().PlayBGM(SPIN_TO_WIN, 0);
    RunSeconds(Main().Clip.Length() + 2);
    ExpectAudible(SPIN_TO_WIN);
}

TEST_F(BackgroundMusic, WithoutALivingShipOnlySeaTracksAreRefused) {
    SpawnWith<BareGameManager>();
    Music().PlayBGM(SHOP, 0);
    Music().PlayBGM(HUMAN_0, 0);
    ExpectAudible(SHOP);
}

TEST_F(BackgroundMusic, TheStartLocalesTracksFollowOneAnotherAndWrap) {
    SpawnWith<BareGameManager>();
    // Stands in for a living ship in letting sea tracks through.
    MainMenuController::Instance = SpawnWith<MainMenuController>();
    GameManager::SpawnStartData.Locale = E_WORLD_LOCALE::ORC;
    Music().PlayLocaleBGM();
    for (const E_GAME_MUSIC track : {ORC_0, ORC_1, ORC_0}) {
        RunSeconds(2.2f);
        ExpectAudible(track);
        // Runs exactly to the end of the clip, where the next track's change begins; the 2.2
        // seconds above then see it through.
        RunSeconds(Main().Clip.Length() - Main().Elapsed());
    }
}

TEST_F(BackgroundMusic, ANewRunsFirstTuneIsNotCutShortByTheLocaleOrTheWarmUp) {
    SpawnWith<BareGameManager>();
    MainMenuController::Instance = SpawnWith<MainMenuController>();
    GameManager::SpawnStartData.Locale = E_WORLD_LOCALE::ORC;
    Music().Initialize();
    GameManager::OnLocaleChange.Raise(E_WORLD_LOCALE::ORC);
    RunSeconds(3);
    ExpectAudible(ORC_0);
    Music().PlayLocaleBGM();
    GameManager::OnLocaleChange.Raise(E_WORLD_LOCALE::ORC);
    RunSeconds(3);
    ExpectAudible(ORC_0);
    // The tune started after the first second of the change, so 6 seconds on it stands at 5. A
    // restart by the second round of calls would leave it far lower.
    EXPECT_NEAR(Main().Elapsed(), 5, 0.1);

    RunSeconds(Main().Clip.Length() - Main().Elapsed() + 2.2f);
    ExpectAudible(ORC_1);
    GameManager::OnLocaleChange.Raise(E_WORLD_LOCALE::HUMAN);
    RunSeconds(2.2f);
    ExpectAudible(HUMAN_0);
}

TEST_F(BackgroundMusic, BountyMusicWaitsForTheCall) {
    Music().PlayBGM_Instant(HUMAN_0);
    Music().PlayBounty(E_BOUNTY_SFX::PIRATES_LOCKER, BOUNTY_RAIDER);
    RunSeconds(1.2f);
    EXPECT_EQ(BusyChannels().size(), 1u);
    // This is 0.9 seconds past the clip's length, counted from the order, and the music is still
    // silent; 0.6 seconds later it must be at full volume.
    RunSeconds(Effects().BountyClips[E_BOUNTY_SFX::PIRATES_LOCKER].Length() - 0.3f);
    EXPECT_FALSE(Music().IsPlaying());
    RunSeconds(0.6f);
    ExpectAudible(BOUNTY_RAIDER);
}

TEST_F(BackgroundMusic, DeathCancelsAChangeAndPlaysItsSoundInSilence) {
    Music().PlayBGM(SHOP);
    Music().PlayDeath(E_GAME_SFX::GAMEOVER);
    // Long enough for the shop track to have started, had the change not been cancelled.
    RunSeconds(1.2f);
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_EQ(BusyChannels().size(), 1u);
}

TEST_F(BackgroundMusic, AnIdThatIsNoTrackChangesNothing) {
    Music().PlayBGM_Instant(THEME);
    Music().PlayBGM(NONE, 0);
    Music().PlayBGM_Instant(NONE);
    // Two refused calls, but a single error between them.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Cannot play None music! It's not in the Clips array!"));
    ExpectAudible(THEME);
}

} // namespace
} // namespace skerrow
