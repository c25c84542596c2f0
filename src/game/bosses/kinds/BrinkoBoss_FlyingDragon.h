#pragma once

#include "game/bosses/kinds/DragonBoss.h"

namespace skerrow {

class AIAttackBehavior_LaunchProjectile;
class AIAttackBehavior_Particle;

/// The clip events of the sky dragon: its claws, its stamp, its ring of flame and its breath.
class FlyingDragonAnimController : public Component {
    REFLECTED(FlyingDragonAnimController);

public:
    Ref<SceneObject> LeftHandTransform;
    Ref<SceneObject> RightHandTransform;
    Ref<SceneObject> BaseTransform;
    float MeleeRange = 1;
    int MeleeDamage = 50;
    float GroundSmashRange = 1;
    int GroundSmashDamage = 50;
    Ref<AIAttackBehavior_Particle> BeampWeapon;
    Ref<AIAttackBehavior_Particle> FlameRingWeapon;
    Ref<IBrinkoAI> Entity;

    static constexpr float SmashPush = 30;

    // Events of the clips.
    void RightHandMelee();
    void LeftHandMelee();
    void GroundSmash();
    void AOEAttack();
    void BreathFire();
    void PlayAOESound();
    void PlayFireBreathSound();

protected:
    void OnEnable() override;

private:
    void PerformHitCheck(Vec3 position, float radius, float push, int damage);
    void HandMelee(const Ref<SceneObject>& hand);
};

/// The sky dragon of the dwarves' lair. It lands, then fights round and round: a ring of flame and a spit with bites
/// between while it waits for the player, a stun in which it can be hurt, and a flight of strafing passes that rain
/// fire on the arena, out of reach.
class BrinkoBoss_FlyingDragon : public DragonBoss {
    REFLECTED(BrinkoBoss_FlyingDragon);

public:
    NESTED_ENUM(E_ATTACK_STATE, SPIT, BITE, AOE);

    FloatRange AOERange{1, 2};
    FloatRange BiteRange{1, 2};
    FloatRange SpitRange{1, 2};
    FloatRange AttackTimeRange{5, 10};
    Ref<AIAttackBehavior_LaunchProjectile> ProjectileWeapon;
    FloatRange TimeBetweenProjectiles{0.5f, 1};
    FloatRange Radius{0, 5};
    IntRange NumFlyPasses{3, 5};
    float FlyOutTime = 1;
    float FlyBackFortTime = 1;

    /// The model hovers this high until it lands.
    static constexpr float HoverHeight = 3;
    /// From this level an attack phase opens with the ring of flame.
    static constexpr int FlameLevel = 10;
    static constexpr float WaitLimit = 8;

    /// The fire that one pass drops, by the player's level.
    static int ProjectilesPerPass(int playerLevel);

    void Aggro() override;
    void UnAggro() override;
    void DeactivateBoss() override;
    void Kill() override;

    /// The model, which flies while the boss's own object stays put.
    SceneObject* Model() const;

protected:
    void OnCreate() override;
    void OnPauseToggled(bool isPaused, int yieldToId) override;
    void PlayDeathSplash(float delay) override;

private:
    Routine BattleTick();
    Routine Land();
    Routine Attack();
    Routine WaitForInRangeToPlayer(FloatRange squaredBand);
    Routine BiteAttackState();
    Routine Fly();
    Routine FlyOut();
    Routine FlyBackForth();
    Routine FlyAttack();
    /// Moves the model in a straight line over the time, holding while the game is paused.
    Routine Glide(Vec3 from, Vec3 to, float duration, bool attackOnTheWay = false);
    void FaceTowards(Vec3 point) const;

    RoutineHandle BattleCoroutine;
    bool MayBite = true;
};

} // namespace skerrow
