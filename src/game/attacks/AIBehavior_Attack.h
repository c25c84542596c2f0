#pragma once

#include "game/ai/AIBehavior.h"
#include "game/ai/EntityEnums.h"
#include "game/services/audio/SoundIds.h"
#include "game/ship/IDamageable.h"
#include "game/ship/StatusEffectData.h"

namespace skerrow {

/// The firing cycle that all attacks share: cooldown, reach and facing. A kind supplies Attack. An index is the
/// behaviour's place in the unit's attack list, which picks its timer and its muzzle.
class AIBehavior_Attack : public AIBehavior {
    REFLECTED(AIBehavior_Attack);

public:
    E_POOL_VFX OnLaunchVFX = E_POOL_VFX::LAUNCH_BASIC;
    E_POOL_VFX InAirVFX = E_POOL_VFX::TRAIL_PLAYER;
    E_POOL_VFX OnHitVFX = E_POOL_VFX::HIT_BASIC;
    E_POOL_VFX OnSplashVFX = E_POOL_VFX::SPLASH_BASIC;
    E_GAME_SFX OnLaunchSFX = E_GAME_SFX::LARGE_SHOT;
    E_GAME_SFX OnHitSFX = E_GAME_SFX::IMPACT_THUD;
    E_DEDICATED_GAME_SFX OnSplashSFX = E_DEDICATED_GAME_SFX::SPLASH_01;
    E_TARGET_QUERY_TYPE TargetType = E_TARGET_QUERY_TYPE::ATTACK;
    /// Shots start from the unit's launch point instead of its muzzle.
    bool UseCustomTransform = false;
    /// With NONE the unit aims but never fires.
    E_POOL_WEAPON WeaponToFire = E_POOL_WEAPON::CANONBALL;
    StatusEffectList StatusEffects;
    IntRange Damage{1, 3};
    /// In whole seconds.
    IntRange AttackCooldown{1, 3};
    /// Flat distances, both included.
    FloatRange AttackRange{0.25f, 2};
    DamageHitInfo HitInfo;
    /// The muzzle must also face the target: the cosine of the angle must exceed the tolerance.
    bool FireWithinAngle = false;
    float FireAngleTolerance = 0.75f;

    /// Refills all of the unit's timers, not only this behaviour's, from this cooldown.
    void Initialize(IBrinkoAI& unit) override;
    /// One tick against the target that the unit has chosen.
    virtual void ProcessAttack(int index, IBrinkoAI& unit);
    /// One tick against the caller's target; true when it attacked.
    bool TryProcessAttack(int index, IBrinkoAI& unit, IDamageable* target);
    /// Attacks at once, whatever the cooldown or the reach.
    virtual void Attack(int index, IBrinkoAI& unit, IDamageable* target) = 0;

    bool CanAttack(int index, const IBrinkoAI& unit, const IDamageable* target) const;
    bool IsTargetInRange(int index, const IBrinkoAI& unit, const IDamageable* target) const;
    /// Always true without FireWithinAngle.
    bool IsLookingAt(int index, const IBrinkoAI& unit, const IDamageable* target) const;

    /// Damage, scaled by the player's level when a boss uses it.
    virtual IntRange DamageRange() const;
    void SetDamageRange(IntRange range) { Damage = range; }
    std::string Weapon() const { return EnumName(WeaponToFire); }

protected:
    /// Only TryProcessAttack asks.
    virtual bool CanProcessAttack(int /*index*/, IBrinkoAI& /*unit*/, IDamageable* /*target*/) { return true; }
    virtual void OnAttackOutOfRange(int index, IBrinkoAI& unit);

    bool IsInRange(float squaredDistance) const { return IsInRange(squaredDistance, AttackRange); }
    static bool IsInRange(float squaredDistance, FloatRange range);
    /// Flat and squared.
    static float GetDistanceToTarget(const IBrinkoAI& unit, const IDamageable& target);

    // Left by whichever unit used the asset last.
    Ref<IDamageable> Target;
    bool IsBoss = false;

private:
    bool CountDown(int index, IBrinkoAI& unit) const;
    bool FireIfInReach(int index, IBrinkoAI& unit, IDamageable& target);
    bool IsPointingAtTarget(int index, const IBrinkoAI& unit, const IDamageable* target) const;
};

} // namespace skerrow
