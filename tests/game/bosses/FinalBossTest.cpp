#include "engine/base/Lists.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "game/bosses/BrinkoEnemy_FinalBoss.h"
#include "game/bosses/final/FinalBossCinematic.h"
#include "game/bosses/final/FinalBossStates.h"
#include "game/bosses/final/StateMachine_FinalBoss.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/managers/BrinkoWaterController.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/cards/UIBrinkoDragDropItem.h"
#include "game/hud/slots/UIItemSlots.h"
#include "game/hud/trident/UITridentProgress.h"
#include "game/items/Item_Trident.h"
#include "game/menus/gameover/UISecondLifeScreen.h"
#include "game/menus/modals/UINotificationWindow.h"
#include "game/missions/MissionManager.h"
#include "game/world/chunks/Placeholders.h"
#include "game/world/pickups/CollectableItem_MoveToPlayer.h"
#include "game/world/pickups/SpawnCollectableOnDeath.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

/// The drowned arena a little ahead of the ship, its leviathan woken as the cinematic's end wakes it.
class FinalBoss : public SeaTest {
protected:
    FinalBoss() {
        DropAnchor();
        Arena = &SpawnCopy(Resources::Require<SceneObject>("Arena/Arena"), Player().Self().Position() + Vec3(0, 0, 14),
                           Quat());
        Arena->SetActive(true);
        RunFrames();
    }

    BrinkoEnemy_FinalBoss& WakeBoss() const {
        SceneObject* boss = Arena->FindChild("Boss");
        boss->SetActive(true);
        RunSeconds(StateMachine_FinalBoss::StartDelay + 0.5f);
        return boss->Require<BrinkoEnemy_FinalBoss>();
    }

    static int DeathMessages() {
        int count = 0;
        if (UINotificationWindow::Window && UINotificationWindow::Window->DisplayText &&
            UINotificationWindow::Window->DisplayText->Text == BrinkoEnemy_FinalBoss::DeathMessage)
            ++count;
        for (const auto& queued : UINotificationWindow::Notifications)
            count += queued.message == BrinkoEnemy_FinalBoss::DeathMessage ? 1 : 0;
        return count;
    }

    SceneObject* Arena = nullptr;
};

TEST_F(FinalBoss, ASecondBlowOnADeadBossTellsOfTheVictoryOnceAndRefusesEveryPhaseButDeath) {
    BrinkoEnemy_FinalBoss& boss = WakeBoss();
    auto& machine = boss.Self().Require<StateMachine_FinalBoss>();
    EXPECT_TRUE(std::dynamic_pointer_cast<FinalBossAttackState_Idle>(machine.CurrentState()));
    EXPECT_FALSE(boss.GodMode);

    boss.Kill();
    boss.Kill();
    EXPECT_TRUE(std::dynamic_pointer_cast<FinalBossAttackState_Dead>(machine.CurrentState()));
    machine.SwitchState(std::make_shared<FinalBossAttackState_Idle>(machine));
    EXPECT_TRUE(std::dynamic_pointer_cast<FinalBossAttackState_Dead>(machine.CurrentState()));
    EXPECT_FALSE(Game().IsFightingFinalBoss);
    RunSeconds(BrinkoEnemy_FinalBoss::SHOW_DEATH_MESSAGE_DELAY + 0.5f);
    EXPECT_EQ(DeathMessages(), 1);
}

// The fight's view stands far behind the ship; home again, she must not start at the top edge of the normal view
// and drift down into it: the camera stands at once where the type left highest puts it.
TEST_F(FinalBoss, CarriedHomeAfterTheKillTheCameraStandsOverTheShipAtOnce) {
    BrinkoEnemy_FinalBoss& boss = WakeBoss();
    InGameCamera& eye = *InGameCamera::Instance();
    eye.AddOffsetType(E_CAMERA_OFFSET_TYPE::FINAL_BOSS);
    RunSeconds(4);
    boss.OnFinalBossKilled();
    RunFrames(2);
    ASSERT_NE(eye.HighestOffsetType(), E_CAMERA_OFFSET_TYPE::FINAL_BOSS);
    const Vec3 offset = eye.GetOffsetPosition(eye.HighestOffsetType());
    EXPECT_EQ(eye.TargetOffset, offset);
    EXPECT_LT(Distance(eye.Self().Position(), Player().GetDamageTargetPosition() + offset), 0.1f);
    EXPECT_NEAR(eye.Self().Euler().x, InGameCamera::STARTING_X_ROTATION, 0.01f);
}

// The fight's view stands over the ship at the final fight's pitch; from each place where she fights the leviathan
// (the arrival mark, the volleys' nearest and farthest marks), the whole leviathan shows below the boss's panel and
// the wanted bar along the top, and the ship well above the item bar along the bottom.
TEST_F(FinalBoss, FromWhereSheFightsTheLeviathanShowsWholeBelowTheTopBars) {
    SceneObject& leviathan = WakeBoss().Self();
    InGameCamera& eye = *InGameCamera::Instance();
    const Camera& view = eye.Self().Require<Camera>();
    eye.AddOffsetType(E_CAMERA_OFFSET_TYPE::FINAL_BOSS);
    // Down from the top of the window, as fractions of its height: the boss's panel ends at 195 of 720 pixels, the
    // item bar begins at 640, and the ship keeps some 60 above it, room for the numbers that rise over her.
    constexpr float PanelFoot = 0.28f, ItemBarTop = 0.88f, ShipFoot = 0.8f;
    const auto fromTop = [&](Vec3 point) { return 1 - view.WorldToViewport(point).y; };
    const Vec3 arrival = Arena->FindChild("Arrival")->Position() + Vec3(0, 0, 3);
    for (const Vec3 place : {arrival, Arena->Position() + Vec3(-4, 0, -4), Arena->Position() + Vec3(0, 0, -9)}) {
        Player().Self().SetPosition(WithY(place, Player().Self().Position().y));
        RunSeconds(6);
        Bounds body{Vec3(1e9f), Vec3(-1e9f)};
        for (const Ref<MeshRenderer>& part : leviathan.GetAllInChildren<MeshRenderer>())
            body.Enclose(part->WorldBounds());
        ASSERT_LT(body.Min.y, body.Max.y);
        for (const Vec3 corner : {body.Min, body.Max, Vec3(body.Min.x, body.Max.y, body.Max.z),
                                  Vec3(body.Max.x, body.Max.y, body.Min.z), Vec3(body.Min.x, body.Min.y, body.Max.z)}) {
            EXPECT_GT(fromTop(corner), PanelFoot) << place.x << "," << place.z;
            EXPECT_LT(fromTop(corner), ItemBarTop) << place.x << "," << place.z;
        }
        EXPECT_LT(fromTop(Player().GetDamageTargetPosition()), ShipFoot) << place.x << "," << place.z;
    }
}

// The ring gives the sea to no people, but she may cross a border before it carries her in, and the arena itself
// straddles one: whatever she crossed last, the fight is fought on the arena's own water.
TEST_F(FinalBoss, CarriedIntoTheArenaSheFightsOnItsOwnWaterWhateverBorderSheCrossedLast) {
    const BrinkoWaterController& water = *GameManager::WATER_CONTROLLER;
    const auto lookOf = [&](E_WORLD_LOCALE locale) {
        return std::ranges::find(water.LocaleWaterProperties, locale, &LocaleWaterProperty::Locale)->MainColor;
    };
    Game().ChangeLocale(E_WORLD_LOCALE::DWARF);
    RunSeconds(water.TimeToTransition / 2);
    Arena->FindChild("Preparation")->Require<FinalBossCinematicPreparationTrigger>().TeleportPlayerToPosition();
    RunSeconds(water.TimeToTransition);
    EXPECT_EQ(water.WaterMaterial->GetColor("_Color"), lookOf(E_WORLD_LOCALE::NONE));

    Game().ChangeLocale(E_WORLD_LOCALE::VIKING);
    RunSeconds(water.TimeToTransition * 2);
    EXPECT_EQ(water.WaterMaterial->GetColor("_Color"), lookOf(E_WORLD_LOCALE::NONE));
}

// The leviathan dead, the arena's rim may still fire on the ship while the victory's message is on show. The fight is
// won: she stays afloat whatever hits her, the message runs its course and carries her home, and once home she can be
// hurt again.
TEST_F(FinalBoss, HitToNothingDuringTheVictoryTheShipStaysAfloatAndIsCarriedHome) {
    SceneObject& home = Spawn("{components: {PlayerSpawnPoint: {Locale: HUMAN}}}");
    home.SetPosition(Player().Self().Position() + Vec3(60, 0, -80));
    BrinkoEnemy_FinalBoss& boss = WakeBoss();
    boss.Kill();
    const int health = Player().Health();
    RunSeconds(4);
    Player().Hit(Player().MaxHealth() * 2);
    RunSeconds(BrinkoEnemy_FinalBoss::SHOW_DEATH_MESSAGE_DELAY - 4 + 0.5f);
    ASSERT_EQ(DeathMessages(), 1);
    Player().Hit(Player().MaxHealth() * 2);
    RunFrames(2);
    EXPECT_EQ(DeathMessages(), 1) << "the message is still on show";
    EXPECT_EQ(Player().Health(), health);

    RunSeconds(UINotificationWindow::DefaultLifetime + 0.5f);
    EXPECT_LT(Distance(Player().Self().Position(), home.Position()), 0.1f);
    Player().Hit(1);
    EXPECT_LT(Player().Health(), health);
}

// A second chance bought just before the kill ends its seconds of safety while the victory's message runs: its end must
// not lift the victory's own.
TEST_F(FinalBoss, ASecondChanceThatRunsOutDuringTheVictoryLeavesTheShipAfloat) {
    BrinkoEnemy_FinalBoss& boss = WakeBoss();
    Player().Hit(Player().Health() - 1);
    GameManager::TogglePause(true);
    Game().StartRoutine(SecondLife::Revive(nullptr, Player().MaxHealth()));
    RunSeconds(1);
    boss.Kill();
    const int health = Player().Health();
    RunSeconds(4);
    Player().Hit(Player().MaxHealth() * 2);
    RunFrames(2);
    EXPECT_EQ(Player().Health(), health);
}

// Copies are woken as they are placed, so that the tentacles fight and, once sunk, let the leviathan surface.
TEST_F(FinalBoss, TheTentaclesFightAndOnceSunkTheBossSurfacesAndIdles) {
    BrinkoEnemy_FinalBoss& boss = WakeBoss();
    auto& machine = boss.Self().Require<StateMachine_FinalBoss>();
    // Past the idle phase's own switch, which would otherwise cut the dive short.
    RunSeconds(FinalBossAttackState_Idle::Duration);
    machine.SwitchState(std::make_shared<FinalBossAttackState_SpawnWhipTentacles>(machine));
    RunSeconds(6);
    const auto phase = std::dynamic_pointer_cast<FinalBossAttackState_SpawnWhipTentacles>(machine.CurrentState());
    ASSERT_TRUE(phase);
    ASSERT_EQ(phase->Entities.size(), 4u);
    for (const Ref<BrinkoAIEntity>& tentacle : phase->Entities)
        EXPECT_TRUE(tentacle->IsAggro());
    for (const Ref<BrinkoAIEntity>& tentacle : std::vector(phase->Entities))
        tentacle->Kill();
    EXPECT_TRUE(phase->Entities.empty());
    RunSeconds(4.5f + FinalBossAttackState_MoveAboveWater::Duration + 0.5f);
    EXPECT_TRUE(std::dynamic_pointer_cast<FinalBossAttackState_Idle>(machine.CurrentState()) ||
                std::dynamic_pointer_cast<FinalBossAttackState_ProjectileAttack>(machine.CurrentState()));
}

// The cinematic lands the bridge; the leviathan's death sinks it, and it stays sunk once the sink is over.
TEST_F(FinalBoss, TheBridgeThatTheCinematicLandedStaysSunkAfterTheKill) {
    SceneObject* cinematic = Arena->FindChild("Cinematic");
    auto& sequence = cinematic->Require<BrinkoCinematic_FinalBoss>();
    SceneObject* bridge = cinematic->FindChild("Bridge");
    ASSERT_TRUE(bridge);
    sequence.GameEvent_OnMissionInitialized();
    RunFrames();
    Player().Self().SetPosition(cinematic->Position());
    RunFrames(3);
    ASSERT_TRUE(sequence.HasBeenTriggered);
    SceneObject* boss = Arena->FindChild("Boss");
    ASSERT_TRUE(RunUntil([&] { return boss->IsActiveInScene(); }, sequence.SequenceLength() + 1));
    EXPECT_NEAR(bridge->LocalPosition().y, 0.5f, 0.05f) << "the bridge has landed";
    RunSeconds(StateMachine_FinalBoss::StartDelay + 0.5f);

    boss->Require<BrinkoEnemy_FinalBoss>().Kill();
    const auto sunk = [&] { return bridge->LocalPosition().y < -4; };
    ASSERT_TRUE(RunUntil(sunk, 10));
    for (int frame = 0; frame < 6 * 60; ++frame) {
        RunFrames();
        ASSERT_TRUE(sunk()) << "the bridge stood again " << frame << " frames after it sank, at "
                            << bridge->LocalPosition().y;
    }
}

TEST_F(FinalBoss, EnteringTheWayInWithoutTheTridentLeavesItForALaterEntry) {
    SceneObject* way = Arena->FindChild("Preparation");
    way->Require<FinalBossCinematicPreparationTrigger>().GameEvent_OnMissionInitialized();
    RunFrames();
    Player().Self().SetPosition(way->Position());
    RunFrames(3);
    EXPECT_FALSE(way->Require<FinalBossCinematicPreparationTrigger>().HasBeenTriggered);
}

// The way in takes the ship out of every people's waters; the sea there has no banner, and that is no fault.
TEST_F(FinalBoss, EnteringTheWayInWithTheTridentLeavesEveryPeoplesWatersQuietly) {
    Profile().PlayerInventory.GiveItem("trident", 1);
    Profile().GiveItem(Profile().NextShipID, E_SLOT_TYPE::ACTIVE, "trident", 0);
    PlayerProfile::RefreshShipInventory();
    Game().CurrentLocale = E_WORLD_LOCALE::HUMAN;
    SceneObject* way = Arena->FindChild("Preparation");
    way->Require<FinalBossCinematicPreparationTrigger>().GameEvent_OnMissionInitialized();
    RunFrames();
    Player().Self().SetPosition(way->Position());
    RunFrames(3);
    ASSERT_TRUE(way->Require<FinalBossCinematicPreparationTrigger>().HasBeenTriggered);
    EXPECT_TRUE(RunUntil([&] { return Game().CurrentLocale == E_WORLD_LOCALE::NONE; }, 10));
}

// The whole end of the fight, on the real arena: the guards' glow fills the trident, the leviathan beaten to half its
// health raises it, and, charged, it strikes the boss dead and is spent, off its slot and out of the hold.
TEST_F(FinalBoss, TheGuardsGlowChargesTheTridentWhichFinishesTheBossAtHalfHealthAndIsSpent) {
    Spawn("{components: {MissionManager: }}");
    Profile().PlayerInventory.GiveItem("trident", 1);
    Profile().GiveItem(Profile().NextShipID, E_SLOT_TYPE::ACTIVE, "trident", 0);
    PlayerProfile::RefreshShipInventory();
    auto& trident = dynamic_cast<Item_Trident&>(*Player().GetItemByTag(E_SLOT_TYPE::ACTIVE, 0));
    for (const Ref<UIItemSlots>& bar : Scene::FindAll<UIItemSlots>())
        bar->RefreshItemSlots();
    RunSeconds(0.5f);
    ASSERT_TRUE(trident.ProgressTracker);
    const Ref<UIBrinkoDragDropItem> slot = trident.ItemSlot;
    BrinkoEnemy_FinalBoss& boss = WakeBoss();
    // Beaten to half its health at the surface; the trident waits for its glow.
    for (int blow = 0; blow < 20 && boss.GetHealthDelta() > 0.5f; ++blow)
        boss.Hit(boss.GetMaxHealth() / 10, false, false, false);
    ASSERT_LE(boss.GetHealthDelta(), 0.5f);
    RunSeconds(1.5f);
    EXPECT_FALSE(trident.Trident) << "the trident has no glow yet";

    // The guards, made as the arena's slot makes them, spill their glow on the water; the ship sweeps it up.
    for (const Ref<DynamicDummy>& place : Arena->GetAllInChildren<DynamicDummy>(Inactive::Include))
        place->Spawn();
    RunFrames();
    std::vector<Ref<BrinkoAIEntity>> guards;
    for (const Ref<SpawnCollectableOnDeath_TridentGlowBall>& drop :
         Scene::FindAll<SpawnCollectableOnDeath_TridentGlowBall>())
        if (drop->Entity && !Contains(guards, drop->Entity))
            guards.push_back(drop->Entity);
    ASSERT_EQ(guards.size(), 4u);
    for (const Ref<BrinkoAIEntity>& guard : guards)
        guard->Kill();
    RunFrames(2);
    const std::vector<Ref<CollectableItem_TridentGlowBall>> balls = Scene::FindAll<CollectableItem_TridentGlowBall>();
    EXPECT_GE(balls.size(), 50u);
    for (const Ref<CollectableItem_TridentGlowBall>& ball : balls) {
        if (!ball || !ball->Self().IsActiveInScene())
            continue;
        Player().Self().SetPosition(WithY(ball->Self().Position(), 0));
        RunSeconds(0.4f);
    }
    EXPECT_EQ(trident.ProgressTracker->ProgressString(), "50 / 50");
    EXPECT_TRUE(RunUntil([&] { return trident.IsCharged; }, 10));
    MissionManager& missions = *MissionManager::Instance;
    EXPECT_TRUE(RunUntil([&] { return missions.CanActivateTrident; }, 60)) << "the boss comes up for it";
    int activations = 0;
    missions.OnTridentActivated.Add(Owner(), [&] { ++activations; });
    trident.CooldownTimer = 0;
    trident.OnOwningSlotPressed(true);
    trident.OnOwningSlotPressed(false);
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(RunUntil([&] { return boss.IsDead(); }, 10));
    EXPECT_EQ(Profile().PlayerInventory.GetTotalItemCount("trident"), 0);
    EXPECT_FALSE(slot && slot->Item);
    EXPECT_THAT(Profile().GetPlayerShip(Profile().NextShipID).GetItemsBySlot(E_SLOT_TYPE::ACTIVE),
                testing::Not(testing::Contains("trident")));
}

} // namespace
} // namespace skerrow
