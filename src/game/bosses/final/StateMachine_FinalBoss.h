#pragma once

#include "engine/audio/AudioClip.h"
#include "game/core/data/StateMachine.h"

namespace skerrow {

class AIBehavior_Attack;
class BrinkoAIEntity;
class BrinkoAnimator_FinalBoss;
class BrinkoEnemy_FinalBoss;
class BrinkoGrid;
class ParticleEmitter;
class State_FinalBossAttack;

/// Drives the final boss round its cycle: it idles at the surface, fires volleys, calls things down from the sky,
/// dives, sends up whip tentacles that must all be sunk, and surfaces again. It stays at the surface once the trident
/// is thrown during the summons, and a dead boss switches to nothing but its death.
class StateMachine_FinalBoss : public StateMachine<State_FinalBossAttack> {
    REFLECTED(StateMachine_FinalBoss);

public:
    static constexpr float BRIDGE_SINK_HEIGHT = -5;
    static constexpr float StartDelay = 3;

    Ref<BrinkoEnemy_FinalBoss> Entity;
    /// What shows of the boss; diving and surfacing move it.
    Ref<SceneObject> MeshHolder;
    Ref<BrinkoAnimator_FinalBoss> AnimatorComp;
    std::vector<Ref<ParticleEmitter>> BossWakeParticles;
    Ref<ParticleEmitter> RiseLowerParticle;
    Ref<SceneObject> BridgeTransform;
    AudioClip BridgeCrashClip;
    std::vector<Ref<ParticleEmitter>> BridgeSplashParticles;
    Ref<AIBehavior_Attack> ProjectileAttack;
    Ref<AIBehavior_Attack> SummonObstaclesAttack;
    Ref<BrinkoGrid> TentacleSpawnGrid;
    Ref<BrinkoAIEntity> WhipTentaclePrefab;

    /// Refused while the boss has no health, but for its death.
    void SwitchState(std::shared_ptr<State_FinalBossAttack> state) override;

    /// Takes the boss out of the fight and back in with only this attack, so that the AI takes it up afresh.
    void GiveAttackBehavior(AIBehavior_Attack* attack);
    void GiveBossProjectileAttack();
    void GiveBossSummonAttack();

    Vec3 GetUnadjustedSpawnPosition(int childIndex) const;
    /// The free cell of the grid nearest the origin, else the origin.
    Vec3 GetTentacleSpawnPosition(Vec3 origin) const;

    void ToggleBossWake(bool on);
    void PlayRiseLowerParticle();
    void StopRiseLowerParticle();
    void StartBridgeSink();
    /// The sound of the boss's presence, on it or below.
    void ToggleRandomSound(bool on, bool keepPlayingOnEnable = true);

protected:
    void OnFirstFrame() override;

private:
    Routine StartFight();
    void OnBossKilled();
    void HideRiseProjectile();
};

} // namespace skerrow
