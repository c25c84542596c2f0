/*
 * Runs a lava field's burning and the rocks that rise from it. Entry starts a repeating burn event
 * and swaps the music for the fire sound; exit undoes both, and switching the field off or
 * retiring it goes through that same exit. Separately, the spawner counts down, takes a pooled
 * body, grows it, sets it drifting and later shrinks it back into the pool. A rock's collider
 * starts as a trigger, turns solid once a unit has left it, and is a trigger again when the rock
 * is disabled.
 */
#include "game/world/hazards/LavaField.h"

#include "engine/animation/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/core/SmallBehaviours.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/items/ShipItem.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoBGMManager.h"
#include "game/ship/Ship.h"
#include "game/ship/StatusEffect.h"

namespace skerrow {
namespace {

constexpr float TickSeconds = 1;
/// Its lava lasts until it lies this many screen widths beyond an edge.
constexpr float OffscreenWidths = 0.6f;
// Both the scale at which a rock starts to grow and the one it shrinks to before it is stashed.
constexpr float SmallestRock = 0.01f;
constexpr float ShrinkSeconds = 1;

} // namespace

REFLECT(LavaField, Component, FIELDS(FireSource, SphereColliderComp, LavaGo, LavaParticle, StatusEffects),
        OPERATIONS(OnPlayerEnter, OnPlayerExit, DisableWhenOffscreen));
REFLECT(LavaRock, Component, FIELDS(ColliderComp));
REFLECT(LavaRockSpawner, Component,
        FIELDS(PooledMeshToSpawn, SpawnInterval, RockLifetime, ScaleTime, ScaleRange, MoveSpeedRange,
               RotationRateRange),
        OPERATIONS(ResetTime));

void LavaField::OnPlayerEnter() {
    const Ref<Ship> player = GameManager::GetPlayer();
    if (!player)
        return;
    // A second entry with no exit between would otherwise leave two events running and burn twice
    // a second.
    RemovePauseableEvent(TickEvent);
    TickEvent = {};
    // The armour is looked at here and not in DoDamage. With it on, no event starts and IsBurning
    // stays false, yet the music still stops and the fire still plays.
    if (!player->IsItemEquipped(ShipItem::MAGIC_ARMOR_ID))
        TickEvent = InvokePauseable(this, &LavaField::DoDamage, TickSeconds, true);
    if (BrinkoAudioManager::BGMManager)
        BrinkoAudioManager::BGMManager->StopBGM();
    if (FireSource)
        FireSource->Play();
}

// Burns by handing out StatusEffects; it deals no damage of its own. The sphere is centred on this
// object, and at most MostServed colliders are looked at in a tick.
void LavaField::DoDamage() {
    if (!SphereColliderComp)
        return;
    HitEnts.clear();
    for (Collider* collider : Physics::OverlapSphere(Self().Position(), SphereColliderComp->Radius, FRIENDLY_LAYER_MASK,
                                                     MostServed, Triggers::Ignore)) {
        const Ref<IDamageable> target = GetDamageable(collider->Self());
        // One target can own several colliders. A ship with three in the sphere is served at the
        // first and skipped at the other two.
        if (!target || Contains(HitEnts, target->InstanceID()))
            continue;
        HitEnts.push_back(target->InstanceID());
        StatusEffect::TryApplyStatusEffects(target.Get(), StatusEffects);
    }
}

void LavaField::OnPlayerExit() {
    RemovePauseableEvent(TickEvent);
    TickEvent = {};
    if (FireSource)
        FireSource->Stop();
    if (BrinkoAudioManager::BGMManager)
        BrinkoAudioManager::BGMManager->UnPauseBGM();
}

void LavaField::OnDisable() {
    // The tick alone doesn't tell that the ship is inside, because an armoured ship starts none;
    // the playing fire covers that case. With neither sign the music is left alone, as something
    // else may have paused it.
    if (IsBurning() || (FireSource && FireSource->IsPlaying()))
        OnPlayerExit();
}

void LavaField::DisableWhenOffscreen() {
    OnPlayerExit();
    // On a screen 1280 wide this is -0.6 * 1280 = -768.
    const float offset = -OffscreenWidths * static_cast<float>(Screen::Width());
    if (LavaGo)
        LavaGo->Add<DestroyWhenOffscreen>().Offset = offset;
    if (LavaParticle)
        LavaParticle->Self().Add<DestroyWhenOffscreen>().Offset = offset;
}

void LavaRock::OnTriggerExit(Collider& other) {
    // Rocks stay passable when another trigger leaves, or anything that GetBrinkoAI doesn't
    // recognise.
    if (other.IsTrigger || !ColliderComp || !GetBrinkoAI(other.Self()))
        return;
    ColliderComp->IsTrigger = false;
}

// Rocks are pooled, so one that went solid must be passable again before it rises under the next
// unit.
void LavaRock::OnDisable() {
    if (ColliderComp)
        ColliderComp->IsTrigger = true;
}

// Spawns at most one rock a frame. The countdown stands still while the game is paused or no mesh
// is chosen.
void LavaRockSpawner::OnUpdate() {
    if (PooledMeshToSpawn == E_POOL_MESH::NONE || GameManager::GameIsPaused())
        return;
    CurrentTime -= Time::Delta();
    if (CurrentTime <= 0)
        SpawnRock();
}

void LavaRockSpawner::SpawnRock() {
    // Set before the pool is asked, so that a pool with nothing to give costs a full interval and
    // not a new request every frame.
    CurrentTime = SpawnInterval;
    const Ref<Body> rock = BrinkoObjectManager::Instance->GetMesh<Body>(PooledMeshToSpawn);
    if (!rock)
        return;
    SceneObject& object = rock->Self();
    // A pooled body still carries the place, size and motion of its last use, so all of them are
    // set before it is switched on.
    object.SetPosition(Flat(Self().Position()));
    object.SetRotation(FromEuler(0, Random.Float(0, 360), 0));
    object.SetLocalScale(Vec3(SmallestRock));
    // Holds the rock at its height while it drifts and tumbles.
    rock->Frozen.Y = true;
    rock->Velocity = {};
    rock->AngularVelocity = {};
    object.SetActive(true);

    ScaleOverTime(object, ScaleTime, ScaleRange.GetRandom());
    rock->Velocity = object.Forward() * MoveSpeedRange.GetRandom();
    rock->AngularVelocity = Random.InsideSphere() * RotationRateRange.GetRandom();

    // The callbacks run seconds later, when the rock may be gone, so they hold a Ref that can be
    // tested and not the plain reference.
    const Ref<SceneObject> kept = &object;
    // The lifetime runs from the spawn and includes the growth. With the defaults a rock grows for
    // 1 second, starts to shrink at 5 and is stashed at about 6.
    GameManager::Instance()->DoCooldown({this,
                                         [kept] {
                                             if (kept)
                                                 ScaleOverTime(*kept, ShrinkSeconds, SmallestRock,
                                                               {kept, [kept] { Stash(kept); }});
                                         }},
                                        RockLifetime);
}

// Serves growth and shrinking alike. The tween is removed when it ends, so a rock used many times
// doesn't gather old ones.
void LavaRockSpawner::ScaleOverTime(SceneObject& object, float duration, float scale, Callback<> onFinished) {
    ScaleTween::Start(object, duration, Vec3(scale)).Then(std::move(onFinished)).ThenRemove();
}

} // namespace skerrow
