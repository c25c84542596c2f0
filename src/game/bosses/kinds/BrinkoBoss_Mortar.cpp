/*
 * Fights with volleys of mortar shells aimed at circles on the water, with a nuke or swarm
 * missiles between them depending on the player's level. OnStart counts the points of a grid to
 * set the size of a volley, and Aggro takes that many circles and starts BattleTick and the minion
 * streams. For each volley the grid is moved ahead of the ship, the circles are laid on its points
 * and one shell is fired at each. Shells come from a pool, so the list of those in flight must be
 * rid of landed ones before it is counted or stashed.
 */
#include "game/bosses/kinds/BrinkoBoss_Mortar.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/base/Random.h"
#include "engine/scene/Reflect.h"
#include "game/attacks/NukeAttacks.h"
#include "game/attacks/ParticleAttacks.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/AnimationExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/core/statics/PlayerLevel.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"
#include "game/weapons/ProjectileSmart.h"

namespace skerrow {
namespace {

constexpr float CircleHeight = 0.1f;
constexpr float CirclesLinger = 1.15f;
constexpr float NukeVisualGap = 0.5f;

// An object that is not pooled counts as 0 for good, so its shell leaves the list only when the
// reference is empty.
int UsesEnded(const SceneObject& object) {
    const PoolObject* pooled = object.Get<PoolObject>();
    return pooled ? pooled->UsesEnded() : 0;
}

void PlaySound(E_GAME_SFX sound) {
    BrinkoAudioManager::SFXManager->PlaySFX(sound);
}

} // namespace

REFLECT_RECORD(MinionSpawnData, FIELDS(InitialDelay, TimeBetweenSpawns, EntityToSpawn));
REFLECT(MinionSpawner, Component, FIELDS(SpawnTransform, SpawnData),
        OPERATIONS(StartSpawningMinions, StopSpawningMinions));
REFLECT(BrinkoBoss_Mortar, BrinkoBoss,
        FIELDS(WeaponToFire, InAirVFX, OnSplashVFX, OnHitSFX, Muzzles, DamageRange, MortarTimer, TimeBetweenMortars,
               CircleAppearDelay, GridHolderPrefab, ForwardOffset, WaitTime, ProjHeight, ProjTime, SwarmMissiles,
               NukeVisual, Nuke, CircleRadius));

Routine MinionSpawnData::DoCountdown(float maxTime) {
    co_await GameManager::PlaySeconds(maxTime);
}

// Both parameters are taken by value because the routine outlives the call that started it. The
// gap is waited before each unit, the first included: a delay of 5 and a gap of 10 bring the first
// after 15 seconds.
Routine MinionSpawnData::StartSpawning(MinionSpawnData data, Ref<SceneObject> spawnTransform) {
    co_await DoCountdown(data.InitialDelay);
    while (spawnTransform && spawnTransform->IsActiveInScene()) {
        co_await DoCountdown(data.TimeBetweenSpawns);
        // The transform is tested again because it may have gone during the countdown.
        if (data.EntityToSpawn && spawnTransform) {
            SceneObject& minion =
                SpawnCopy(data.EntityToSpawn->Self(), spawnTransform->Position(), spawnTransform->Rotation());
            minion.SetActive(true);
            if (BrinkoAIEntity* unit = minion.Get<BrinkoAIEntity>())
                unit->Activate();
        }
        // A countdown of nothing ends at once, so a stream without a gap sends a unit a frame, not a crowd in one.
        if (data.TimeBetweenSpawns <= 0)
            co_await NextFrame();
    }
}

void MinionSpawner::StartSpawningMinions() {
    // Without this a second call would run every stream twice. Each stream then keeps its own
    // clock.
    StopAllRoutines();
    for (const MinionSpawnData& stream : SpawnData)
        StartRoutine(MinionSpawnData::StartSpawning(stream, SpawnTransform));
}

void BrinkoBoss_Mortar::OnStart() {
    BrinkoBoss::OnStart();
    if (!GridHolder && GridHolderPrefab)
        GridHolder = &SpawnCopy(*GridHolderPrefab);
    // The volley has one shell for each point in the rows: three rows of three make nine.
    NumMortars = 0;
    if (GridHolder)
        for (const SceneObject* row : GridHolder->Children())
            NumMortars += row->ChildCount();
    // The scaled range replaces the field, so running this again would scale it a second time.
    DamageRange = BrinkoStatics::ScaleBossDamage(DamageRange);
    if (SwarmMissiles)
        SwarmMissiles->Initialize(*this);
    if (Nuke)
        Nuke->Initialize(*this);
}

void BrinkoBoss_Mortar::Aggro() {
    BrinkoBoss::Aggro();
    // The circles are the boss's from now until it leaves the fight; the shells are taken shot by shot.
    while (std::ssize(TargetCircles) < NumMortars) {
        const Ref<SceneObject> circle =
            BrinkoObjectManager::Instance->GetWorldSprite<SceneObject>(E_WORLD_SPRITE::MORTAR_CIRCLE);
        // With no circle to add, the list would never reach NumMortars and the loop would not end.
        // The volley is then as small as the list.
        if (!circle)
            break;
        circle->SetLayerOfTree(Layer());
        circle->SetLocalScale(Vec3(CircleRadius));
        TargetCircles.push_back(circle);
    }
    if (MinionSpawner* spawner = Self().Get<MinionSpawner>())
        spawner->StartSpawningMinions();
    StartRoutine(BattleTick());
}

void BrinkoBoss_Mortar::UnAggro() {
    // The order matters here. The routines stop first, so no shell is fired during the cleanup,
    // and landed shells are forgotten before the rest are stashed, since a pooled shell may
    // already be in use elsewhere.
    StopAllRoutines();
    if (MinionSpawner* spawner = Self().Get<MinionSpawner>())
        spawner->StopSpawningMinions();
    ForgetLandedShells();
    for (const Shell& shell : Mortars)
        Stash(shell.Projectile);
    for (const Ref<SceneObject>& circle : TargetCircles)
        Stash(circle);
    Mortars.clear();
    TargetCircles.clear();
    BrinkoBoss::UnAggro();
}

int BrinkoBoss_Mortar::ShellsInFlight() {
    ForgetLandedShells();
    return static_cast<int>(Mortars.size());
}

// A shell is still this boss's while its count of ended uses equals the one noted at launch. If it
// was fired at 3 and now reads 4, that flight is over, even if the same object is in the air
// again.
void BrinkoBoss_Mortar::ForgetLandedShells() {
    std::erase_if(Mortars, [](const Shell& shell) {
        return !shell.Projectile || UsesEnded(shell.Projectile->Self()) != shell.Use;
    });
}

Routine BrinkoBoss_Mortar::BattleTick() {
    const int level = PlayerProfile::LoadedLevel();
    const bool nukes = level >= NukeLevel;
    while (IsAggro() && Health() >= 1) {
        co_await GameManager::WhilePaused();
        co_await Seconds(MortarTimer.GetRandom());
        co_await FireMortars();
        AIBehavior_Attack* special =
            nukes ? static_cast<AIBehavior_Attack*>(Nuke.Get()) : static_cast<AIBehavior_Attack*>(SwarmMissiles.Get());
        // A boss without the weapon for this level goes on with volleys alone.
        if (!special)
            continue;
        co_await Seconds(static_cast<float>(special->AttackCooldown.GetRandom()));
        // The nuke has its cooldown before and after it; the missiles have it only before, and the
        // next volley follows on MortarTimer.
        if (nukes) {
            co_await LaunchNuke();
            co_await Seconds(static_cast<float>(special->AttackCooldown.GetRandom()));
        } else {
            const Ref<Ship> player = GameManager::GetPlayer();
            special->Attack(0, *this, player.Get());
            special->Attack(1, *this, player.Get());
        }
    }
}

// Shows a rocket rising from each launcher, half a second apart, and makes the one real attack
// after the last. Four launchers delay it by two seconds.
Routine BrinkoBoss_Mortar::LaunchNuke() {
    for (const Ref<SceneObject>& launcher : WeaponTransforms) {
        co_await GameManager::WhilePaused();
        if (NukeVisual && launcher) {
            SceneObject& visual = SpawnCopy(NukeVisual->Self(), launcher->Position(), Quat());
            PlaySound(E_GAME_SFX::ROCKET);
            // The callback runs after this scope has ended, so it holds a reference it can test,
            // in case the visual is gone by then.
            const Ref<SceneObject> shown = &visual;
            InvokePauseable(
                this,
                [shown] {
                    if (shown)
                        Destroy(*shown);
                },
                GetAnimationTime(visual.Get<ClipPlayer>(), "up"));
        }
        co_await Seconds(NukeVisualGap);
    }
    if (Nuke)
        Nuke->Attack(0, *this, GameManager::GetPlayer().Get());
}

Routine BrinkoBoss_Mortar::FireMortars() {
    co_await Seconds(WaitTime);
    // Runs beside the firing, so shells may leave before the circles show. CircleAppearDelay must
    // be shorter than the volley and CirclesLinger together, or the circles would be switched on
    // after they were hidden below.
    StartRoutine(ShowTargetCircles());
    PlaySound(E_GAME_SFX::MORTAR_LAUNCH);
    // The aim is taken once a volley. Later shells still fall on the places marked now, wherever
    // the ship has gone since.
    PopulateTargetCircles();
    ForgetLandedShells();
    for (int index = 0; index < std::ssize(TargetCircles); ++index) {
        FireShell(index);
        co_await Seconds(TimeBetweenMortars);
    }
    co_await Seconds(CirclesLinger);
    for (const Ref<SceneObject>& circle : TargetCircles)
        if (circle)
            circle->SetActive(false);
    co_await NextFrame();
}

void BrinkoBoss_Mortar::FireShell(int index) {
    const Ref<SceneObject> circle = TargetCircles[index];
    const auto shell = BrinkoObjectManager::Instance->GetWeapon<Projectile_Smart>(WeaponToFire);
    if (!shell || !circle)
        return;
    shell->Self().SetLayerOfTree(Layer());
    // The sounds and effects that this boss does not choose are passed back as the shell already
    // has them, because each call sets the whole group.
    shell->SetSFX(E_GAME_SFX::NONE, OnHitSFX, shell->OnSplashSFX);
    shell->SetVFX(InAirVFX, shell->OnHitVFX, OnSplashVFX, shell->OnLaunchVFX);
    shell->PlayRegularSplashSFX = true;
    shell->SetDamage(DamageHitInfo{
        .Damage = DamageRange.GetRandom(), .OnHitVFX = E_POOL_VFX::NONE, .CritChance = 0, .CritMultiplier = 1});
    shell->RotateToPath = true;
    shell->Self().SetParent(nullptr);
    shell->Self().SetActive(true);
    shell->FireAtTargetSinWave(false, GetMuzzlePostion(), circle->Position(), ProjHeight, ProjTime, 1);
    // The count is noted with the shell, so ForgetLandedShells can tell this flight from a later
    // one.
    Mortars.push_back({shell, UsesEnded(shell->Self())});
}

Routine BrinkoBoss_Mortar::ShowTargetCircles() {
    co_await Seconds(CircleAppearDelay);
    for (const Ref<SceneObject>& circle : TargetCircles)
        if (circle)
            circle->SetActive(true);
}

// Without a grid or a player the circles keep their last places, and the volley still falls there.
void BrinkoBoss_Mortar::PopulateTargetCircles() {
    const Ref<Ship> player = GameManager::GetPlayer();
    if (!GridHolder || !player)
        return;
    const Vec3 reference = player->GetDamageTargetPosition();
    // The grid is moved but not turned, so its pattern keeps its own heading whichever way the
    // ship points.
    GridHolder->SetPosition(reference + player->Self().Forward() * ForwardOffset);
    std::vector<Vec3> points;
    for (const SceneObject* row : GridHolder->Children())
        for (const SceneObject* point : row->Children())
            points.push_back(point->Position());
    // Fired in this order, the volley falls first on the points nearest the ship and walks outward.
    std::ranges::stable_sort(points, {}, [&](Vec3 point) { return DistanceTo(point, reference); });
    // Circles and points can differ in number, so the shorter list sets the end.
    for (int index = 0; index < std::ssize(TargetCircles) && index < std::ssize(points); ++index)
        if (TargetCircles[index])
            TargetCircles[index]->SetPosition({points[index].x, CircleHeight, points[index].z});
}

// Picks a muzzle at random for each shot, and falls back on the boss's own target point if there
// are none or the chosen one is empty.
Vec3 BrinkoBoss_Mortar::GetMuzzlePostion() const {
    if (Muzzles.empty())
        return GetDamageTargetPosition();
    const Ref<SceneObject> muzzle = Muzzles[Random.Int(0, static_cast<int>(Muzzles.size()))];
    return muzzle ? muzzle->Position() : GetDamageTargetPosition();
}

} // namespace skerrow
