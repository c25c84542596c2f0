#pragma once

#include "game/ship/abilities/ActiveShipAbility.h"

namespace skerrow {

class Item_BasicProjectile;
class ParticleEmitter;

/// Two volleys of shells side by side, each shell from a random one of its volley's launch points and straight ahead
/// of that point.
class ActiveShipAbility_Fireworks : public ActiveShipAbility {
    REFLECTED(ActiveShipAbility_Fireworks);

public:
    /// Each volley draws its own count.
    IntRange NumTimesToFire{10, 20};
    FloatRange TimeBetweenFire{0.1f, 0.25f};
    /// How far beyond the weapon's range a shell flies, as a fraction of that range.
    FloatRange DistanceOffsetRange{0.25f, 0.5f};
    Ref<SceneObject> FireworksTransform;
    Ref<ParticleEmitter> FireworksParticlePrefab;
    Ref<Item_BasicProjectile> TopWeapon;
    std::vector<Ref<SceneObject>> TopWeaponTransform;
    Ref<Item_BasicProjectile> BottomWeapon;
    std::vector<Ref<SceneObject>> BottomWeaponTransform;

    std::vector<AbilityStatInfo> GetStats() const override;

protected:
    Routine FireAbilityCallback() override;

private:
    Routine FireVolley(std::vector<Ref<SceneObject>> launchPoints, Ref<Item_BasicProjectile> weapon);

    Ref<ParticleEmitter> FireworksParticle;
};

} // namespace skerrow
