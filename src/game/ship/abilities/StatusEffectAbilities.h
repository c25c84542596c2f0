#pragma once

#include "game/ship/abilities/ActiveShipAbility.h"
#include "game/weapons/StatusEffectContact.h"

namespace skerrow {

class ParticleEmitter;

/// Lays a line of pooled pieces ahead of the ship, which damage and affect what they collide with.
class ActiveShipAbility_GiveStatusEffectOnHit : public ActiveShipAbility {
    REFLECTED(ActiveShipAbility_GiveStatusEffectOnHit);

public:
    E_POOL_WEAPON WeaponToSpawn = E_POOL_WEAPON::NONE;
    Ref<SceneObject> SpawnStartTransform;
    int NumToSpawn = 10;
    float SpawnDistance = 0.5f;
    float TimeBetweenSpawns = 0.1f;
    /// Its damage is the average of DamageRange, as that was when the ship was created.
    StatusEffectHitData HitData;

    std::vector<AbilityStatInfo> GetStats() const override;

protected:
    void OnCreate() override;
    Routine FireAbilityCallback() override;

private:
    void LayPiece(Vec3 position, Quat rotation) const;
};

/// Drops pooled areas at the ship's launch points in turn, which affect what enters them.
class ActiveShipAbility_GiveStatusEffectOnTouch : public ActiveShipAbility {
    REFLECTED(ActiveShipAbility_GiveStatusEffectOnTouch);

public:
    E_POOL_WEAPON Weapon = E_POOL_WEAPON::OIL_SPILL;
    float EffectLifetime = 3;
    StatusEffectList EffectsToGive;
    std::vector<Ref<SceneObject>> SpawnTransforms;
    std::vector<Ref<ParticleEmitter>> LaunchEffects;
    int NumEffectsToSpawn = 10;
    float TimeBetweenSpawns = 0.25f;

    std::vector<AbilityStatInfo> GetStats() const override;
    /// The first damage over time takes the average for each of its ticks.
    void OnSetDamage(IntRange damage) override;

protected:
    Routine FireAbilityCallback() override;

private:
    void DropArea(Vec3 position) const;
};

} // namespace skerrow
