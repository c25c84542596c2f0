#include "game/missions/zones/MissionKillZone.h"

#include "engine/physics/Collider.h"
#include "engine/render/Screen.h"
#include "engine/scene/Reflect.h"
#include "game/ai/kinds/Guards.h"
#include "game/ai/parts/Recovery.h"
#include "game/core/SmallBehaviours.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/services/audio/ResumeMusic.h"
#include "game/ship/Ship.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/map/UpdateMapPosition.h"

namespace skerrow {
namespace {

constexpr float FirstCheckDelay = 2;
constexpr float CheckInterval = 1;
/// A quarter of the screen's width beyond its edge.
constexpr float OffscreenShare = 0.25f;

bool IsAfloat(const BrinkoEnemy_Guard* guard) {
    return guard && guard->Health() > 0;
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

Routine MissionKillZone::InsideCheck() {
    co_await Seconds(FirstCheckDelay);
    const Ref<Ship> ship = GameManager::GetPlayer();
    while (ship && ship->Health() > 0 && PlayerIsInside(*ship)) {
        if (IsAfloat(Entity.Get())) {
            Entity->Aggro();
            ReleaseGuard();
        }
        co_await Seconds(CheckInterval);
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
        Self().Add<DestroyWhenOffscreen>().Offset = -OffscreenShare * Screen::Size().x;
    for (const Ref<UpdateMapPosition>& marker : Self().GetAllInChildren<UpdateMapPosition>(Inactive::Include))
        skerrow::Destroy(marker.Get());
    OnDestroyed.Raise();
}

} // namespace skerrow
