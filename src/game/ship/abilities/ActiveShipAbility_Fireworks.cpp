/*
 * Fires two volleys side by side, one from the top weapon and one from the bottom, and replays a
 * single burst of particles at each use. The ability callback starts both volleys as routines of
 * their own and ends without waiting for them, so shells go on being fired afterwards.
 */
#include "game/ship/abilities/ActiveShipAbility_Fireworks.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/ListExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/items/kinds/Item_BasicProjectile.h"
#include "game/ship/StatusEffect.h"

namespace skerrow {

REFLECT(ActiveShipAbility_Fireworks, ActiveShipAbility,
        FIELDS(NumTimesToFire, TimeBetweenFire, DistanceOffsetRange, FireworksTransform, FireworksParticlePrefab,
               TopWeapon, TopWeaponTransform, BottomWeapon, BottomWeaponTransform));

std::vector<AbilityStatInfo> ActiveShipAbility_Fireworks::GetStats() const {
    return {
        CooldownStat(),
        DamageStat(std::max(TopWeapon->BaseDamage(), BottomWeapon->BaseDamage())),
        {"Blast Radius", "Splash", StatusEffect::GetRadiusByType(TopWeapon->StatusEffects, E_STATUS_EFFECT::SPLASH)}};
}

Routine ActiveShipAbility_Fireworks::FireAbilityCallback() {
    co_await ActiveShipAbility::FireAbilityCallback();
    // Spawned at the first use and kept, so later uses replay the same copy.
    if (!FireworksParticle)
        FireworksParticle = SpawnCopy(*FireworksParticlePrefab, FireworksTransform);
    FireworksParticle->Play();
    StartRoutine(FireVolley(TopWeaponTransform, TopWeapon));
    StartRoutine(FireVolley(BottomWeaponTransform, BottomWeapon));
}

Routine ActiveShipAbility_Fireworks::FireVolley(std::vector<Ref<SceneObject>> launchPoints,
                                                Ref<Item_BasicProjectile> weapon) {
    for (int shells = NumTimesToFire.GetRandom(); shells > 0; --shells) {
        // Asked before each shell, so a pause delays the next shell and does not cost the volley
        // any.
        co_await GameManager::WhilePaused();
        const Ref<SceneObject> point = GetRandom(launchPoints);
        // A range of 8 and a drawn offset of 0.25 give 8 * 1.25 = 10.
        const float distance = weapon->MaxRange() * (1 + DistanceOffsetRange.GetRandom());
        weapon->FireToPosition(*point, Flat(point->Position() + point->Forward() * distance), true);
        co_await Seconds(TimeBetweenFire.GetRandom());
    }
}

} // namespace skerrow
