/*
 * Fires the gun's shots on behalf of other callers, who supply the start and the aim themselves.
 * The projectile comes from the pool or is copied from a template, and Prepare then places it,
 * arms it and works out its arc. Only after that may a flight be started, because the flight needs
 * both the position and the arc. Neither TargetInfo nor PlayerShip is consulted, so no target has
 * to be chosen beforehand.
 */
#include "game/items/kinds/Item_BasicProjectile.h"

#include "game/core/managers/GameManager.h"
#include "game/core/statics/Combat.h"
#include "game/ship/Ship.h"
#include "game/weapons/ProjectileSmart.h"

namespace skerrow {

Item_BasicProjectile::Arc Item_BasicProjectile::Prepare(Projectile_Smart& projectile, Vec3 start, Quat flashRotation,
                                                        Vec3 target, bool applyStatusEffectsOnDeath) {
    // The ship comes from GameManager and must exist, since it plays the launch effect and lends
    // the projectile its layer.
    const Ref<Ship> ship = GameManager::GetPlayer();
    ship->PlayFollowVFX(OnLaunchVFX, start, flashRotation);
    projectile.Self().SetPosition(start);
    projectile.Self().LookAt(target);
    projectile.ApplyStatusEffectsOnDeath = applyStatusEffectsOnDeath;
    Arm(projectile, ship->Layer(), ShouldFollowTarget);
    return {ShouldArc ? CalculateHeightByDistance(start, target) : start.y,
            CalculateTravelTimeByDistance(start, target)};
}

void Item_BasicProjectile::LobAt(Projectile_Smart& projectile, Vec3 start, Vec3 target, Arc arc) const {
    // There is no unit to ask, so the height of the aim point decides on mirroring, before
    // TargetHeightOffset is added.
    projectile.FireAtTargetSinWave(BrinkoStatics::ShouldProjectileMirrorArc(target.y), start, Raised(target),
                                   arc.Height, arc.Time, Accuracy);
}

void Item_BasicProjectile::FireToPosition(const SceneObject& startTransform, Vec3 targetPos,
                                          bool applyStatusEffectsOnDeath) {
    const Ref<Projectile_Smart> projectile = TakeProjectile();
    if (!projectile)
        return;
    const Vec3 start = startTransform.Position();
    const Arc arc = Prepare(*projectile, start, startTransform.Rotation(), targetPos, applyStatusEffectsOnDeath);
    // Prepare has turned the projectile towards the target. This gives it the launcher's own
    // rotation back before it flies.
    projectile->Self().SetRotation(startTransform.Rotation());
    LobAt(*projectile, start, targetPos, arc);
}

void Item_BasicProjectile::FireToPosition(const Projectile_Smart* templateProjectile, Vec3 startPos, Vec3 targetPos,
                                          bool applyStatusEffectsOnDeath) {
    FireCopy(templateProjectile, startPos, targetPos, applyStatusEffectsOnDeath);
}

Ref<Projectile_Smart> Item_BasicProjectile::FireToPosition(const Projectile_Smart* templateProjectile,
                                                           const SceneObject& startTransform, Vec3 targetPos,
                                                           bool applyStatusEffectsOnDeath) {
    return FireCopy(templateProjectile, startTransform.Position(), targetPos, applyStatusEffectsOnDeath);
}

Ref<Projectile_Smart> Item_BasicProjectile::FireCopy(const Projectile_Smart* original, Vec3 start, Vec3 target,
                                                     bool applyStatusEffectsOnDeath) {
    if (!original)
        return nullptr;
    Projectile_Smart& projectile = SpawnCopy(*original, start, {});
    // Switched off so that the activation in Arm comes after the copy's fields have been filled
    // in.
    projectile.Self().SetActive(false);
    // Prepare is an argument here, so it has finished placing and arming the copy before LobAt
    // launches it.
    LobAt(projectile, start, target, Prepare(projectile, start, {}, target, applyStatusEffectsOnDeath));
    return projectile;
}

void Item_BasicProjectile::FireToPosition(Vec3 startPos, Vec3 targetPos, bool applyStatusEffectsOnDeath) {
    const Ref<Projectile_Smart> projectile = TakeProjectile();
    if (!projectile)
        return;
    const Arc arc = Prepare(*projectile, startPos, {}, targetPos, applyStatusEffectsOnDeath);
    projectile->FireAtTargetAnimCurve(BrinkoStatics::ShouldProjectileMirrorArc(targetPos.y), startPos,
                                      Raised(targetPos), arc.Height, arc.Time, Accuracy);
}

void Item_BasicProjectile::FireToTarget(Vec3 startPos, IDamageable* target, bool applyStatusEffectsOnDeath) {
    // The target is checked before the pool is asked, so that a null target takes no projectile
    // out for nothing.
    const Ref<Projectile_Smart> projectile = target ? TakeProjectile() : nullptr;
    if (!projectile)
        return;
    const Arc arc = Prepare(*projectile, startPos, {}, target->GetDamageTargetPosition(), applyStatusEffectsOnDeath);
    // This follows the unit whatever ShouldFollowTarget says and whatever kind of unit it is. The
    // arc's height and time stay those of the distance at launch.
    projectile->FollowTargetSinWave(startPos, target, arc.Height, arc.Time, Accuracy);
}

} // namespace skerrow
