/*
 * Plays a sight when the player's hull enters a sphere: a bird flock flown past the camera, or a
 * whale's animation. Each entry runs the effect, tells MissionManager which sight it was, and
 * switches the sphere off for ResetTimer seconds so that it cannot fire again at once. The flocks
 * choose ravens or seagulls on their first frame from the locale they lie in, and share FlyBirds,
 * which borrows a pooled emitter and stashes it after the flight.
 */
#include "game/world/triggers/EnvironmentTriggers.h"

#include "engine/base/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Reflect.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/missions/MissionManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"
#include "game/ship/Ship.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/map/UpdateMapPosition.h"
#include "game/world/triggers/WhaleController.h"

namespace skerrow {
namespace {

constexpr int WhaleDamage = 20;
constexpr float SecondsAfterFlight = 0.5f;

bool LiesAmongElves(const SceneObject& object) {
    // ChunkManager::Current must be set, which both callers test first.
    return ChunkManager::Current->GetLocaleByPosition(object.Position()) == E_WORLD_LOCALE::ELF;
}

void Disarm(Collider& trigger, float seconds) {
    trigger.SetEnabled(false);
    InvokePauseable(&trigger, [&trigger] { trigger.SetEnabled(true); }, seconds);
}

// Undoes the turn FlyBirds gave the emitter before it is stashed, so the next user does not
// inherit it.
void EndFlight(ParticleEmitter& flock) {
    flock.Self().SetEuler(Vec3(0));
    Stash(flock);
}

/// The birds start on a circle just in front of the camera, and fly over the ship's bow.
void FlyBirds(E_POOL_VFX effect, E_GAME_SFX call, float distanceFromCamera, float spawnRadius) {
    // The flock is placed by the camera and flies over the bow: it needs both.
    const Ref<InGameCamera> view = InGameCamera::Instance();
    const Ref<Ship> player = GameManager::GetPlayer();
    if (!view || !player || !BrinkoObjectManager::Instance)
        return;
    const Ref<ParticleEmitter> flock = BrinkoObjectManager::Instance->GetVFX(effect);
    if (!flock)
        return;
    SceneObject& camera = view->Self();
    const SceneObject& ship = player->Self();
    const Vec3 onCircle = FromEuler(0, Random.Value() * 360, 0) * Axis::Forward * spawnRadius;
    // The offset uses world axes: with a radius of 3, an angle of 0 puts the flock 4 units along
    // world forward from the point ahead of the camera, and an angle of 180 puts it 2 units behind
    // that point.
    const Vec3 start = camera.Position() + camera.Forward() * distanceFromCamera + onCircle + Axis::Forward;

    SceneObject& birds = flock->Self();
    // The flock's birds are drawn head first along their own path, so they face the way they fly without a turn
    // of their own.
    birds.SetPose(start, Facing(DirectionToFlat(start, ship.Position() + ship.Forward())));
    birds.SetParent(&camera);
    birds.SetLocalScale(Vec3(1));
    birds.SetActive(true);
    if (!flock->IsPlaying())
        flock->Play();
    PlaySoundEffect(call);
    // The delay outlasts the emitter's Duration: a Duration of 4 s means a return after 4.5 s. The
    // lambda tests its Ref, as the flock may be gone by then.
    InvokePauseable(
        flock.Get(),
        [flock] {
            if (flock)
                EndFlight(*flock);
        },
        flock->Duration + SecondsAfterFlight);
}

} // namespace

REFLECT(EnvironmentTrigger, Component, FIELDS(ResetTimer));
REFLECT(EnvironmentTrigger_Birds, EnvironmentTrigger, FIELDS(DistanceFromCamera, BirdVFX, BirdSFX, SpawnRadius));
REFLECT(EnvironmentTrigger_Whale, EnvironmentTrigger);
REFLECT(BirdFlockTriggerVolume, Component, FIELDS(ResetTimer, DistanceFromCamera, BirdVFX, BirdSFX, SpawnRadius));

void EnvironmentTrigger::OnCreate() {
    SphereColComp = Self().Require<SphereCollider>();
}

void EnvironmentTrigger::OnTriggerEnter(Collider& other) {
    if (!IsPlayersHull(other))
        return;
    OnTriggerActivated();
    MissionManager::OnEnvironmentTriggerActivated.Raise(*this);
    Disarm(*SphereColComp, ResetTimer);
}

// Each activation calls this, but after the first the flag is set and the markers are not touched
// again.
void EnvironmentTrigger::EnableMapIcons() {
    if (std::exchange(MapIconsEnabled, true))
        return;
    if (const auto marker = TryGetComponentInChildren<UpdateMapPosition_BigMap>(Self()))
        marker->SetShowType(E_MAP_SHOW_TYPE::ALWAYS, true);
    // The template keeps the minimap marker switched off until the sight has been seen.
    if (const auto marker = TryGetComponentInChildren<UpdateMapPosition_Minimap>(Self())) {
        marker->ShowWhenEnabled = true;
        marker->SetEnabled(true);
    }
}

void EnvironmentTrigger_Birds::OnFirstFrame() {
    // Away from the world's locales, the template's own birds fly.
    if (!ChunkManager::Current)
        return;
    // With a ChunkManager present, the effect and the sound set in the template are both replaced,
    // so the birds and their call match.
    const bool ravens = LiesAmongElves(Self());
    BirdVFX = ravens ? E_POOL_VFX::RAVEN_MISSION : E_POOL_VFX::SEAGULL_MISSION;
    BirdSFX = ravens ? E_GAME_SFX::RAVENDALE_CROWS : E_GAME_SFX::SEA_GULLS;
}

void EnvironmentTrigger_Birds::OnTriggerActivated() {
    FlyBirds(BirdVFX, BirdSFX, DistanceFromCamera, SpawnRadius);
    EnableMapIcons();
}

void EnvironmentTrigger_Whale::OnCreate() {
    // The base call fetches the sphere that OnTriggerEnter later disarms.
    EnvironmentTrigger::OnCreate();
    WhaleAnimController = TryGetComponentInChildren<WhaleController>(Self());
}

void EnvironmentTrigger_Whale::OnTriggerActivated() {
    if (WhaleAnimController)
        WhaleAnimController->PlayAnimation();
    EnableMapIcons();
}

// This is not tied to ResetTimer: each new collision hits the damageable for 20, player or not,
// even while the sphere is off.
void EnvironmentTrigger_Whale::OnCollisionEnter(const Collision& collision) {
    if (const Ref<IDamageable> victim = GetDamageable(collision.Other))
        victim->Hit(WhaleDamage);
}

void BirdFlockTriggerVolume::OnFirstFrame() {
    // Fetched before the early return, because OnTriggerEnter needs the sphere with or without a
    // ChunkManager.
    SphereColComp = Self().Require<SphereCollider>();
    if (!ChunkManager::Current)
        return;
    const bool ravens = LiesAmongElves(Self());
    BirdVFX = ravens ? E_POOL_VFX::RAVEN_SHOP : E_POOL_VFX::SEAGULL_SHOP;
    BirdSFX = ravens ? E_GAME_SFX::RAVENDALE_CROWS : E_GAME_SFX::SEA_GULLS;
}

void BirdFlockTriggerVolume::OnTriggerEnter(Collider& other) {
    if (!IsPlayersHull(other))
        return;
    Disarm(*SphereColComp, ResetTimer);
    MissionManager::OnEnvironmentTriggerActivated.Raise(*this);
    FlyBirds(BirdVFX, BirdSFX, DistanceFromCamera, SpawnRadius);
}

} // namespace skerrow
