#include "game/missions/zones/MissionKillZone.h"

#include "engine/animation/ClipMachine.h"
#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Screen.h"
#include "engine/scene/Reflect.h"
#include "game/ai/kinds/Guards.h"
#include "game/ai/parts/Recovery.h"
#include "game/core/SmallBehaviours.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/menus/modals/UINotificationWindow.h"
#include "game/services/audio/ResumeMusic.h"
#include "game/ship/Ship.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/map/UpdateMapPosition.h"
#include "game/world/props/DestructableObject.h"

namespace skerrow {
namespace {

constexpr float FirstCheckDelay = 2;
constexpr float CheckInterval = 1;
/// A quarter of the screen's width beyond its edge.
constexpr float LoneOffscreenShare = 0.25f;

bool IsAfloat(const BrinkoEnemy_Guard* guard) {
    return guard && guard->Health() > 0;
}

constexpr E_GAME_MUSIC ZoneMusic = E_GAME_MUSIC::CRAB_MONSTER;
constexpr float QuietSightingDelay = 2;
/// Guards at the target strike within this many seconds.
constexpr float ArrivalStrikeWindow = 1.25f;
constexpr float ArrivalDistance = 2;
constexpr float LongAttackWait = 2;
constexpr float SightingPitchLow = 0.75f, SightingPitchHigh = 1.25f;
/// Twice the screen's width beyond its edge.
constexpr float BandOffscreenShare = 2;

void SetKinematic(BrinkoEnemy_Guard& guard, bool kinematic) {
    if (const Ref<Body> body = guard.RigidbodyComponent())
        body->IsKinematic = kinematic;
}

/// In the fight: it may attack the player and be shot at.
void ReleaseGuard(BrinkoEnemy_Guard& guard) {
    guard.Aggro();
    guard.BehaviorInfo->CanAttack = true;
    guard.SetGuardTarget(nullptr);
    guard.SetGuardState(false);
    guard.SetTargetable(true);
}

void CalmGuard(BrinkoEnemy_Guard& guard, BrinkoAIEntity* decoy) {
    guard.BehaviorInfo->CanAttack = false;
    guard.SetGuardTarget(decoy);
    guard.SetGuardState(true);
    guard.SetTargetable(false);
}

} // namespace

REFLECT(MissionKillZone, Component,
        FIELDS(Entity, GuardTarget, CombatMusic, AutoDestroy, CameraType, OnAggroed, OnUnaggroed, OnDestroyed));

std::string MissionKillZone::EnemyName() const {
    return Entity ? Entity->EntityName : "Enemy";
}

Vec3 MissionKillZone::WorldPosition() const {
    return Self().Position();
}

void MissionKillZone::Discover() {
    if (const auto marker = TryGetComponentInChildren<UpdateMapPosition_BigMap>(Self()))
        marker->SetShowType(E_MAP_SHOW_TYPE::ALWAYS, true);
    if (const auto marker = TryGetComponentInChildren<UpdateMapPosition_Minimap>(Self()))
        marker->SetEnabled(marker->ShowWhenEnabled);
}

void MissionKillZone::OnCreate() {
    TransComp = &Self();
    TriggerComp = Self().Get<SphereCollider>();
}

void MissionKillZone::OnFirstFrame() {
    if (Entity) {
        CalmGuard(false);
        Entity->OnKill().Add(this, &MissionKillZone::OnGuardKilled);
    }
    if (ChunkManager::Current)
        ChunkManager::Current->AddDiscoverable(this);
}

void MissionKillZone::CalmGuard(bool healBack) {
    Entity->BehaviorInfo->CanAttack = false;
    Entity->SetGuardTarget(GuardTarget.Get());
    Entity->SetGuardState(true);
    Entity->SetTargetable(false);
    if (healBack) {
        DestroyComponent<HealOverTime>(Entity->Self());
        Entity->Self().Add<HealOverTime>();
    }
}

void MissionKillZone::ReleaseGuard() {
    Entity->BehaviorInfo->CanAttack = true;
    Entity->SetGuardTarget(nullptr);
    Entity->SetGuardState(false);
    Entity->SetTargetable(true);
}

void MissionKillZone::OnTriggerEnter(Collider& other) {
    if (!Entity || other.IsTrigger || !ColliderIsPlayer(other))
        return;
    // Sailing out and back between two checks finds the fight's music still on; saving it again would lose the tune
    // to come back to.
    if (CombatMusic != E_GAME_MUSIC::NONE && !HoldsMusic) {
        PlayMusicTrack(CombatMusic, 1, true);
        HoldsMusic = true;
    }
    Entity->Activate();
    ReleaseGuard();
    OnAggroed.Raise();
    if (const Ref<InGameCamera> camera = InGameCamera::Instance()) {
        camera->AddOffsetType(CameraType);
        HoldsCamera = true;
    }
    DestroyComponent<HealOverTime>(Entity->Self());
    DistanceRoutine.Stop();
    DistanceRoutine = StartRoutine(InsideCheck());
}

bool MissionKillZone::PlayerIsInside(const Ship& ship) const {
    const Ref<CapsuleCollider> hull = ship.GetDamageCollider();
    return TriggerComp && hull && TriggerComp->WorldBounds().Overlaps(hull->WorldBounds());
}

// Its waits stand still while the game is paused, as a unit's do: a ship at the end of her hull, offered her second
// chance, is not taken to have left until she is let sink, and once patched she fights on in the ring.
Routine MissionKillZone::InsideCheck() {
    co_await GameManager::PlaySeconds(FirstCheckDelay);
    co_await GameManager::WhilePaused();
    const Ref<Ship> ship = GameManager::GetPlayer();
    while (ship && ship->Health() > 0 && PlayerIsInside(*ship)) {
        if (IsAfloat(Entity.Get())) {
            Entity->Aggro();
            ReleaseGuard();
        }
        co_await GameManager::PlaySeconds(CheckInterval);
        co_await GameManager::WhilePaused();
    }
    LeaveFight();
}

void MissionKillZone::LeaveFight() {
    if (const Ref<InGameCamera> camera = InGameCamera::Instance(); camera && HoldsCamera)
        camera->RemoveOffsetType(CameraType);
    HoldsCamera = false;
    if (Entity)
        CalmGuard(true);
    OnUnaggroed.Raise();
    ResumeMusicTrack();
    HoldsMusic = false;
}

void MissionKillZone::OnGuardKilled() {
    if (Entity)
        Entity->Self().SetParent(nullptr, Keep::WorldPose);
    DistanceRoutine.Stop();
    // The fight ends with the guard: the camera and the music that it took come back here, since the inside-check
    // that would have given them back has stopped.
    if (const Ref<InGameCamera> camera = InGameCamera::Instance(); camera && HoldsCamera)
        camera->RemoveOffsetType(CameraType);
    HoldsCamera = false;
    if (std::exchange(HoldsMusic, false))
        ResumeMusicTrack();
    if (ChunkManager::Current)
        ChunkManager::Current->RemoveDiscoverable(this);
    if (AutoDestroy)
        Self().Add<DestroyWhenOffscreen>().Offset = -LoneOffscreenShare * Screen::Size().x;
    for (const Ref<UpdateMapPosition>& marker : Self().GetAllInChildren<UpdateMapPosition>(Inactive::Include))
        skerrow::Destroy(marker.Get());
    OnDestroyed.Raise();
}

REFLECT(MissionKillZone_Advanced, Component,
        FIELDS(AttackTimer, SightingClip, FinalTarget, FollowTarget, SightingText));

bool MissionKillZone_Advanced::AllEntitiesValid() const {
    return !Entities.empty() && std::ranges::all_of(Entities, [](const Ref<BrinkoEnemy_Guard>& guard) {
        return guard && guard->Health() > 0;
    });
}

bool MissionKillZone_Advanced::AnyEntityAfloat() const {
    return std::ranges::any_of(Entities, [](const Ref<BrinkoEnemy_Guard>& guard) { return IsAfloat(guard.Get()); });
}

void MissionKillZone_Advanced::OnCreate() {
    TransComp = &Self();
    TriggerComp = Self().Get<SphereCollider>();
    if (FollowTarget) {
        FollowTarget->GodMode = true;
        FollowTarget->SetTargetable(true);
    }
}

void MissionKillZone_Advanced::OnEnable() {
    // Back from the pool of the island: the living guards stand up again.
    for (const Ref<BrinkoEnemy_Guard>& guard : Entities) {
        if (!guard || guard->Health() < 1)
            break;
        if (ClipMachine* animator = guard->Self().GetInChildren<ClipMachine>(Inactive::Include)) {
            animator->ResetTrigger("Dead");
            animator->Play("Idle");
        }
    }
}

void MissionKillZone_Advanced::OnFirstFrame() {
    Entities = Self().GetAllInChildren<BrinkoEnemy_Guard>(Inactive::Include);
    for (const Ref<BrinkoEnemy_Guard>& guard : Entities) {
        guard->Activate();
        guard->SetGuardTarget(FollowTarget.Get());
        guard->SetGuardState(true);
        guard->SetTargetable(false);
        SetKinematic(*guard, true);
        guard->OnKill().Add(this, &MissionKillZone_Advanced::TryPlayLocaleBGM);
        for (const Ref<Collider>& collider : guard->Self().GetAllInChildren<Collider>(Inactive::Include))
            collider->SetEnabled(true);
    }
}

void MissionKillZone_Advanced::OnUpdate() {
    if (HasShownMessage || !GameManager::IsPlayerAlive() || !FinalTarget)
        return;
    // Until they are sighted the guards march with kinematic bodies; those at the target hold there and strike soon.
    for (const Ref<BrinkoEnemy_Guard>& guard : Entities) {
        if (!guard || guard->Health() < 0 || DistanceTo(guard->Self(), *FinalTarget) >= ArrivalDistance)
            continue;
        SetKinematic(*guard, true);
        for (float& timer : guard->AttackTimers)
            if (timer > LongAttackWait)
                timer = Random.Value() * ArrivalStrikeWindow;
    }
}

void MissionKillZone_Advanced::OnTriggerEnter(Collider& other) {
    if (other.IsTrigger || !ColliderIsPlayer(other))
        return;
    Destructables = Self().GetAllInChildren<DestructableObject>(Inactive::Include);
    for (const Ref<DestructableObject>& prop : Destructables)
        prop->DestructableSize = E_ENTITY_SIZE::EXTRA_LARGE;
    if (FollowTarget)
        FollowTarget->Self().SetParent(nullptr, Keep::WorldPose);
    StopAllRoutines();
    StartRoutine(MoveDecoy());
    StartRoutine(CheckRange());
    StartRoutine(WatchForSighting());
}

Routine MissionKillZone_Advanced::MoveDecoy() {
    while (AnyEntityAfloat()) {
        if (GameManager::GameIsPaused()) {
            co_await NextFrame();
            continue;
        }
        if (FollowTarget && FinalTarget)
            FollowTarget->Self().SetPosition(FinalTarget->Position());
        co_await Seconds(AttackTimer.GetRandom());
    }
}

Routine MissionKillZone_Advanced::CheckRange() {
    // The check outlives the first guard to sink: one sunk while the ship had sailed off, say by a fire still burning
    // on its deck, would otherwise leave the rest guarding for good, out of her guns' reach and healing, and the band
    // could never be beaten.
    while (AnyEntityAfloat()) {
        if (GameManager::GameIsPaused()) {
            co_await NextFrame();
            continue;
        }
        if (const Ref<Ship> ship = GameManager::GetPlayer(); ship && TriggerComp) {
            const float innerRadius = TriggerComp->WorldVolume().Radius;
            const Ref<Body> hull = ship->RigidbodyComponent();
            const float distance = DistanceTo(Self(), hull ? hull->Self() : ship->Self());
            if (distance <= innerRadius)
                InRange();
            else if (distance >= innerRadius * OuterRadiusFactor)
                OutOfRange();
        }
        co_await Seconds(CheckInterval);
    }
    // The fight is over: the boss flag must not outlive it, or no boss camp could start again this run.
    ReleaseBossFlag();
}

void MissionKillZone_Advanced::InRange() {
    if (FollowTarget)
        FollowTarget->SetTargetable(false);
    if (!IsPlayerInRange) {
        if (const Ref<GameManager> game = GameManager::Instance()) {
            HoldsBossFlag = HoldsBossFlag || !game->IsBossCampAggroed;
            game->IsBossCampAggroed = true;
        }
        PlayZoneMusic();
    }
    IsPlayerInRange = true;
    if (!HasShownMessage)
        return;
    for (const Ref<BrinkoEnemy_Guard>& guard : Entities)
        if (guard) {
            ReleaseGuard(*guard);
            DestroyComponent<HealOverTime_Delayed>(guard->Self());
        }
}

void MissionKillZone_Advanced::OutOfRange() {
    if (FollowTarget)
        FollowTarget->SetTargetable(true);
    // Only the way out gives back the flag and the music: far off, every second, it would break another fight.
    const bool wasInRange = std::exchange(IsPlayerInRange, false);
    if (wasInRange) {
        ReleaseBossFlag();
        ResumeMusic();
    }
    for (const Ref<BrinkoEnemy_Guard>& guard : Entities) {
        if (!guard)
            continue;
        CalmGuard(*guard, FollowTarget.Get());
        if (!guard->Self().Get<HealOverTime_Delayed>())
            guard->Self().Add<HealOverTime_Delayed>();
    }
}

Routine MissionKillZone_Advanced::WatchForSighting() {
    if (HasShownMessage)
        co_return;
    while (true) {
        co_await NextFrame();
        const Ref<InGameCamera> camera = InGameCamera::Instance();
        if (!GameManager::GameIsPaused() && camera && camera->IsOnScreen(Self().Position(), 0))
            break;
    }
    co_await NextFrame();
    if (BrinkoAudioManager::SFXManager)
        BrinkoAudioManager::SFXManager->PlaySingleClip(SightingClip, 1, true, SightingPitchLow, SightingPitchHigh);
    if (SightingText.empty()) {
        InvokePauseable(this, &MissionKillZone_Advanced::EndSighting, QuietSightingDelay);
        co_return;
    }
    UINotificationWindow::OpenWindow(SightingText, {this, [this] {
                                                        PlayZoneMusic();
                                                        EndSighting();
                                                    }});
}

void MissionKillZone_Advanced::EndSighting() {
    HasShownMessage = true;
    for (const Ref<BrinkoEnemy_Guard>& guard : Entities)
        if (guard)
            SetKinematic(*guard, false);
}

void MissionKillZone_Advanced::PlayZoneMusic() {
    if (HoldsMusic)
        return;
    if (BrinkoAudioManager::BGMManager)
        BrinkoAudioManager::BGMManager->BossMusic = ZoneMusic;
    PlayMusicTrack(ZoneMusic, 1, true);
    HoldsMusic = true;
}

void MissionKillZone_Advanced::ResumeMusic() {
    if (std::exchange(HoldsMusic, false))
        ResumeMusicTrack();
}

void MissionKillZone_Advanced::ReleaseBossFlag() {
    if (!std::exchange(HoldsBossFlag, false))
        return;
    if (const Ref<GameManager> game = GameManager::Instance())
        game->IsBossCampAggroed = false;
}

void MissionKillZone_Advanced::TryPlayLocaleBGM() {
    if (AllEntitiesValid())
        return;
    // The flag first, or the music would go back to the boss tune that it calls for.
    ReleaseBossFlag();
    ResumeMusic();
}

void MissionKillZone_Advanced::Destroy() {
    for (const Ref<BrinkoEnemy_Guard>& guard : Entities)
        if (guard) {
            guard->Self().SetParent(nullptr, Keep::WorldPose);
            guard->Kill();
        }
    ReleaseBossFlag();
    ResumeMusic();
    Self().Add<DestroyWhenOffscreen>().Offset = -BandOffscreenShare * Screen::Size().x;
    StopAllRoutines();
}

} // namespace skerrow
