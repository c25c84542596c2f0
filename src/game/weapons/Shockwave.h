#pragma once

#include "game/core/pools/PoolIds.h"
#include "game/services/audio/SoundIds.h"
#include "game/ship/IDamageable.h"
#include "game/ship/StatusEffectData.h"

namespace skerrow {

ENUM(E_SHOCKWAVE_TYPE, FREEZE, FIRE, POISON);

/// A ring that grows from nothing to its full size and strikes once each damageable that it sweeps over, of either
/// side. Then it freezes their guns, burns them or slows them, and lifts that when its time is up.
class Shockwave : public Component {
    REFLECTED(Shockwave);

public:
    E_SHOCKWAVE_TYPE ShockwaveType = E_SHOCKWAVE_TYPE::FREEZE;
    E_POOL_VFX OnLaunchVFX = E_POOL_VFX::RAVEN_SHOP;
    E_POOL_VFX OnHitVFX = E_POOL_VFX::RAVEN_SHOP;
    E_GAME_SFX OnLaunchSFX = E_GAME_SFX::ABILITY_RELEASE;
    E_GAME_SFX OnHitSFX = E_GAME_SFX::ABILITY_RELEASE;
    E_GAME_SFX OnFinishedSFX = E_GAME_SFX::ABILITY_RELEASE;
    float ScaleTime = 1;
    /// After it has reached its size, before the effects are lifted.
    float FreezeTime = 1;
    /// Its final scale.
    float TargetRadius = 1;
    /// The share of their top speed that poisoned boats keep.
    float SpeedModifier = 1;
    int Damage = 1;
    StatusEffectList StatusEffects;
    Ref<SphereCollider> SphereColliderComponent;
    std::vector<Ref<IDamageable>> HitEntities;
    float CurrentTime = 0;

    void StartShockwave();

    void OnTriggerEnter(Collider& other) override;

protected:
    void OnCreate() override;

private:
    Routine Wave();
    void Afflict(IDamageable& unit);
    void Lift(IDamageable& unit) const;
};

/// Sends a wave of one of its kinds, drawn at random, out from under the ship that it sits on. Its ability's clip
/// calls it at the moment of the slam.
class ShockwaveLauncher : public Component {
    REFLECTED(ShockwaveLauncher);

public:
    std::vector<E_POOL_WEAPON> Waves;
    /// Above the ship's waterline.
    float Height = 0.15f;

    /// The wave sent, or none when the launcher has no ship or its pool no wave.
    Ref<Shockwave> ReleaseShockwave();
};

} // namespace skerrow
