/*
 * Varies the launching of a smart projectile in three ways: one shot is held at the muzzle before
 * it flies, one heals what it strikes, and one homes on a random arc. The delayed and bomb attacks
 * take a shot, arm it with Load and then send it off, giving up if there is no target, no shot or
 * no clear Load. The healing attack keeps the inherited launch and changes the steps around it.
 */
#include "engine/scene/Reflect.h"
#include "game/ai/IBrinkoAI.h"
#include "game/attacks/LaunchProjectile.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/weapons/ProjectileSmart.h"

namespace skerrow {

REFLECT(AIAttackBehavior_LaunchProjectileDelayed, AIAttackBehavior_LaunchProjectile, FIELDS(FireDelay));
REFLECT(AIAttackBehavior_LaunchProjectile_Heal, AIAttackBehavior_LaunchProjectile, FIELDS(HealAmount));
REFLECT(AIAttackBehavior_Bomb, AIAttackBehavior_LaunchProjectile);

void AIAttackBehavior_LaunchProjectileDelayed::Attack(int index, IBrinkoAI& unit, IDamageable* target) {
    const Ref<Projectile_Smart> shot = target ? TakeProjectile() : nullptr;
    if (!shot)
        return;
    const Ref<SceneObject> muzzle = unit.GetWeaponTransformAtIndex(index);
    const Vec3 aim = target->GetDamageTargetPosition();
    // The flash is tilted upwards: a heading of (0, 0, 1) and a drawn height of 0.5 give (0, 0.5,
    // 0.5).
    const Vec3 heading = HeadingTo(muzzle ? *muzzle : unit.GetTransform(), aim);
    if (Load(*shot, index, unit, aim, WithY(heading / 2.f, HeightRange.GetRandom())))
        GameManager::Instance()->StartRoutine(HoldAndRelease(shot, muzzle, target, PlanFlight(unit, *target)));
}

Routine AIAttackBehavior_LaunchProjectileDelayed::HoldAndRelease(Ref<Projectile_Smart> shot, Ref<SceneObject> muzzle,
                                                                 Ref<IDamageable> target, Flight flight) {
    // A shot that strikes something while it waits goes back to the pool, and may be another unit's by the release.
    const int use = shot->Self().Require<PoolObject>().UsesEnded();
    for (float time = 0; time < FireDelay; time += Time::Delta()) {
        // Pinned anew each frame, as the muzzle may move. Without a muzzle the shot waits where
        // Load placed it.
        if (muzzle)
            shot->Self().SetPosition(muzzle->Position());
        co_await NextFrame();
        if (!shot || shot->Self().Require<PoolObject>().UsesEnded() != use)
            co_return;
    }
    // The target may be gone by now, and Release is then handed null.
    Release(*shot, flight, target.Get(), Accuracy);
}

void AIAttackBehavior_LaunchProjectile_Heal::ApplyProjectileProperties(Projectile_Smart& projectile, IBrinkoAI& unit) {
    if (auto* repairs = As<ProjectileSmart_SameLayer>(&projectile))
        repairs->OwnerInstanceId = unit.InstanceID();
}

void AIAttackBehavior_LaunchProjectile_Heal::OnProjectileHit(Projectile& projectile, Vec3 position, int damage,
                                                             IDamageable* hitEnt) {
    AIAttackBehavior_LaunchProjectile::OnProjectileHit(projectile, position, damage, hitEnt);
    // Run by the GameManager, so the healing does not hang on the shot that started it.
    if (hitEnt && IsValidHitTarget_IdenticalLayer(projectile.Self(), hitEnt))
        GameManager::Instance()->StartRoutine(hitEnt->GiveHealthOverTime(HealAmount, NUM_HEAL_STEPS, false));
}

bool AIAttackBehavior_LaunchProjectile_Heal::CanProcessAttack(int, IBrinkoAI&, IDamageable* target) {
    // A delta of 0.99 lets the throw go ahead and 1 stops it.
    return !target || target->GetHealthDelta() < 1;
}

void AIAttackBehavior_Bomb::Attack(int index, IBrinkoAI& unit, IDamageable* target) {
    const Ref<Projectile_Smart> shot = target ? TakeProjectile() : nullptr;
    if (!shot || !Load(*shot, index, unit, target->GetDamageTargetPosition()))
        return;
    // Drawn before the call, because C++ does not fix the order of two draws made among the
    // arguments.
    const float height = HeightRange.GetRandom();
    shot->FollowTargetSinWave(shot->Self().Position(), target, height, TravelTimeRange.GetRandom(), Accuracy);
}

} // namespace skerrow
