/*
 * Puts the anchored player ship into the world's dangers and meeting places: lava, rising rocks,
 * portals and the wizard tower. MoorAt sets the ship down and gives the volumes a few frames to
 * notice; the tests then step time to just before and just after an expected change. The lava
 * tests also watch the music, which stops while the ship burns. The portal tests link two volumes
 * with SetUpPortals first and then follow one jump that completes, one broken off by a hit and one
 * refused.
 */
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoBGMManager.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/StatusEffect.h"
#include "game/world/hazards/LavaField.h"
#include "game/world/interactables/Interactables.h"
#include "game/world/volumes/TeleportVolume.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

class Hazards : public SeaTest {
protected:
    Hazards() {
        DropAnchor();
        RunFrames();
    }

    // Leaves the ship in place for three frames, so that volumes she now overlaps, or has left,
    // can react before the next check.
    static void MoorAt(Vec3 position) {
        Player().Self().SetPosition(position);
        RunFrames(3);
    }
};

TEST_F(Hazards, LavaBurnsOnceASecondWhileTheShipIsInItAndSilencesTheMusic) {
    auto& lava = SpawnAt<LavaField>("Places/LavaField", {0, 0, 30});
    RunSeconds(2);
    ASSERT_TRUE(BrinkoAudioManager::BGMManager->IsPlaying());
    MoorAt({0, 0, 30});
    EXPECT_TRUE(lava.IsBurning());
    // The first burn is due after a full second in the lava: it is absent at about 0.5 seconds and
    // present at about 1.1.
    RunSeconds(0.5f);
    EXPECT_FALSE(StatusEffect::TargetHasStatusEffect(Player().Self(), E_STATUS_EFFECT::DOT))
        << "the first burn is a second in";
    RunSeconds(0.6f);
    EXPECT_TRUE(StatusEffect::TargetHasStatusEffect(Player().Self(), E_STATUS_EFFECT::DOT));
    EXPECT_EQ(lava.HitEnts.size(), 1u);
    EXPECT_FALSE(BrinkoAudioManager::BGMManager->IsPlaying());

    // The burning runs on a pauseable timed call. The count must not grow on a second entry, or
    // two ticks would burn the ship at once.
    const int queued = GameManager::Instance()->BrinkoInvokes_Pauseable.Count();
    lava.OnPlayerEnter();
    EXPECT_EQ(GameManager::Instance()->BrinkoInvokes_Pauseable.Count(), queued) << "entering again keeps one tick";
    MoorAt({0, 0, -30});
    EXPECT_FALSE(lava.IsBurning());
    RunSeconds(2);
    EXPECT_TRUE(BrinkoAudioManager::BGMManager->IsPlaying()) << "the music comes back";
}

TEST_F(Hazards, ALavaFieldSwitchedOffWithTheShipInsideLetsTheMusicBackIn) {
    auto& lava = SpawnAt<LavaField>("Places/LavaField", {0, 0, 30});
    RunSeconds(2);
    MoorAt({0, 0, 30});
    ASSERT_TRUE(lava.IsBurning());
    // The ship does not sail out here, so the field has to end the burning and release the music
    // as it is switched off.
    lava.Self().SetActive(false);
    EXPECT_FALSE(lava.IsBurning());
    RunSeconds(2);
    EXPECT_TRUE(BrinkoAudioManager::BGMManager->IsPlaying());
}

TEST_F(Hazards, LavaBurnsWhereThereIsNoMusicToSilence) {
    auto& lava = SpawnAt<LavaField>("Places/LavaField", {0, 0, 30});
    // The manager is a shared static, so it is taken out for this test and put back at the end.
    // The checks between are EXPECTs, which do not leave the function early and skip the
    // restoring.
    const Ref<BrinkoBGMManager> music = std::exchange(BrinkoAudioManager::BGMManager, nullptr);
    MoorAt({0, 0, 30});
    EXPECT_TRUE(lava.IsBurning());
    MoorAt({0, 0, -30});
    EXPECT_FALSE(lava.IsBurning());
    BrinkoAudioManager::BGMManager = music;
}

TEST_F(Hazards, ARockLetsOutTheUnitItRoseUnderAndThenBlocksIt) {
    BrinkoEnemy& unit = SpawnAt<BrinkoEnemy>("Units/Human/Ship_Small", {4, 0, 12});
    RunFrames();
    auto& spawner = SceneObject::Create("Spawner").Add<LavaRockSpawner>();
    spawner.Self().SetPosition({4, 0, 12});
    spawner.PooledMeshToSpawn = E_POOL_MESH::LAVA_ROCK;
    // With no speed the rock stays where it rose, around the unit, and it is the unit that gets
    // moved away.
    spawner.MoveSpeedRange = {0, 0};
    spawner.SpawnRock();
    // One rock is enough to watch.
    spawner.SetEnabled(false);
    Collider* rock = nullptr;
    for (const Ref<LavaRock>& each : Scene::FindAll<LavaRock>())
        rock = each->ColliderComp.Get();
    ASSERT_TRUE(rock);
    RunFrames(3);
    // Were the rock solid while it overlaps the unit, the unit would be caught inside it.
    EXPECT_TRUE(rock->IsTrigger) << "passable while the unit is inside it";
    unit.Self().SetPosition({4, 0, 16});
    RunFrames(3);
    EXPECT_FALSE(rock->IsTrigger) << "solid once the unit is out";
    RunSeconds(6.2f);
    EXPECT_FALSE(rock->Self().IsActive()) << "gone six seconds after it rose";
}

TEST_F(Hazards, APortalJumpSpinsTheShipOverAndMovesWhatFollowsByHalf) {
    auto& elf = SpawnAt<TeleportVolume>("Places/Portal", {0, 0, 20});
    auto& dwarf = SpawnAt<TeleportVolume>("Places/Portal", {40, 0, 60});
    TeleportVolume::SetUpPortals(&elf, &dwarf, true);
    int used = 0;
    // The two listeners count the jumps and keep the shift reported to things that follow the
    // ship.
    elf.OnPortalUsed.Add(Owner(), [&] { ++used; });
    Vec2 shift{0};
    GameManager::OnPlayerTeleported.Add(Owner(), [&](Vec2 half) { shift = half; });

    MoorAt({0.5f, 0, 20});
    EXPECT_FALSE(Player().MotorComponent()->CanMove);
    // The spin lasts three seconds. With the three frames in MoorAt the ship is checked at about
    // 2.95, still at the source, and again at about 3.25, at the far portal.
    RunSeconds(2.9f);
    EXPECT_LT(Distance(Player().Self().Position(), {0, 0, 20}), 1) << "still spinning at the source";
    RunSeconds(0.3f);
    EXPECT_LT(Distance(Player().Self().Position(), {40, 0, 60}), 0.01f);
    EXPECT_EQ(used, 1);
    // The jump goes from x 0 to x 40, so half of it is 20; the band of one unit leaves room for
    // the ship's place at the start.
    EXPECT_GT(shift.x, 19);
    EXPECT_LT(shift.x, 21);
    EXPECT_FALSE(dwarf.CanTeleport) << "it does not send the ship straight back";
    EXPECT_TRUE(elf.CanTeleport);

    // The arrival portal begins to count its two seconds when the ship leaves, so she has to be
    // moved off it first.
    MoorAt({40, 0, 70});
    RunSeconds(2.2f);
    EXPECT_TRUE(dwarf.CanTeleport) << "open again two seconds after the ship left it";
}

TEST_F(Hazards, AHitDuringTheSpinBreaksItOffAndClosesThePortals) {
    auto& elf = SpawnAt<TeleportVolume>("Places/Portal", {0, 0, 20});
    auto& dwarf = SpawnAt<TeleportVolume>("Places/Portal", {40, 0, 60});
    TeleportVolume::SetUpPortals(&elf, &dwarf, true);
    MoorAt({0.5f, 0, 20});
    RunSeconds(1);
    // The hit falls one second into the three of the spin. It gives the helm back at once and
    // cancels the move to the far portal.
    Player().Hit(5);
    EXPECT_TRUE(Player().MotorComponent()->CanMove);
    RunSeconds(3);
    EXPECT_LT(Distance(Player().Self().Position(), {0, 0, 20}), 1.5f) << "left near the source";
    EXPECT_FALSE(elf.CanTeleport);
    // 3 and 7.5 seconds make 10.5 since the hit, just past the ten for which the portal stays
    // closed.
    RunSeconds(7.5f);
    EXPECT_TRUE(elf.CanTeleport) << "open ten seconds after the hit";
}

TEST_F(Hazards, AnEnemyByThePortalRefusesTheJumpAndTheNoticeShowsOnce) {
    auto& elf = SpawnAt<TeleportVolume>("Places/Portal", {0, 0, 20});
    auto& dwarf = SpawnAt<TeleportVolume>("Places/Portal", {40, 0, 60});
    TeleportVolume::SetUpPortals(&elf, &dwarf, true);
    // The enemy is under three units from the portal's centre, near enough to block it.
    SpawnAt<BrinkoEnemy>("Units/Human/Ship_Small", {2, 0, 22});
    RunFrames();
    EXPECT_TRUE(TeleportVolume::CanShowPortalBlockedMsg);
    MoorAt({0.5f, 0, 20});
    // Longer than the three seconds of a spin, so a jump that had begun in spite of the enemy
    // would have moved the ship by now.
    RunSeconds(3.5f);
    EXPECT_LT(Distance(Player().Self().Position(), {0.5f, 0, 20}), 0.01f) << "refused";
    EXPECT_FALSE(TeleportVolume::CanShowPortalBlockedMsg) << "its notice is up";
    EXPECT_TRUE(std::ranges::any_of(Messages, [](const std::string& line) {
        return line.find("Can't Teleport: Enemies close or has bounty") != std::string::npos;
    }));
    EXPECT_TRUE(elf.CanTeleport) << "a refusal does not close it";
}

TEST_F(Hazards, TheWizardTowerServesEachListenerOnceAndSummonsOneGuardian) {
    auto& tower = SpawnAt<Interactable_WizardTower>("Places/WizardTower", {0, 0, 8});
    RunFrames();
    int served = 0;
    tower.OnInteractEvent.Add(Owner(), [&] { ++served; });
    tower.OnInteract();
    // The listener is dropped or passed over after its first call, so the second interaction
    // leaves the count at one.
    tower.OnInteract();
    EXPECT_EQ(served, 1);

    tower.SpawnEntity();
    tower.SpawnEntity();
    ASSERT_TRUE(tower.SpawnedEntity);
    EXPECT_TRUE(tower.SpawnedEntity->GodMode);
    // The tower's own mesh is hidden while the guardian is out and comes back when its removal is
    // asked for.
    EXPECT_FALSE(tower.MeshHolder->IsActive());
    tower.DestroyEntity();
    EXPECT_TRUE(tower.MeshHolder->IsActive());
    RunFrames(2);
    EXPECT_TRUE(tower.SpawnedEntity) << "it stays while the tower is on screen";
    // Removal is put off until the tower is out of view, so the ship is taken far away to let it
    // happen.
    MoorAt({0, 0, -80});
    RunFrames(3);
    EXPECT_FALSE(tower.SpawnedEntity);
}

} // namespace
} // namespace skerrow
