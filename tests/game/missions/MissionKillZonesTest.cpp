#include "game/ai/kinds/Guards.h"
#include "game/core/camera/InGameCamera.h"
#include "game/menus/gameover/UISecondLifeScreen.h"
#include "game/menus/gameover/UISecondLifeScreen_IAP.h"
#include "game/missions/zones/MissionKillZone.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "tests/game/ai/UnitsTest.h"

namespace skerrow {
namespace {

constexpr float Radius = 5;

/// Zones in open water north of the anchored ship, which is moved about to sail in and out.
class KillZones : public UnitsTest {
protected:
    static Vec3 ZoneCentre() { return {0, 0, 40}; }

    /// The ship due south of the zone, at that flat distance from its centre.
    static void PlaceShip(float distance) {
        Player().Self().SetPosition(ZoneCentre() - Vec3(0, 0, distance));
        RunFrames(2);
    }

    static E_GAME_MUSIC Music() { return BrinkoAudioManager::BGMManager->CurrentSource.Music; }
    static E_CAMERA_OFFSET_TYPE Camera() { return InGameCamera::Instance()->HighestOffsetType(); }

    static MissionKillZone& LoneGuardZone() {
        SceneObject& zone = Spawn(fmt::format(R"({{components: {{
                SphereCollider: {{Radius: {}, IsTrigger: true}},
                MissionKillZone: {{Entity: ./Guard, CombatMusic: CRAB_MONSTER, CameraType: BOSS_COMBAT}}}},
            children: {{Guard: {{base: Units/Base/Ship, layer: Enemy, position: [0, 0, 2],
                                 components: {{BrinkoEnemy_Guard: {{EntityName: Reef Warden}}}}}}}}}})",
                                              Radius));
        zone.SetPosition(ZoneCentre());
        RunFrames(2);
        return zone.Require<MissionKillZone>();
    }

    static MissionKillZone_Advanced& BandZone() {
        SceneObject& zone = Spawn(fmt::format(R"({{components: {{
                SphereCollider: {{Radius: {}, IsTrigger: true}},
                MissionKillZone_Advanced: {{FollowTarget: ./Decoy, FinalTarget: ./Target}}}},
            children: {{
                Decoy: {{base: Units/Base/Ship, layer: Enemy, components: {{BrinkoAIEntity: {{}}}}}},
                Target: {{position: [0, 0, 1.5]}},
                Left: {{base: Units/Base/Ship, layer: Enemy, position: [-2, 0, 0], components: {{BrinkoEnemy_Guard: {{}}}}}},
                Right: {{base: Units/Base/Ship, layer: Enemy, position: [2, 0, 0], components: {{BrinkoEnemy_Guard: {{}}}}}}}}}})",
                                              Radius));
        zone.SetPosition(ZoneCentre());
        RunFrames(2);
        return zone.Require<MissionKillZone_Advanced>();
    }

    /// Sails in and waits out the quiet sighting, so that the guards fight from the next check on.
    static void SailIntoBand() {
        PlaceShip(Radius - 1);
        RunSeconds(3.5f);
    }

    static bool BossFlag() { return Game().IsBossCampAggroed; }
};

TEST_F(KillZones, TheRangeCheckCountsTheZoneRadiusAsInAndOneAndAHalfRadiiAsOut) {
    MissionKillZone_Advanced& zone = BandZone();
    ASSERT_EQ(zone.Entities.size(), 2u);
    SailIntoBand();
    ASSERT_TRUE(zone.IsPlayerInRange);
    ASSERT_TRUE(zone.HasShownMessage);

    // Each step holds for two checks; between the radii nothing changes, whichever way the ship came from.
    struct Step {
        float Distance;
        bool InRange;
    };
    for (const Step step : {Step{Radius, true}, Step{Radius * 1.25f, true}, Step{Radius * 1.5f, false},
                            Step{Radius * 1.25f, false}, Step{Radius, true}}) {
        PlaceShip(step.Distance);
        RunSeconds(2);
        EXPECT_EQ(zone.IsPlayerInRange, step.InRange) << "at " << step.Distance;
        EXPECT_EQ(BossFlag(), step.InRange) << "at " << step.Distance;
        for (const Ref<BrinkoEnemy_Guard>& guard : zone.Entities) {
            EXPECT_EQ(guard->IsTargetable(), step.InRange) << "at " << step.Distance;
            EXPECT_EQ(guard->IsGuarding(), !step.InRange) << "at " << step.Distance;
        }
        EXPECT_EQ(zone.FollowTarget->IsTargetable(), !step.InRange) << "the decoy draws fire only while they guard";
    }
}

TEST_F(KillZones, AGuardsDeathGivesBackTheBossFlagAndTheMusicOfTheBand) {
    MissionKillZone_Advanced& zone = BandZone();
    SailIntoBand();
    ASSERT_TRUE(BossFlag());
    ASSERT_EQ(Music(), E_GAME_MUSIC::CRAB_MONSTER);

    Sink(*zone.Entities.front());
    RunSeconds(2.5f);
    EXPECT_FALSE(zone.AllEntitiesValid());
    EXPECT_FALSE(BossFlag()) << "no boss camp could start again this run";
    EXPECT_NE(Music(), E_GAME_MUSIC::CRAB_MONSTER);

    // The band has given the flag back: sailing off leaves a later boss fight's flag alone.
    Game().IsBossCampAggroed = true;
    PlaceShip(Radius * 3);
    RunSeconds(2);
    EXPECT_TRUE(BossFlag());
}

TEST_F(KillZones, AGuardSunkWhileTheBandGuardsLeavesTheRestToFightWhenTheShipComesBack) {
    MissionKillZone_Advanced& zone = BandZone();
    SailIntoBand();
    PlaceShip(Radius * 3);
    RunSeconds(2);
    const Ref<BrinkoEnemy_Guard> left = zone.Entities.front();
    const Ref<BrinkoEnemy_Guard> right = zone.Entities.back();
    ASSERT_TRUE(right->IsGuarding());

    // Sunk out of range, as by the fire on its deck after she sailed off: the other is still to be beaten.
    Sink(*left);
    RunSeconds(2);
    EXPECT_TRUE(right->IsGuarding()) << "out of range the rest keep guarding";
    PlaceShip(Radius - 1);
    RunSeconds(2);
    EXPECT_TRUE(zone.IsPlayerInRange);
    EXPECT_TRUE(right->IsTargetable()) << "a guard that no gun can aim at would hold the band's chapter for good";
    EXPECT_FALSE(right->IsGuarding());
    EXPECT_FALSE(zone.FollowTarget->IsTargetable());

    // With the last one sunk the check ends, and the flag that the band took is given back.
    Sink(*right);
    RunSeconds(2);
    EXPECT_FALSE(zone.AnyEntityAfloat());
    EXPECT_FALSE(BossFlag());
    Game().IsBossCampAggroed = true;
    PlaceShip(Radius * 3);
    RunSeconds(2);
    EXPECT_TRUE(BossFlag());
}

TEST_F(KillZones, AGuardsDeathGivesBackTheCameraAndTheMusicOfTheLoneZone) {
    MissionKillZone& zone = LoneGuardZone();
    EXPECT_EQ(zone.EnemyName(), "Reef Warden");
    const Ref<BrinkoEnemy_Guard> guard = zone.Entity;
    EXPECT_FALSE(guard->IsTargetable());
    PlaceShip(Radius - 1);
    RunSeconds(3);
    ASSERT_EQ(Camera(), E_CAMERA_OFFSET_TYPE::BOSS_COMBAT);
    ASSERT_EQ(Music(), E_GAME_MUSIC::CRAB_MONSTER);
    EXPECT_TRUE(guard->IsTargetable());
    EXPECT_FALSE(guard->IsGuarding());

    Sink(*guard);
    RunSeconds(2);
    EXPECT_EQ(Camera(), E_CAMERA_OFFSET_TYPE::EXPLORATION) << "the combat camera would stay for the run";
    EXPECT_NE(Music(), E_GAME_MUSIC::CRAB_MONSTER);
    EXPECT_EQ(zone.EnemyName(), "Reef Warden") << "the wreck is still afloat";
}

TEST_F(KillZones, TheLoneGuardCalmsAndHealsOnlyAtTheFirstCheckAfterThePlayerHasLeft) {
    MissionKillZone& zone = LoneGuardZone();
    const Ref<BrinkoEnemy_Guard> guard = zone.Entity;
    int calmed = 0;
    zone.OnUnaggroed.Add(Owner(), [&] { ++calmed; });
    PlaceShip(Radius - 1);
    RunSeconds(0.5f);
    guard->Hit(guard->GetMaxHealth() / 2, false, false, false);
    const int hurt = guard->Health();
    PlaceShip(Radius * 4);
    RunSeconds(1);
    EXPECT_EQ(calmed, 0) << "the first check comes 2 s after the entry";
    EXPECT_TRUE(guard->IsTargetable());
    RunSeconds(1);
    EXPECT_EQ(calmed, 1);
    EXPECT_TRUE(guard->IsGuarding());
    EXPECT_FALSE(guard->IsTargetable());
    EXPECT_EQ(Camera(), E_CAMERA_OFFSET_TYPE::EXPLORATION);
    RunSeconds(3);
    EXPECT_GT(guard->Health(), hurt) << "it heals back while calm";
}

TEST_F(KillZones, AShipPatchedUpInTheRingFightsOnAndOneLetSinkCalmsTheGuard) {
    MissionKillZone& zone = LoneGuardZone();
    const Ref<BrinkoEnemy_Guard> guard = zone.Entity;
    PlaceShip(Radius - 1);
    RunSeconds(3);
    ASSERT_TRUE(guard->IsTargetable());

    // The hull gives out: the second chance's window holds the game while the captain thinks it over.
    Player().Hit(Player().Health(), false, false, false);
    ASSERT_TRUE(GameManager::GameIsPaused()) << "the second chance is offered";
    const Ref<UISecondLifeScreen_IAP> offer = Scene::Find<UISecondLifeScreen_IAP>();
    ASSERT_TRUE(offer);
    RunSeconds(3);
    EXPECT_TRUE(guard->IsTargetable()) << "she has not left the ring";

    // Patched where she lies, she fights on: the guard would otherwise stand by and heal while she circles it.
    Game().StartRoutine(SecondLife::Revive(&offer->Self(), Player().MaxHealth()));
    RunSeconds(4);
    ASSERT_GT(Player().Health(), 0);
    EXPECT_TRUE(guard->IsTargetable());
    EXPECT_FALSE(guard->IsGuarding());
    EXPECT_EQ(Camera(), E_CAMERA_OFFSET_TYPE::BOSS_COMBAT);

    // Let sink the next time, once the patch's spared seconds are over, she has died in the ring, and the guard calms
    // at the next check.
    Player().Hit(Player().Health(), false, false, false);
    const Ref<UISecondLifeScreen_IAP> again = Scene::Find<UISecondLifeScreen_IAP>();
    ASSERT_TRUE(again);
    SecondLife::Decline(again->Self(), true);
    RunSeconds(1.5f);
    EXPECT_TRUE(guard->IsGuarding());
    EXPECT_FALSE(guard->IsTargetable());
}

TEST_F(KillZones, FarFromTheBandAnotherBossFightKeepsItsFlagAndItsMusic) {
    MissionKillZone_Advanced& zone = BandZone();
    SailIntoBand();
    PlaceShip(Radius * 3);
    RunSeconds(2);
    ASSERT_FALSE(BossFlag());

    // Another camp takes over the music and the flag while the band is still out there.
    Game().IsBossCampAggroed = true;
    PlayMusicTrack(E_GAME_MUSIC::BROADSIDE, 0, true);
    RunSeconds(4);
    EXPECT_TRUE(zone.AllEntitiesValid());
    EXPECT_TRUE(BossFlag());
    EXPECT_EQ(Music(), E_GAME_MUSIC::BROADSIDE);
}

} // namespace
} // namespace skerrow
