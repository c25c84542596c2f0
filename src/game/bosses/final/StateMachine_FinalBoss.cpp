/*
 * Starts the final boss fight after a delay and guards its changes of state, while offering the
 * states helpers for attacks, spawn places, wake, sounds and particles. The first frame starts a
 * routine that sets up the health bar, waits, enters the idle state and only then subscribes to
 * the kill event and announces the fight. Every later change passes through SwitchState, which
 * lets a boss without health go to its death state alone. The scene objects it works on are
 * optional references, tested before use.
 */
#include "game/bosses/final/StateMachine_FinalBoss.h"

#include "engine/animation/Tweens.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIManager.h"
#include "game/attacks/AIBehavior_Attack.h"
#include "game/bosses/BrinkoEnemy_FinalBoss.h"
#include "game/bosses/final/BrinkoAnimator_FinalBoss.h"

#include "game/bosses/final/FinalBossStates.h"
#include "game/bosses/final/SpawnPositions.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/missions/MissionManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"
#include "game/services/audio/PlayRandomSound.h"
#include "game/weapons/Projectile_Particle.h"

namespace skerrow {

namespace {

constexpr float RiseProjectileLinger = 3;
constexpr float BridgeSinkSeconds = 5;
constexpr float BridgeCrashVolume = 3;

// Detached first, so the effect stays where it is put on the water instead of following the object
// it hung from.
void LayOnTheWater(ParticleEmitter& effect) {
    effect.Self().SetParent(nullptr);
    effect.Self().SetPosition(WaterLevel(effect.Self().Position()));
}

} // namespace

REFLECT(StateMachine_FinalBoss, Component,
        FIELDS(Entity, MeshHolder, AnimatorComp, BossWakeParticles, RiseLowerParticle, BridgeTransform, BridgeCrashClip,
               BridgeSplashParticles, ProjectileAttack, SummonObstaclesAttack, TentacleSpawnGrid, WhipTentaclePrefab),
        OPERATIONS(GiveBossProjectileAttack, GiveBossSummonAttack, StartBridgeSink, PlayRiseLowerParticle,
                   StopRiseLowerParticle));

void StateMachine_FinalBoss::OnFirstFrame() {
    StartRoutine(StartFight());
}

Routine StateMachine_FinalBoss::StartFight() {
    // The bar is set up before the wait, so it does not depend on the StartDelay of 3 seconds that
    // holds back the first state.
    if (SpawnFinalBossHealthBar* bar = Self().Get<SpawnFinalBossHealthBar>())
        bar->SetupHealthBar();
    co_await Seconds(StartDelay);
    SwitchState(std::make_shared<FinalBossAttackState_Idle>(*this));
    if (Entity)
        Entity->OnKill().Add(this, &StateMachine_FinalBoss::OnBossKilled);
    for (const Ref<ParticleEmitter>& wake : BossWakeParticles)
        if (wake)
            LayOnTheWater(*wake);
    if (GameManager::AI_MANAGER)
        GameManager::AI_MANAGER->FinalBoss = Entity;
    if (MissionManager::Instance)
        MissionManager::Instance->OnFinalBossFightStarted.Raise();
}

void StateMachine_FinalBoss::SwitchState(std::shared_ptr<State_FinalBossAttack> state) {
    // The death state is told by its type and skips the health test, since it is entered when
    // health has already run out. Any other state needs an Entity with at least 1 health, so 0.5
    // is refused.
    const bool toDeath = std::dynamic_pointer_cast<FinalBossAttackState_Dead>(state) != nullptr;
    if (!toDeath && (!Entity || Entity->Health() < 1))
        return;
    StateMachine::SwitchState(std::move(state));
}

void StateMachine_FinalBoss::GiveAttackBehavior(AIBehavior_Attack* attack) {
    if (!Entity || Entity->Health() <= 0)
        return;
    Entity->UnAggro();
    Entity->SetNewAttackBehavior(attack);
    Entity->Aggro();
}

void StateMachine_FinalBoss::GiveBossProjectileAttack() {
    GiveAttackBehavior(ProjectileAttack.Get());
}

void StateMachine_FinalBoss::GiveBossSummonAttack() {
    GiveAttackBehavior(SummonObstaclesAttack.Get());
}

// The index picks a direct child of the grid object. An index outside the child list gives the
// grid's own position, and with no grid at all the position of this object is used.
Vec3 StateMachine_FinalBoss::GetUnadjustedSpawnPosition(int childIndex) const {
    if (!TentacleSpawnGrid)
        return Self().Position();
    const SceneObject& grid = TentacleSpawnGrid->Self();
    if (childIndex >= 0 && childIndex < grid.ChildCount())
        return grid.Children()[static_cast<size_t>(childIndex)]->Position();
    return grid.Position();
}

Vec3 StateMachine_FinalBoss::GetTentacleSpawnPosition(Vec3 origin) const {
    if (!TentacleSpawnGrid)
        return origin;
    // The test sphere is half a cell wide in radius, 0.5 for a CellSize of 1, so it reaches just
    // to the cell's edges.
    const float radius = TentacleSpawnGrid->Radius();
    // Places come nearest first, so the first one free of solid colliders is the answer and the
    // rest go untested. An empty grid yields the origin as its single place, which is then
    // returned whether it is free or not.
    for (const Vec3 place : TentacleSpawnGrid->GetPositionsOrderedByDistanceTo(origin))
        if (Physics::OverlapSphere(place, radius, BASIC_COLLISION_LAYER_MASK, 1, Triggers::Ignore).empty())
            return place;
    return origin;
}

void StateMachine_FinalBoss::ToggleBossWake(bool on) {
    for (const Ref<ParticleEmitter>& wake : BossWakeParticles) {
        if (!wake)
            continue;
        if (on)
            wake->Play();
        else
            wake->Stop();
    }
}

void StateMachine_FinalBoss::ToggleRandomSound(bool on, bool keepPlayingOnEnable) {
    PlayRandomSound* sound = Self().GetInChildren<PlayRandomSound>(Inactive::Include);
    if (!sound)
        return;
    sound->SetEnabled(on);
    // Cleared after the switch above, so it governs later enabling and not this one. Nothing in
    // this class sets it back to true.
    if (!keepPlayingOnEnable)
        sound->PlayOnEnable = false;
}

void StateMachine_FinalBoss::PlayRiseLowerParticle() {
    if (!RiseLowerParticle)
        return;
    // The emitter's object and the harmful projectile below it are both woken before Play, because
    // StopRiseLowerParticle leads to the projectile being switched off. An emitter already playing
    // is not started again.
    RiseLowerParticle->Self().SetActive(true);
    if (Projectile_Particle* harm = RiseLowerParticle->Self().GetInChildren<Projectile_Particle>(Inactive::Include))
        harm->Self().SetActive(true);
    if (!RiseLowerParticle->IsPlaying())
        RiseLowerParticle->Play();
}

void StateMachine_FinalBoss::StopRiseLowerParticle() {
    if (!RiseLowerParticle)
        return;
    RiseLowerParticle->Stop();
    // The projectile outlasts the stop by RiseProjectileLinger, 3 seconds, while particles already
    // in the air die away.
    if (RiseLowerParticle->Self().GetInChildren<Projectile_Particle>(Inactive::Include))
        InvokePauseable(this, &StateMachine_FinalBoss::HideRiseProjectile, RiseProjectileLinger);
}

// Looks everything up again rather than keeping a pointer over the delay, as the particle may have
// gone by then.
void StateMachine_FinalBoss::HideRiseProjectile() {
    if (RiseLowerParticle)
        if (Projectile_Particle* harm = RiseLowerParticle->Self().GetInChildren<Projectile_Particle>(Inactive::Include))
            harm->Self().SetActive(false);
}

void StateMachine_FinalBoss::StartBridgeSink() {
    for (const Ref<ParticleEmitter>& splash : BridgeSplashParticles) {
        if (!splash)
            continue;
        // The splashes are taken off their parents before the bridge moves, so they stay on the
        // water while it sinks.
        LayOnTheWater(*splash);
        if (!splash->Self().IsActiveInScene())
            splash->Self().SetActive(true);
        if (!splash->IsPlaying())
            splash->Play();
    }
    if (BridgeTransform) {
        const Vec3 at = BridgeTransform->LocalPosition();
        // Only the height changes: x and z are read from the present local position and handed
        // back as targets, while y goes to -5 over 5 seconds.
        PositionTween& sink =
            PositionTween::Start(*BridgeTransform, BridgeSinkSeconds, {at.x, BRIDGE_SINK_HEIGHT, at.z});
        // Keeps the sinking on game time, so it follows changes of the time scale.
        sink.UsesRealTime = false;
    }
    BrinkoAudioManager::SFXManager->PlaySingleClip(BridgeCrashClip, BridgeCrashVolume, false);
}

void StateMachine_FinalBoss::OnBossKilled() {
    // Gets through although the boss has no health, because SwitchState exempts the death state.
    SwitchState(std::make_shared<FinalBossAttackState_Dead>(*this));
    if (PlayRandomSound* sound = Self().GetInChildren<PlayRandomSound>(Inactive::Include))
        Destroy(*sound);
}

} // namespace skerrow
