#pragma once

#include "engine/scene/Component.h"
#include "game/core/data/Ranges.h"
#include "game/core/pools/PoolIds.h"
#include "game/services/audio/SoundIds.h"
#include "game/ship/StatusEffectData.h"
#include "game/ship/abilities/AbilityStatInfo.h"

namespace skerrow {

class ActiveShipAbility;
class ActiveShipAbility_Torpedo;
class BoatMotor;
class ClipPlayer;
class Collider;
class IDamageable;
class Item_AOEProjectile;
class ParticleEmitter;
class Ship;

/// Sits beside a ship model's clip player. The model's ability clip calls its operations by name at the moments
/// when the blow lands; each kind also lists its figures for the shipyard.
class ShipAnimControllerBase : public Component {
    REFLECTED(ShipAnimControllerBase);

public:
    Ref<ClipPlayer> AnimationComp;
    Ref<ActiveShipAbility> ShipAbilityComp;

    void Init(ActiveShipAbility& ability) { ShipAbilityComp = &ability; }
    virtual std::vector<AbilityStatInfo> GetAbilityStats() const { return {AbilityStatInfo{}}; }

protected:
    void OnCreate() override;
    /// The average of the ability's damage.
    int AverageDamage() const;
    /// Each damageable once: false for one that is missing, a trigger's, or already in the list.
    static IDamageable* FirstTouch(Collider& collider, std::vector<ObjectId>& hitEnts);
};

/// A freezing breath along the bow and a row of ice spikes rising ahead.
class DreadwingAnimController : public ShipAnimControllerBase {
    REFLECTED(DreadwingAnimController);

public:
    Ref<Ship> Owner;
    float Radius = 0.25f;
    float DamageInterval = 0.5f;
    StatusEffectList StatusEffects;
    Ref<ParticleEmitter> ParticleSystemComponent;
    E_GAME_SFX OnLaunchSFX = E_GAME_SFX::NONE;
    Ref<SceneObject> IceSpikePrefab;
    int NumToSpawn = 10;
    float SpawnDistance = 0.5f;
    float TimeBetweenSpawns = 0.1f;
    Ref<SceneObject> SpawnTransform;
    Vec3 StartPos{0};
    Vec3 EndPos{0};
    bool ShouldDoDamage = false;

    int Damage() const { return AverageDamage(); }
    std::vector<AbilityStatInfo> GetAbilityStats() const override;

    void StartDamage();
    Routine DoDamage();
    void StopDamage() { ShouldDoDamage = false; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine SpawnSpikes();
    void OnOwnerKilled();
};

/// Sends a torpedo from each tube when the launcher's launch clip says so. It sits beside the launcher's clip player.
class InterceptorAnimController : public Component {
    REFLECTED(InterceptorAnimController);

public:
    Ref<ActiveShipAbility_Torpedo> AbilityComponent;
    std::vector<Ref<SceneObject>> TorpedoTransforms;

    void AnimEvent_TorpedoLaunched();
};

/// A deck turret that lobs a splashing shell as far as its weapon reaches.
class IronhideAnimController : public ShipAnimControllerBase {
    REFLECTED(IronhideAnimController);

public:
    Ref<SceneObject> TurretMuzzleTransform;
    Ref<Item_AOEProjectile> ProjectileWeapon;

    std::vector<AbilityStatInfo> GetAbilityStats() const override;
    void LaunchProjectile();
};

/// A blunderbuss turret that drops its shell just ahead of the muzzle.
class PlunderbusAnimController : public ShipAnimControllerBase {
    REFLECTED(PlunderbusAnimController);

public:
    Ref<SceneObject> TurretMuzzleTransform;
    float TurretRange = 1;
    Ref<Item_AOEProjectile> ProjectileWeapon;

    std::vector<AbilityStatInfo> GetAbilityStats() const override;
    void LaunchProjectile();

protected:
    void OnCreate() override;
};

/// A slam on the water that stops the ship and throws the enemies about it back.
class ShockwaveAnimController : public ShipAnimControllerBase {
    REFLECTED(ShockwaveAnimController);

public:
    static constexpr int MaxColliders = 50;

    Ref<SceneObject> Center;
    std::vector<Ref<ParticleEmitter>> ParticlesToPlay;
    float Radius = 1;
    float ForcePushMultiplier = 2;
    float ShockwaveDelay = 0;
    StatusEffectList StatusEffects;
    IntRange DamageRange{100, 200};
    std::vector<ObjectId> HitEnts;
    Ref<BoatMotor> MotorComp;

    std::vector<AbilityStatInfo> GetAbilityStats() const override;
    Routine DoShockwave();

protected:
    void OnCreate() override;

private:
    void Blast();
};

/// Blades along the hull that cut whatever they pass while the trails show.
class SilverHawkAnimController : public ShipAnimControllerBase {
    REFLECTED(SilverHawkAnimController);

public:
    float Radius = 0.5f;
    float PushForce = 3;
    E_POOL_VFX OnHitVFX = E_POOL_VFX::NONE;
    E_GAME_SFX OnHitSFX = E_GAME_SFX::NONE;
    std::vector<Ref<SceneObject>> DamagePositions;
    std::vector<Ref<SceneObject>> Trails;
    bool CanDamage = false;
    std::vector<ObjectId> HitEnts;

    int Damage() const { return AverageDamage(); }
    std::vector<AbilityStatInfo> GetAbilityStats() const override;

    void ShowTrails();
    void HideTrails();
    Routine DoDamage();
    /// One frame of the blades.
    void Cut();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CutAt(const SceneObject& blade);
    void SetTrailsShown(bool shown);
    /// A sinking hull cuts no more.
    void OnShipKilled();

    Ref<Ship> OwnShip;
};

/// A charge whose detectors on the hull strike what they meet, each once.
class StalleonAnimController : public ShipAnimControllerBase {
    REFLECTED(StalleonAnimController);

public:
    std::vector<Ref<SceneObject>> HitDetectors;
    float Radius = 0.25f;
    E_POOL_VFX OnHitVFX = E_POOL_VFX::NONE;
    E_GAME_SFX OnHitSFX = E_GAME_SFX::NONE;
    float ForcePushMultiplier = 2;
    RoutineHandle HitCoroutine;
    std::vector<ObjectId> HitEnts;

    int HitDamage() const { return AverageDamage(); }
    std::vector<AbilityStatInfo> GetAbilityStats() const override;

    void StartHitDetection();
    void StopHitDetection();
    void OnUnaggroed() { StopHitDetection(); }

private:
    Routine DetectHits();
    void StrikeAt(const SceneObject& detector);
};

} // namespace skerrow
