/*
 * Runs the fight at a boss camp from entry to victory or retreat. The player's ship entering the
 * trigger sets the game-wide IsBossCampAggroed flag, music and health bars, and the bosses wake
 * once the first of them is on screen. Meanwhile a routine watches whether the ship has left, and
 * ResetCamp then puts the bosses back to rest and lets them heal. DestroyCamp is the other end: it
 * gives out the rewards and removes the camp. Both ends clear the flag, without which no camp
 * could start another fight.
 */
#include "game/bosses/BossCamp.h"

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/ai/bounty/BountyManager.h"
#include "game/ai/parts/Recovery.h"
#include "game/bosses/BrinkoBoss.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/bars/UIHealthbar.h"
#include "game/progression/rewards/BossItemReward.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"
#include "game/world/IDiscoverable.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/pickups/CollectableItem_MoveToPlayer.h"
#include "game/world/triggers/Notifiers.h"

namespace skerrow {
namespace {

// Seconds after entry before retreat is checked, so a ship still near the line does not end the
// fight as it begins.
constexpr float RetreatGrace = 3;
constexpr float HealDelay = 5;
constexpr float RewardScatter = 2;
constexpr float CentreSearchRadius = 1;
constexpr int MostCentreColliders = 5;
constexpr float DestroyDelay = 1;
constexpr float HealthDriftSpeed = 1, HealthDriftDrag = 0.25f, HealthDriftAngularDrag = 0.05f;

/// Runs the HUD step now, or once the bounty bar has made way for it.
void AfterBountyBar(float delay, void (*step)()) {
    if (BountyManager::ChaseIsOn())
        InvokePauseable(GameManager::Instance().Get(), step, delay);
    else
        step();
}

} // namespace

REFLECT(BossCamp, Component, FIELDS(EntrySize, UnaggroPoint, OnAggroed, OnUnaggroed, AnimationDelay));

void BossCamp::OnCreate() {
    ColliderComponent = Self().Get<SphereCollider>();
    if (!ColliderComponent)
        return;
    ColliderComponent->IsTrigger = true;
    ColliderComponent->Radius = EntrySize;
}

void BossCamp::OnFirstFrame() {
    Bosses.clear();
    // Inactive children are included, so a boss that is still switched off belongs to the fight
    // too.
    for (BrinkoBoss* boss : Self().GetAllInChildren<BrinkoBoss>(Inactive::Include))
        Bosses.emplace_back(boss);
    if (Bosses.empty()) {
        Log::Error("{} Start: There are no bosses in boss camp!", ClassName());
        return;
    }
    // The first boss found gives the whole camp its name, reward type and music.
    BossName = Bosses.front()->EntityName;
    BossType = Bosses.front()->BossType;
    MusicToPlay = Bosses.front()->BattleMusic;
}

// A boss that no longer exists counts as dead, and so an empty list gives true.
bool BossCamp::AllBossesDead() const {
    return std::ranges::all_of(Bosses, [](const Ref<BrinkoBoss>& boss) { return !boss || boss->Health() <= 0; });
}

Ref<BrinkoBoss> BossCamp::FirstBoss() const {
    const auto found = std::ranges::find_if(Bosses, [](const Ref<BrinkoBoss>& boss) { return bool(boss); });
    return found == Bosses.end() ? nullptr : *found;
}

Ref<UIBossHealthbar> BossCamp::GetBossHealthbar() const {
    if (!InGameHUD::Instance)
        return nullptr;
    // Counts the entries in the list, including those whose boss is gone. The bar is narrow as
    // soon as there is more than one.
    return Bosses.size() == 1 ? InGameHUD::Instance->SpawnWideHealthbar() : InGameHUD::Instance->SpawnNarrowHealthbar();
}

void BossCamp::OnTriggerEnter(Collider& other) {
    GameManager* game = GameManager::Instance().Get();
    // The flag is shared by all camps, so one fight at a time is possible, and entering again
    // during a fight does nothing.
    if (!game || game->IsBossCampAggroed || other.IsTrigger || !ColliderIsPlayer(other))
        return;
    game->IsBossCampAggroed = true;

    BrinkoAudioManager::BGMManager->BossMusic = MusicToPlay;
    BrinkoAudioManager::BGMManager->PlayBGM(MusicToPlay, 1, true, true);
    for (const Ref<BrinkoBoss>& boss : Bosses) {
        if (!boss)
            continue;
        // A retreat shortly before may have left a heal on the boss, which would otherwise work
        // during the new fight.
        DestroyComponent<HealOverTime_Delayed>(boss->Self());
        boss->SetupHealthbar(GetBossHealthbar().Get());
    }
    AfterBountyBar(AnimationDelay, [] {
        if (InGameHUD::Instance)
            InGameHUD::Instance->ActivateBossHealthBar();
    });
    WatchedBoss = FirstBoss();
    // The bosses stay inactive until this notice calls CheckOnScreen. One boss is watched on
    // behalf of all.
    if (WatchedBoss)
        NotifyOnScreen(&WatchedBoss->Self(), {this, &BossCamp::CheckOnScreen}, 0);
    if (InGameHUD::Instance)
        InGameHUD::Instance->SetBossNameText(BossName);

    // Ends a distance check left from an earlier fight, so that only one runs.
    StopAllRoutines();
    StartRoutine(UnaggroDistanceCheck());
    GameManager::OnBossAggroed.Raise();
}

void BossCamp::CheckOnScreen() {
    // Cleared because the notice has done its work; ResetCamp then has none to remove.
    WatchedBoss = nullptr;
    OnAggroed.Raise();
    for (const Ref<BrinkoBoss>& boss : Bosses)
        if (boss)
            boss->ActivateBoss();
}

Routine BossCamp::UnaggroDistanceCheck() {
    co_await Seconds(RetreatGrace);
    Ref<Ship> ship = GameManager::GetPlayer();
    // ResetCamp clears the flag, so the loop ends by itself on the frame after a retreat.
    while (GameManager::Instance() && GameManager::Instance()->IsBossCampAggroed) {
        // A ship swapped mid-fight must still be able to leave it, or no camp could ever fight again.
        if (!ship)
            ship = GameManager::GetPlayer();
        if (ship && UnaggroPoint && HasLeftArena(ship->GetDamageTargetPosition()))
            ResetCamp();
        co_await NextFrame();
    }
}

bool BossCamp::HasLeftArena(Vec3 ship) const {
    // Back over the line of retreat; or as far off the other way, round the arena's shore, as a ship that came to a
    // gate still shut and sailed on: that fight could never end, and no other boss would ever wake while it was on.
    const Vec3 camp = Self().Position(), retreat = UnaggroPoint->Position();
    // With the camp at x 0, z 0 and the retreat point at x 0, z -30, a ship at x 20, z -10 is
    // still in: its squared distance is 500 against 900. At x 25, z 20 it is 1025, so it has left.
    // At z -30 or below it is out whatever its x.
    return ship.z <= retreat.z || GetSqrDistXZ(ship, camp) > GetSqrDistXZ(retreat, camp);
}

void BossCamp::ResetCamp() {
    if (GameManager::Instance())
        GameManager::Instance()->IsBossCampAggroed = false;
    for (const Ref<BrinkoBoss>& boss : Bosses) {
        if (!boss)
            continue;
        boss->DeactivateBoss();
        // Healing waits for HealDelay, and a new entry removes it.
        StartHealOverTime(&boss->Self(), HealDelay);
    }
    OnUnaggroed.Raise();
    // WatchedBoss is still set only if the boss has not yet been seen. Left in place, the notice
    // would wake the bosses after the reset.
    if (WatchedBoss)
        DestroyComponent<BrinkoNotifyIsOnScreen>(WatchedBoss->Self());
    WatchedBoss = nullptr;
    if (InGameHUD::Instance)
        InGameHUD::Instance->DeactivateBossHealthBar();
    BrinkoAudioManager::BGMManager->UnPauseBGM(false);
    if (ColliderComponent)
        ColliderComponent->Radius = EntrySize;
    RaiseUnaggroed();
}

void BossCamp::RaiseUnaggroed() const {
    AfterBountyBar(AnimationDelay, [] { GameManager::OnBossUnaggroed.Raise(); });
}

// Takes the island whose trigger lies about the camp as the centre, or the player's position if
// none is found, with the height flattened either way.
Vec3 BossCamp::GetCenterPosition() const {
    const Found<Collider*> islands = Physics::OverlapSphere(
        Self().Position(), CentreSearchRadius, ISLAND_TRIGGER_LAYER_MASK, MostCentreColliders, Triggers::Include);
    if (!islands.empty())
        return Flat(islands.front()->Self().Position());
    return Flat(GameManager::GetPlayerPosition());
}

void BossCamp::DestroyCamp() {
    // The won camp no longer watches the retreat: it must not reset a fight that another camp starts meanwhile.
    StopAllRoutines();
    // A scattered point for the case that no boss object is left; otherwise the last one in the
    // list sets the place below.
    Vec3 rewardPoint = Flat(GetCenterPosition() + Random.InsideSphere() * RewardScatter);
    for (const Ref<BrinkoBoss>& boss : Bosses) {
        if (!boss)
            continue;
        // Detached in its present pose, so that the boss is not destroyed along with the camp.
        boss->Self().SetParent(nullptr, Keep::WorldPose);
        rewardPoint = Flat(boss->GetDamageTargetPosition());
    }
    BossItemReward::SpawnReward(BossType, rewardPoint, GetCenterPosition());
    if (ChunkManager::Current)
        if (IDiscoverable* island = Self().GetInParents<IDiscoverable>(Inactive::Include))
            ChunkManager::Current->RemoveDiscoverable(island);
    SpawnHealth(rewardPoint);
    // The camp lives on for DestroyDelay, and the flag is cleared below. With the collider still
    // on, the ship could start the fight again in that time.
    if (ColliderComponent)
        ColliderComponent->SetEnabled(false);
    if (InGameHUD::Instance)
        InGameHUD::Instance->DeactivateBossHealthBar();
    RaiseUnaggroed();
    if (GameManager::Instance())
        GameManager::Instance()->IsBossCampAggroed = false;
    BrinkoAudioManager::BGMManager->UnPauseBGM(false);
    DestroyAfter(Self(), DestroyDelay);
}

void BossCamp::SpawnHealth(Vec3 position) const {
    // Taken from the pool only when there is a ship to drift to, or it would never go back.
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!ship)
        return;
    const Ref<CollectableItem_Health> health =
        BrinkoObjectManager::Instance->GetCollectable<CollectableItem_Health>(E_COLLECTABLE_ITEM::HEALTH_LARGE);
    if (!health)
        return;
    health->Self().SetPosition(position);
    // The ship's maximum health, so the amount fits however large that is.
    health->Amount = ship->GetMaxHealth();
    health->Self().SetActive(true);
    // The position passed in is already flattened, so the item drifts level with the water.
    const Vec3 towardsShip = Normalized(Flat(ship->GetDamageTargetPosition()) - position);
    health->SetVelocityTowardsDirection(towardsShip, HealthDriftSpeed, HealthDriftDrag, HealthDriftAngularDrag);
}

} // namespace skerrow
