#pragma once

#include "game/bosses/BrinkoAnimator.h"

namespace skerrow {

class AIAttackBehavior_FinalBossShotgun;
class BrinkoPositionsFromChildren;
class Collider;
class EntityContainer;
class FinalBossSummonParticle;
class ParticleEmitter;
class UIBossHealthbar;

/// The final boss's clips fire its volleys, call its obstacles down from the sky, and play its death; the state
/// machine counts the volleys and the summons by the two events.
class BrinkoAnimator_FinalBoss : public BrinkoAnimator {
    REFLECTED(BrinkoAnimator_FinalBoss);

public:
    static constexpr std::string_view FALLING_OBSTACLES_MESSAGE =
        "Blimey! Captain, he's summoning strange objects from other dimensions.";

    Ref<AIAttackBehavior_FinalBossShotgun> ProjectileBehavior;
    /// The marks that a volley is fired at.
    Ref<BrinkoPositionsFromChildren> ProjectilePositionComp;
    float SummonHeightAboveCamera = 2;
    /// What dead obstacles no longer collide with; the first box under the boss's parent when not set.
    Ref<Collider> SummonCollider;
    Ref<FinalBossSummonParticle> SummonParticle;
    Ref<EntityContainer> SummonedObjectsContainer;
    std::vector<AudioClip> SummonClips;
    Ref<ParticleEmitter> DeathEffect;
    Ref<ParticleEmitter> DeathSplashEffect;
    AudioClip DeathSplashClip;
    Event<> OnDeathEvent;
    Event<BrinkoAnimator_FinalBoss&> OnProjectileSpawned;
    Event<BrinkoAnimator_FinalBoss&> OnObstacleSummoned;

    // Events of the clips.
    void SinkBridge() { OnDeathEvent.Raise(); }
    void SpawnProjectile();
    void Summon();
    void PlaySummonEffects();
    void DeathSplash();

protected:
    void OnOwnerKilled() override;

private:
    void ShowFallingObstaclesMessage();
    static void OnFallingObstaclesMessageShown();
};

/// Shows the final boss's wide bar and name and plays its music, from the start of the fight to the kill.
class SpawnFinalBossHealthBar : public Component {
    REFLECTED(SpawnFinalBossHealthBar);

public:
    Ref<BrinkoAIEntity> Entity;
    /// How long the bounty bar takes to make way, when there is one.
    float AnimationDelay = 2.25f;
    Ref<UIBossHealthbar> HealthBar;

    void SetupHealthBar();
    void ShowHealthBar();
    void HideHealthBar();
};

} // namespace skerrow
