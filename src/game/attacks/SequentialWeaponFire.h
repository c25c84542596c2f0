#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "game/core/data/DamageHitInfo.h"
#include "game/core/data/Ranges.h"
#include "game/core/pools/PoolIds.h"
#include "game/services/audio/SoundIds.h"

// Units whose weapon mounts fire one after another, each only when it points at the unit's target.
namespace skerrow {

class AudioSource;
class BrinkoAIEntity;
class IDamageable;
class Projectile;
class Projectile_Smart;

/// One mount: its muzzle faces where it shoots.
struct WeaponTransform {
    RECORD(WeaponTransform);

    Ref<SceneObject> Muzzle;
    /// 0 or less: any distance.
    float FireDistance = 0;
    /// Degrees between the muzzle's forward direction and the target at which it still fires.
    float AimTolerance = 30;
    /// Made for the mount when the component is created.
    Ref<AudioSource> Source;
};

/// Passes over its unit's mounts in order while the unit fights: each that is aimed and in reach fires once, and a
/// pass that fired rests before the next. The kinds decide what one firing is.
class SequentialWeaponFire : public Component {
    REFLECTED(SequentialWeaponFire);

public:
    /// What a mount does at one step of a pass.
    enum class MountAction { Skip, WaitAFrame, Fire };

    std::vector<WeaponTransform> Weapons;
    IntRange DamageRange{1, 10};
    DamageHitInfo HitInfo;
    AudioClip LaunchClip;
    AudioClip HitClip;
    E_GAME_SFX OnLaunchSFX = E_GAME_SFX::NONE;
    E_GAME_SFX OnHitSFX = E_GAME_SFX::NONE;
    E_DEDICATED_GAME_SFX OnSplashSFX = E_DEDICATED_GAME_SFX::SPLASH_01;
    E_POOL_VFX OnLaunchVFX = E_POOL_VFX::NONE;
    E_POOL_VFX InAirVFX = E_POOL_VFX::NONE;
    E_POOL_VFX OnHitVFX = E_POOL_VFX::NONE;
    E_POOL_VFX OnSplashVFX = E_POOL_VFX::NONE;
    float DelayBetweenShots = 1;
    float DelayBetweenHits = 1;
    float DelayBetweenAttack = 2;

    /// Out of tolerance costs the pass a frame; out of reach costs nothing.
    static MountAction Decide(Vec3 muzzleForward, Vec3 muzzle, Vec3 target, float aimTolerance, float fireDistance);

    /// The number of mounts, taken when the component is created.
    int Length() const { return Mounts; }
    bool IsFighting() const { return static_cast<bool>(BattleRoutine); }
    Ref<IDamageable> Target() const { return CurrentTarget; }

    // Messages from the unit.
    virtual void OnAggroed();
    virtual void OnUnaggroed();

protected:
    void OnCreate() override;

    virtual Routine BattleTick();
    virtual void OnAttackStart() {}
    virtual void OnAttackEnd() {}
    /// Fires the current mount once. The base only takes a frame.
    virtual Routine OnStartFire(int mountIndex);

    /// The unit's layer, its collider and its effects, and the mount being fired.
    Ref<BrinkoAIEntity> Entity;
    const WeaponTransform& CurrentWeapon() const { return Weapons[CurrentIndex]; }
    void PlayLaunch() const;
    void PlayOnSource(const AudioClip& clip) const;
    int RollDamage() const { return DamageRange.GetRandom(); }
    int MountCount() const { return Mounts; }

    Routine ShotWait() const;
    Routine HitWait() const;
    Routine AttackWait() const;

private:
    void StopFighting();
    Routine WaitForTarget();

    int Mounts = 0;
    int CurrentIndex = 0;
    Ref<IDamageable> CurrentTarget;
    RoutineHandle BattleRoutine;
};

/// Each mount lobs a pooled shot along an arc at where the target will be.
class SequentialWeaponFire_Projectile : public SequentialWeaponFire {
    REFLECTED(SequentialWeaponFire_Projectile);

public:
    E_POOL_WEAPON WeaponToFire = E_POOL_WEAPON::NONE;
    float ProjectileTravelTime = 0.5f;
    float Accuracy = 1;

protected:
    Routine OnStartFire(int mountIndex) override;

    /// A shot on the unit's layer, carrying this component's harm and effects, active at the muzzle; empty when the
    /// pool has none.
    Ref<Projectile_Smart> LoadShot(bool rotateToPath);
    /// Where the target will be when the shot lands.
    Vec3 PredictedTarget() const;
};

/// A rack of missiles that land in a ring round the target, each bursting over the water about it.
class SequentialWeaponFire_BigRig : public SequentialWeaponFire_Projectile {
    REFLECTED(SequentialWeaponFire_BigRig);

public:
    float ForceStrength = 3;
    float AreaOfEffectRange = 1;
    FloatRange AOEDamagePercentage{0.25f, 1};
    float HeightOffset = 0;
    float CenterRadius = 2;
    float FinalOffset = 2;

    /// The mount's place on the ring of `mountCount` round the predicted point; `shift` in 0..1 moves the whole pass.
    Vec3 RingPoint(Vec3 predicted, int mountIndex, int mountCount, float shift) const;
    /// What a burst of that damage deals at that distance from where it struck.
    int SplashDamage(int damage, float distance) const;

protected:
    Routine OnStartFire(int mountIndex) override;
    void OnAttackEnd() override;

private:
    void OnMissileHit(Projectile& missile, Vec3 hitPosition, int damage, IDamageable* hitEnt);
};

/// A strike that lands on the target after a moment, a little off its mark.
class SequentialWeaponFire_InstantHit : public SequentialWeaponFire {
    REFLECTED(SequentialWeaponFire_InstantHit);

public:
    float HitRadius = 0.5f;
    float BlastRadius = 1;
    float ForcePushMultiplier = 1;

protected:
    Routine OnStartFire(int mountIndex) override;
};

/// A burst of pooled particles from the muzzle at the target.
class SequentialWeaponFire_Particle : public SequentialWeaponFire {
    REFLECTED(SequentialWeaponFire_Particle);

public:
    E_POOL_WEAPON WeaponToFire = E_POOL_WEAPON::NONE;
    IntRange ParticleCount{5, 10};
    float PushForce = 3;

protected:
    Routine OnStartFire(int mountIndex) override;
};

} // namespace skerrow
