#pragma once

#include "engine/animation/Playhead.h"
#include "game/ship/TargetTypes.h"
#include "game/ship/abilities/ActiveShipAbility.h"

namespace skerrow {

class AudioSource;
class ClipPlayer;
class IDamageable;
class Item_BasicProjectile;
class ParticleEmitter;

/// Throws a net a short way ahead, which holds or slows what it lands on.
class ActiveShipAbility_Net : public ActiveShipAbility {
    REFLECTED(ActiveShipAbility_Net);

public:
    static constexpr float AimHeight = 0.01f;

    Ref<Item_BasicProjectile> ProjectileNet;
    Ref<SceneObject> NetFireTransform;
    /// The net folded on deck, shown while loaded.
    Ref<ClipPlayer> NetAnimationComp;
    float Range = 1;

    std::vector<AbilityStatInfo> GetStats() const override;

protected:
    void OnCreate() override;
    Routine FireAbilityCallback() override;
    void OnAbilityReset() override;
};

/// A cloud of smoke that shoves the enemies about away and blinds them, and then a dash out of it, perhaps ramming
/// what the bow meets.
class ActiveShipAbility_SmokeBomb : public ActiveShipAbility {
    REFLECTED(ActiveShipAbility_SmokeBomb);

public:
    static constexpr int MaxSmokeColliders = 20;

    Ref<ParticleEmitter> SmokeParticle;
    float Radius = 3;
    StatusEffectList StatusEffects;
    Ref<ParticleEmitter> WakeVFX;
    std::vector<Ref<ParticleEmitter>> TrailFX;
    float DashSpeed = 15;
    float DashDuration = 0.35f;
    float DecelerationTime = 1;
    float DashMass = 1;
    bool ShouldDamageOnHit = false;
    float ForcePushMultiplier = 1;
    bool PlayAnimations = false;
    std::string DashStartAnimName = "Start";
    std::string DashStopAnimName = "Stop";
    std::string DashEndAnimName = "Move";
    int CachedMaxParticleCount = 0;
    std::vector<ObjectId> HitEntities;

    std::vector<AbilityStatInfo> GetStats() const override;
    /// Whether a ship of that size rams a damageable of this one.
    static bool CanRam(E_ENTITY_SIZE ship, E_ENTITY_SIZE target);

    Routine DoSmokeBomb();
    Routine DoDash();
    void OnDashEnd();

protected:
    void OnFirstFrame() override;
    Routine FireAbilityCallback() override;

private:
    void TryPlayAnimation(std::string_view name, float speed, Playback wrap) const;
    void RamAhead(float ramRadius);
};

/// Spins the ship for a while; damage points about the hull afflict and shove whatever they touch.
class ActiveShipAbility_Whirlwind : public ActiveShipAbility {
    REFLECTED(ActiveShipAbility_Whirlwind);

public:
    static constexpr float HitEffectHeight = 0.01f;

    std::string StartAbilityAnimName = "Start";
    std::string AbilityAnimName = "Spin";
    float AbilityAnimSpeed = 1;
    std::string EndAbilityAnimName = "Stop";
    std::string MoveAnimName = "Move";
    E_POOL_VFX OnHitVFX = E_POOL_VFX::NONE;
    std::vector<Ref<ParticleEmitter>> ParticlesToPlay;
    Ref<AudioSource> AbilityStartSourceComp;
    E_GAME_SFX OnHitSFX = E_GAME_SFX::NONE;
    std::vector<Ref<SceneObject>> HitTransforms;
    float DamageRadius = 0.25f;
    /// Unpaused seconds.
    float DamageDuration = 10;
    StatusEffectList StatusEffects;
    /// The DOT entry's knockback, from the creation on.
    float ForcePushMultiplier = 2;

    std::vector<AbilityStatInfo> GetStats() const override;
    void DeactivateAbility() override;
    /// One frame of the spin, at every damage point.
    void SpinStrike();

protected:
    void OnCreate() override;
    Routine FireAbilityCallback() override;

private:
    void TouchAt(const SceneObject& point);
};

} // namespace skerrow
