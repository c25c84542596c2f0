#pragma once

#include "game/bosses/kinds/DragonBoss.h"
#include "game/core/data/TimedActions.h"
#include "game/ship/StatusEffectData.h"

namespace skerrow {

class AIAttackBehavior_Particle;
class StElmosFire;

/// The clip events of the water dragon: its head's bite, its spit and its breath.
class WaterDragonAnimController : public Component {
    REFLECTED(WaterDragonAnimController);

public:
    Ref<SceneObject> HeadTransform;
    float MeleeRange = 1;
    /// Scaled by the player's level each time the controller is enabled, from what the template gives.
    int MeleeDamage = 50;
    Ref<AIAttackBehavior_Particle> RangedWeapon;
    Ref<AIAttackBehavior_Particle> BeampWeapon;
    std::vector<ObjectId> HitEnts;
    Ref<IBrinkoAI> Entity;
    /// The beam hangs here while it burns.
    Ref<SceneObject> Holder;

    // Events of the clips.
    void StartMelee();
    void StopMelee();
    void InstantMelee();
    void SpawnProjectiles();
    void StartBeamAttack();
    void StopBeamAttack();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void MeleeHitCheck();

    int AuthoredMeleeDamage = 50;
    TimedAction BasicHitCheck;
};

/// The sea dragon of the vikings' lair. It holds its place and fights in bouts of acid breath and, from level 10,
/// spit, each followed by a stun; the St. Elmo's fire on its scales burns whatever touches it.
class BrinkoBoss_WaterDragon : public DragonBoss {
    REFLECTED(BrinkoBoss_WaterDragon);

public:
    NESTED_ENUM(E_ATTACK_STATE, SPIT = 0, ACID_BREATH = 2);

    FloatRange BeamRange{1, 2};
    FloatRange SpitRange{1, 2};
    FloatRange AttackTimeRange{5, 10};
    /// Of the St. Elmo's fire, scaled by the player's level when the dragon wakes.
    IntRange DamageRange{1, 4};
    StatusEffectList StatusEffects;
    Ref<StElmosFire> ElmosFire;

    /// From this level a bout holds three spits after its breath.
    static constexpr int SpitLevel = 10;
    static constexpr int SpitsPerBout = 3;
    static constexpr float GiveUpWaiting = 5;

    void Aggro() override;
    void UnAggro() override;
    void Kill() override;
    Ref<CapsuleCollider> GetDamageCollider() const override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPauseToggled(bool isPaused, int yieldToId) override;
    void PlayDeathSplash(float delay) override;

private:
    Routine BattleTick();
    Routine Attack();
    Routine WaitForInRangeToPlayer(FloatRange squaredBand);
    Routine BeamAttackState();
    Routine SpitAttackState();
    void PlayBodyEffects(bool play);

    RoutineHandle BattleCoroutine;
    /// Seconds of unpaused play since the dragon woke.
    float UnpausedPlay = 0;
};

} // namespace skerrow
