/*
 * Turns a landing shot into a blast: the hit handler lets the plain launch behaviour act first,
 * then gathers the solid colliders about the projectile and passes each damageable once to the
 * virtual CalculateSplashDamage. BlastSide chooses the layers and BlastAt lowers the damage with
 * distance. Mines are thrown in a ring, come back through the same handler and then blast the
 * struck unit separately, while the steel ball replaces the damage step so that the struck one is
 * treated like the rest. HitEnts belongs to one blast at a time and is cleared as the next begins.
 */
#include "game/attacks/SplashAttacks.h"

#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/ai/IBrinkoAI.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/hud/tutorial/NotificationText.h"
#include "game/ship/StatusEffect.h"
#include "game/weapons/ProjectileSmartKinds.h"

#include <algorithm>
#include <cmath>

namespace skerrow {

REFLECT(AIAttackBehavior_LaunchAOEProjectile, AIAttackBehavior_LaunchProjectile,
        FIELDS(ForceStrength, AreaOfEffectRange, AOEDamagePercentage));
REFLECT(AIAttackBehavior_LaunchMine, AIAttackBehavior_LaunchAOEProjectile,
        FIELDS(CenterRadius, BombFinalOffset, NumMines));
REFLECT(AIAttackBehavior_SteelBall, AIAttackBehavior_LaunchAOEProjectile);

float AIAttackBehavior_LaunchAOEProjectile::BlastAt(float distance, int damage) const {
    // A collider can touch the sphere while its unit's target point lies outside; the distance is
    // then held at the edge.
    const float share = std::clamp(std::min(distance, AreaOfEffectRange) / AreaOfEffectRange, 0.f, 1.f);
    const float centre = AOEDamagePercentage.RangeEnd * static_cast<float>(damage);
    const float edge = AOEDamagePercentage.RangeStart * static_cast<float>(damage);
    return centre + share * (edge - centre);
}

// The damage is passed by reference: when nobody was struck, the caller's value is overwritten, so
// call this before using it.
LayerMask AIAttackBehavior_LaunchAOEProjectile::BlastSide(const Projectile& projectile, int& damage,
                                                          const IDamageable* hitEnt) const {
    if (hitEnt)
        return GetTargetLayerMask(hitEnt->Layer());
    damage = DamageRange().GetRandom();
    return GetInvertedTargetLayerMask(projectile.Self().Layer());
}

void AIAttackBehavior_LaunchAOEProjectile::OnProjectileHit(Projectile& projectile, Vec3 position, int damage,
                                                           IDamageable* hitEnt) {
    AIAttackBehavior_LaunchProjectile::OnProjectileHit(projectile, position, damage, hitEnt);
    // The plain hit above has already run, so a shot without a range still acts as an ordinary
    // one.
    if (AreaOfEffectRange <= 0)
        return;
    HitEnts.clear();
    const LayerMask side = BlastSide(projectile, damage, hitEnt);
    for (Collider* collider :
         Physics::OverlapSphere(projectile.Self().Position(), AreaOfEffectRange, side, MostInBlast)) {
        if (collider->IsTrigger)
            continue;
        const Ref<IDamageable> dam = GetDamageable(*collider);
        // A unit with three colliders in the sphere appears three times but is damaged and pushed
        // once.
        if (!dam || Contains(HitEnts, dam->InstanceID()))
            continue;
        HitEnts.push_back(dam->InstanceID());
        CalculateSplashDamage(projectile, damage, hitEnt, *dam);
    }
}

void AIAttackBehavior_LaunchAOEProjectile::CalculateSplashDamage(Projectile& projectile, int damage,
                                                                 IDamageable* hitEnt, IDamageable& dam) {
    const Vec3 middle = projectile.Self().Position();
    float blast = static_cast<float>(damage);
    // The unit struck directly skips this block: it gets no further Hit or status effects here,
    // and its blast stays at the full damage, so it is still pushed.
    if (!hitEnt || &dam != hitEnt) {
        blast = BlastAt(Distance(middle, dam.GetDamageTargetPosition()), damage);
        dam.Hit(TruncateToInt(blast));
        StatusEffect::TryApplyStatusEffects(&dam, StatusEffects);
    }
    // Tests the value before truncation: a blast of 0.6 deals 0 damage but still pushes.
    // ForceStrength is not scaled by distance.
    if (blast > 0 && ForceStrength > 0)
        Push(dam, middle, true);
}

void AIAttackBehavior_LaunchAOEProjectile::Push(IDamageable& dam, Vec3 from, bool flat) const {
    const Vec3 way =
        flat ? DirectionToFlat(from, dam.GetDamageTargetPosition()) : DirectionTo(from, dam.GetDamageTargetPosition());
    dam.AddForce(way * ForceStrength, from);
}

// With 6 mines and a radius of 2, mine 1 sits at 60 degrees, about 1 along x and 1.73 along z from
// the centre. NumMines divides here, and Attack turns back when it is below 1.
Vec3 AIAttackBehavior_LaunchMine::RingPoint(Vec3 centre, int i) const {
    const float angle = Radians(static_cast<float>(i) * 360.f / static_cast<float>(NumMines));
    return centre + Vec3(std::cos(angle), 0, std::sin(angle)) * CenterRadius;
}

Vec3 AIAttackBehavior_LaunchMine::LandingPoint(Vec3 centre, int i) const {
    // One draw serves both axes, so an offset of 0.25 moves a mine by up to about 0.35 in all.
    const float shift = Random.Float(0, BombFinalOffset);
    return Flat(RingPoint(centre, i) + Vec3(shift, 0, shift));
}

void AIAttackBehavior_LaunchMine::Attack(int index, IBrinkoAI& unit, IDamageable* target) {
    const Ref<SceneObject> muzzle = unit.GetWeaponTransformAtIndex(index);
    if (!target || !muzzle || NumMines < 1)
        return;
    for (int i = 0; i < NumMines; ++i) {
        const Vec3 landing = LandingPoint(target->GetDamageTargetPosition(), i);
        const auto mine = BrinkoObjectManager::Instance->GetWeapon<Projectile_Mine>(WeaponToFire);
        // An empty pool leaves a gap in the ring: the angle depends on i, so the other mines keep
        // their places.
        if (!mine)
            continue;
        mine->SetVFX(InAirVFX, OnHitVFX, OnSplashVFX, OnLaunchVFX);
        mine->SetSFX(OnLaunchSFX, OnHitSFX, OnSplashSFX);
        mine->Self().SetLayerOfTree(unit.Layer());
        mine->RotateToPath = RotateToPath;
        mine->StatusEffects = StatusEffects;
        mine->ApplyStatusEffectsOnDeath = ApplyStatusEffectsOnDeath;
        mine->ParticleFollow = ParticleFollowOnHit;
        // A mine carries the damage as written: it is not drawn.
        mine->SetDamage(HitInfo);
        mine->OnProjectileHit.Add(this, &AIAttackBehavior_LaunchMine::OnProjectileHit);
        // The throw below reads this position back as its start, so it has to be set first.
        mine->Self().SetPosition(muzzle->Position());
        mine->Self().SetLocalScale(Vec3(1));
        mine->KeepAlive = true;
        mine->Self().SetActive(true);
        // Height and travel time are drawn for each mine, so the ring need not land all at once.
        mine->FireAtTargetSinWave(false, mine->Self().Position(), landing, HeightRange.GetRandom(),
                                  TravelTimeRange.GetRandom(), Accuracy);
    }
}

// The inherited blast only pushes the struck unit, so this adds its share of the blast damage, the
// status effects and a second push that is not flattened.
void AIAttackBehavior_LaunchMine::OnProjectileHit(Projectile& projectile, Vec3 position, int damage,
                                                  IDamageable* hitEnt) {
    AIAttackBehavior_LaunchAOEProjectile::OnProjectileHit(projectile, position, damage, hitEnt);
    if (!hitEnt)
        return;
    // With a struck unit given, this leaves the damage unchanged.
    const LayerMask side = BlastSide(projectile, damage, hitEnt);
    for (Collider* collider :
         Physics::OverlapSphere(projectile.Self().Position(), AreaOfEffectRange, side, MostInBlast)) {
        // Looks for a solid collider of the struck unit within range. If there is none, it gets no
        // second blast; the return after the first match keeps a unit with several colliders from
        // being hit again.
        if (collider->IsTrigger || GetDamageable(*collider).Get() != hitEnt)
            continue;
        const float blast = BlastAt(Distance(position, hitEnt->GetTransform().Position()), damage);
        hitEnt->Hit(TruncateToInt(blast));
        StatusEffect::TryApplyStatusEffects(hitEnt, StatusEffects);
        Push(*hitEnt, position, false);
        return;
    }
}

void AIAttackBehavior_SteelBall::OnProjectileHit(Projectile& projectile, Vec3 position, int damage,
                                                 IDamageable* hitEnt) {
    AIAttackBehavior_LaunchAOEProjectile::OnProjectileHit(projectile, position, damage, hitEnt);
    // The exchange sets the flag as it reads it, so this behaviour object asks for the notice on
    // its first hit only.
    if (!std::exchange(HasShownNotify, true))
        NotificationText::TryShowNotificationText("notify_dwarf_mech_giant_ball");
}

// Ignores who was struck: that unit too takes the damage for its distance, and the status effects.
// The push depends on ForceStrength alone, even where the blast deals 0.
void AIAttackBehavior_SteelBall::CalculateSplashDamage(Projectile& projectile, int damage, IDamageable*,
                                                       IDamageable& dam) {
    const Vec3 middle = projectile.Self().Position();
    dam.Hit(TruncateToInt(BlastAt(Distance(middle, dam.GetDamageTargetPosition()), damage)));
    StatusEffect::TryApplyStatusEffects(&dam, StatusEffects);
    if (ForceStrength > 0)
        Push(dam, middle, true);
}

} // namespace skerrow
