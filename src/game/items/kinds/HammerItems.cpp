/*
 * Adds a reaction to the hit of a basic projectile: a chance to push the unit struck, a chance of
 * lightning on top of that, or a push for the units around it. Each override calls its parent's
 * OnProjectileHit first, so a lightning hit goes through the basic hit, the push roll and then its
 * own roll.
 */
#include "game/items/kinds/HammerItems.h"

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/StatusEffect.h"
#include "game/weapons/effects/UpdateLineRendererOffset.h"

namespace skerrow {

namespace {

constexpr float CloudHeight = 5;
// Limits the colliders looked at per hit, and the struck unit's own can be among them.
constexpr int MostPushedColliders = 10;

// Pushes away from the impact; a difference in height adds no lift.
void Shove(IDamageable& unit, Vec3 impact, float force) {
    unit.AddForce(DirectionToFlat(impact, unit.GetDamageTargetPosition()) * force, impact);
}

} // namespace

REFLECT(Item_ForcePush, Item_BasicProjectile, FIELDS(ForcePushMultiplier, PushChance));
REFLECT(Item_LightningHammer, Item_ForcePush,
        FIELDS(StrikeChance, LightningSFX, LightningDamage, StrikeTime, StayTime));
REFLECT(Item_ForceHammer, Item_BasicProjectile, FIELDS(ForcePushMultiplier, ForcePushRadius));

void Item_ForcePush::OnItemBegin(int idx) {
    Item_BasicProjectile::OnItemBegin(idx);
    // Replaces whatever the two fields held with the item's KNOCKBACK effect, or with the defaults
    // of StatusEffectData if it has none.
    const auto knockback =
        StatusEffect::GetEffectByType(StatusEffects, E_STATUS_EFFECT::KNOCKBACK).value_or(StatusEffectData());
    ForcePushMultiplier = knockback.Knockback;
    PushChance = knockback.PushChance;
}

void Item_ForcePush::OnProjectileHit(Projectile& projectile, Vec3 position, int damage, IDamageable* hitEnt) {
    Item_BasicProjectile::OnProjectileHit(projectile, position, damage, hitEnt);
    // A PushChance of 0.25 pushes on about one hit in four, and 0 on none.
    if (hitEnt && Random.Value() < PushChance)
        Shove(*hitEnt, position, ForcePushMultiplier);
}

void Item_LightningHammer::OnProjectileHit(Projectile& projectile, Vec3 position, int damage, IDamageable* hitEnt) {
    Item_ForcePush::OnProjectileHit(projectile, position, damage, hitEnt);
    // Health is read after the parent has handled the hit, so a unit sunk by it draws no
    // lightning.
    if (Random.Value() < StrikeChance && hitEnt && hitEnt->Health() > 0)
        Strike(*hitEnt, position);
}

void Item_LightningHammer::Strike(IDamageable& target, Vec3 impact) const {
    const auto bolt =
        BrinkoObjectManager::Instance->GetWeapon<UpdateLineRendererOffset>(E_POOL_WEAPON::LIGHTNING_STRIKE);
    // The bolt carries the damage, so without one there is neither sound nor harm.
    if (!bolt)
        return;
    BrinkoAudioManager::SFXManager->PlaySFX(LightningSFX);
    // An impact at height 1 starts the bolt at height 6.
    const Vec3 cloud = impact + Axis::Up * CloudHeight;
    bolt->Self().SetPosition(cloud);
    bolt->Self().SetActive(true);
    bolt->StartLightning({.StartPosition = cloud,
                          .Target = target,
                          .OnHitVFX = E_POOL_VFX::LIGHTNING_STRIKE_IMPACT,
                          .StrikeTime = StrikeTime,
                          .StayTime = StayTime,
                          .Damage = LightningDamage.GetRandom()});
}

void Item_ForceHammer::OnProjectileHit(Projectile& projectile, Vec3 position, int damage, IDamageable* hitEnt) {
    Item_BasicProjectile::OnProjectileHit(projectile, position, damage, hitEnt);
    // No chance is rolled here. The struck unit is left out, and the others are looked up through
    // the collider's parents, as a collider may sit below its unit.
    for (const Collider* collider :
         Physics::OverlapSphere(position, ForcePushRadius, ENEMY_LAYER_MASK, MostPushedColliders, Triggers::Ignore))
        if (auto* unit = collider->Self().GetInParents<IDamageable>(); unit && unit != hitEnt)
            Shove(*unit, position, ForcePushMultiplier);
}

} // namespace skerrow
