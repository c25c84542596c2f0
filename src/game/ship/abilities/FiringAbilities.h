#pragma once

#include "engine/animation/Playhead.h"
#include "game/ship/abilities/ActiveShipAbility.h"

namespace skerrow {

class ClipPlayer;
class Item_BasicProjectile;
class Item_MachineGun;
class Item_Shotgun;
class Item_Sniper;
class ParticleEmitter;

/// Volleys of lobbed shots from the ship's turrets, each volley landing further out than the last. The weapon's
/// damage is the ability's.
class ActiveShipAbility_Projectile : public ActiveShipAbility {
    REFLECTED(ActiveShipAbility_Projectile);

public:
    struct TurretData {
        RECORD(TurretData);

        Ref<SceneObject> MuzzleTransform;
        /// The first volley's distance.
        float IniitalRange = 2;
        /// Volley i from the second lands at Range x i.
        float Range = 1;
        float FireDelay = 0;
    };

    int NumTimesToFire = 5;
    float TimeBetweenNextTurret = 0.25f;
    Ref<Item_BasicProjectile> Weapon;
    std::vector<TurretData> Turrets;

    std::vector<AbilityStatInfo> GetStats() const override;

protected:
    void OnCreate() override;
    /// Each volley sounds instead.
    void PlaySFX() override {}
    Routine FireAbilityCallback() override;

    /// The projectile routine, from the cooldown's start to the move clip.
    Routine FireProjectileSeries();
    Routine FireVolleys(bool withSound);
};

/// The projectile volleys, and then as many again of mines, quietly.
class ActiveShipAbility_LaunchMine : public ActiveShipAbility_Projectile {
    REFLECTED(ActiveShipAbility_LaunchMine);

protected:
    Routine FireAbilityCallback() override;
};

/// A burst from every gun along the ship's heading, the first gun a moment before the others.
class ActiveShipAbility_MachineGun : public ActiveShipAbility {
    REFLECTED(ActiveShipAbility_MachineGun);

public:
    struct MuzzleTransform {
        RECORD(MuzzleTransform);

        Ref<SceneObject> TurretTransform;
        Ref<ParticleEmitter> TurretEffect;
    };

    std::vector<MuzzleTransform> TurretMuzzles;
    float FireOffsetDelay = 0.15f;
    Ref<Item_MachineGun> MachineGunWeapon;
    std::string AbilityAnimName = "Ability";
    Playback AbilityAnimWrapMode = Playback::Once;
    std::string MoveAnimName = "Move";
    Playback MoveAnimWrapMode = Playback::Loop;
    int Length = 0;

    /// One burst.
    float WaitTime() const;
    std::vector<AbilityStatInfo> GetStats() const override;

protected:
    void OnFirstFrame() override;
    Routine FireAbilityCallback() override;

private:
    void FireGun(const MuzzleTransform& gun) const;
};

/// One shot from each muzzle in turn.
class ActiveShipAbility_SequentialFire : public ActiveShipAbility {
    REFLECTED(ActiveShipAbility_SequentialFire);

public:
    Ref<Item_BasicProjectile> Weapon;
    std::vector<Ref<SceneObject>> Muzzles;
    float TimeBetweenShots = 0.5f;

protected:
    void OnCreate() override;
    Routine FireAbilityCallback() override;
};

/// A spray from each weapon point in turn.
class ActiveShipAbility_ShootParticle : public ActiveShipAbility {
    REFLECTED(ActiveShipAbility_ShootParticle);

public:
    Ref<Item_Shotgun> Weapon;
    E_GAME_SFX OnLaunchSFX = E_GAME_SFX::LARGE_SHOT;
    std::vector<Ref<SceneObject>> WeaponTransforms;
    float TimeBetweenShots = 0.1f;

protected:
    void OnCreate() override;
    Routine FireAbilityCallback() override;
};

/// A fast bullet from each weapon point in turn, each with its muzzle flash.
class ActiveShipAbility_Sniper : public ActiveShipAbility {
    REFLECTED(ActiveShipAbility_Sniper);

public:
    Ref<Item_Sniper> Weapon;
    E_GAME_SFX OnLaunchSFX = E_GAME_SFX::LARGE_SHOT;
    std::vector<Ref<SceneObject>> WeaponTransforms;
    /// Effect i plays when point i fires; a point without one fires bare.
    std::vector<Ref<ParticleEmitter>> Effects;
    float TimeBetweenShots = 0.1f;

protected:
    void OnCreate() override;
    Routine FireAbilityCallback() override;
};

/// Plays the torpedo launcher's launch and reload clips; the launch clip's event sends the torpedoes off. The
/// cooldown starts only once the launcher has reloaded.
class ActiveShipAbility_Torpedo : public ActiveShipAbility {
    REFLECTED(ActiveShipAbility_Torpedo);

public:
    static inline const std::string LaunchClip = "Interceptor_Torpedo_Launch";
    static inline const std::string ReloadClip = "Interceptor_Torpedo_Reload";

    Ref<ClipPlayer> TorpedoAnimation;
    float LaunchSpeed = 10;
    float TimeBetweenReload = 3;

    float TorpedoSpeed() const { return LaunchSpeed; }
    /// A fresh draw for each torpedo.
    int TorpdeoDamage() const { return DamageRange.GetRandom(); }

protected:
    Routine FireAbilityCallback() override;
};

} // namespace skerrow
